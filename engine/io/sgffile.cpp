// The engine's SGF output: the game record, written straight to a stream
// while a game goes on, and the tree that traces reading.
#include <cstdarg>
#include <cstdio>

#include "io.h"
#include "movegen.h"  // the candidate values of the last move generation
#include "qv_utils.h"

namespace {

FILE *sgfout = nullptr;         // the record stream, null when none is open
bool sgfout_is_stdout = false;  // the record is standard output ("-")
bool game_started = false;      // the record's header has been written
bool write_failed = false;      // a write to the current record has failed

// Text may be written once a game header stands in the record.
bool game_open()
{
  return sgfout && game_started;
}

void record_printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
void record_printf(const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  if (std::vfprintf(sgfout, format, ap) < 0)
    write_failed = true;
  va_end(ap);
}

int record_flush()
{
  if (std::fflush(sgfout) != 0) {
    write_failed = true;
    return 0;
  }
  return 1;
}

// A text value with "]" and "\" escaped, so that it reads back as written.
void record_text(const char *text)
{
  for (const char *c = text; *c; c++) {
    if ((*c == ']' || *c == '\\') && std::fputc('\\', sgfout) == EOF)
      write_failed = true;
    if (std::fputc(*c, sgfout) == EOF)
      write_failed = true;
  }
}

char point_letter(int k)
{
  return (char)('a' + k);
}

}  // namespace

// ---------------------------------------------------------------------------
// The record file
// ---------------------------------------------------------------------------

int sgffile_open_file(const char *name)
{
  sgffile_close_file();
  if (name[0] == '-' && name[1] == '\0') {
    sgfout = stdout;
    sgfout_is_stdout = true;
  }
  else {
    sgfout = std::fopen(name, "w");
    sgfout_is_stdout = false;
  }
  game_started = false;
  write_failed = false;
  return sgfout != nullptr;
}

int sgffile_close_file()
{
  if (!sgfout)
    return 0;
  if (game_started)
    record_printf(")\n");
  record_flush();
  if (!sgfout_is_stdout && std::fclose(sgfout) != 0)
    write_failed = true;
  sgfout = nullptr;
  game_started = false;
  return 1;
}

int sgffile_write_error()
{
  return write_failed;
}

int sgffile_flush_file()
{
  if (!sgfout)
    return 0;
  return record_flush();
}

int sgffile_write_line(const char *format, ...)
{
  if (!game_open())
    return 0;
  va_list ap;
  va_start(ap, format);
  if (std::vfprintf(sgfout, format, ap) < 0)
    write_failed = true;
  va_end(ap);
  return record_flush();
}

int sgffile_write_comment(const char *text)
{
  if (!game_open())
    return 0;
  record_printf("C[");
  record_text(text);
  record_printf("]");
  return record_flush();
}

void sgffile_put_stone(int i, int j, int color)
{
  if (!game_open())
    return;
  record_printf("A%c[%c%c]", color == WHITE ? 'W' : 'B', point_letter(j), point_letter(i));
}

void sgffile_recordboard(SGFNode *node)
{
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == BLACK) {
        sgffile_put_stone(i, j, BLACK);
        if (node)
          sgfAddStone(node, BLACK, i, j);
      }
}

int sgffile_write_gameinfo(Gameinfo *ginfo, const char *gametype)
{
  if (!sgfout)
    return 0;
  // A new game in the same record closes the one before, so that the file
  // stays a collection of whole game trees.
  if (game_started)
    record_printf(")\n");
  char label[128];
  qv_snprintf(label, sizeof label, "Quorvin %s (level %d) %s", qv_version(), level, gametype);
  // The engine plays both colours when computer_player is 0 (the Gameinfo
  // convention) or GRAY (WHITE | BLACK).
  int player = ginfo->computer_player;
  bool both = player == 0 || player == GRAY;
  bool engine_white = player == WHITE || both;
  bool engine_black = player == BLACK || both;

  record_printf("(;GM[1]FF[4]RU[%s]SZ[%d]\n", chinese_rules ? "Chinese" : "Japanese",
                ginfo->position.boardsize);
  record_printf("PW[");
  record_text(engine_white ? label : "Unknown");
  record_printf("]PB[");
  record_text(engine_black ? label : "Unknown");
  record_printf("]HA[%d]KM[%.1f]GN[", ginfo->handicap, ginfo->komi);
  char name[128];
  qv_snprintf(name, sizeof name, "Quorvin %s %s Random Seed %d", qv_version(), gametype,
              ginfo->seed);
  record_text(name);
  record_printf("] \n");
  game_started = true;
  return record_flush();
}

namespace {

// The candidate values of the move generation as labels, once: they are
// cleared when written, so that the next move (a person's, which no
// generation preceded) does not repeat them on a position they were not
// made for.
void record_candidate_labels()
{
  bool any = false;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (potential_moves[i][j] > 0) {
        if (!any)
          record_printf("\nLB");
        any = true;
        record_printf("[%c%c:%d]", point_letter(j), point_letter(i), potential_moves[i][j]);
        potential_moves[i][j] = 0;
      }
}

}  // namespace

// The labels of the move generation's candidate values and the value
// comment belong to the node before the move, so they come first.
void sgffile_move_made(int i, int j, int color, int value)
{
  if (!game_open())
    return;
  record_candidate_labels();
  if (value != 0)
    record_printf("\nC[Value of move: %d]", value);
  char who = color == WHITE ? 'W' : 'B';
  if (i >= 0)
    record_printf("\n;%c[%c%c]\n", who, point_letter(j), point_letter(i));
  else if (board_size < 20)
    record_printf("\n;%c[tt]\n", who);
  else
    record_printf("\n;%c[]\n", who);
  record_flush();
}

void sgffile_dragon_status(int i, int j, int status)
{
  if (!game_open())
    return;
  if (status == DEAD)
    record_printf("LB[%c%c:X]\n", point_letter(j), point_letter(i));
  else if (status == CRITICAL)
    record_printf("LB[%c%c:!]\n", point_letter(j), point_letter(i));
}

namespace {

// One point-list property of the position as setup: the name and a value
// for each point that `wanted` selects; nothing when there is none, since
// a name without values is not SGF.
template <typename Pred>
void print_point_list(const char *name, Pred wanted)
{
  bool named = false;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (wanted(i, j)) {
        if (!named)
          record_printf("%s", name);
        named = true;
        record_printf("[%c%c]", point_letter(j), point_letter(i));
      }
  record_printf("\n");
}

}  // namespace

void sgffile_printboard(int next)
{
  if (!game_open())
    return;
  print_point_list("AW", [](int i, int j) { return p[i][j] == WHITE; });
  print_point_list("AB", [](int i, int j) { return p[i][j] == BLACK; });
  if (next == WHITE || next == BLACK) {
    record_printf("PL[%c]\n", next == WHITE ? 'W' : 'B');
    print_point_list("IL",
                     [next](int i, int j) { return p[i][j] == EMPTY && !is_legal(i, j, next); });
  }
  record_flush();
}

// ---------------------------------------------------------------------------
// The reading-trace tree
// ---------------------------------------------------------------------------

void begin_sgftreedump(SGFTree *tree)
{
  if (sgf_dumptree)
    abortgo(__FILE__, __LINE__, "sgf_dumptree == ((void *)0)", -1, -1);
  sgf_dumptree = tree;
  sgftree_clear(tree);
  sgftreeCreateHeaderNode(tree, board_size, 0.0);
  tree->lastnode = tree->root;
  sgftree_printboard(tree);
}

void sgftree_printboard(SGFTree *tree)
{
  ASSERT1(tree, -1, -1);
  SGFNode *node = sgfAddChild(sgftreeNodeCheck(tree, nullptr));
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == WHITE)
        sgfAddStone(node, WHITE, i, j);
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      if (p[i][j] == BLACK)
        sgfAddStone(node, BLACK, i, j);
  tree->lastnode = node;
}

int end_sgftreedump(const char *filename)
{
  int written = writesgf(sgf_dumptree->root, filename);
  sgf_dumptree = nullptr;
  return written;
}
