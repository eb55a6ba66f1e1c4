// The Gameinfo a front end keeps, and the replays of SGF game records onto
// a Position: setup stones, moves, the colour to move, the fixed handicap,
// ko points and the until text that stops a replay before a given move.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board.h"
#include "io.h"
#include "sgf_properties.h"
#include "vertex_text.h"
#include "whole_number.h"

namespace {

// ---------------------------------------------------------------------------
// Checked reading of properties.  What a Go board cannot hold is refused
// here, with the property named on the error stream, before it reaches the
// engine's assertions.
// ---------------------------------------------------------------------------

void refuse(const SGFProperty *prop, const char *why)
{
  char name[3] = {(char)(prop->name & 0xff), (char)((prop->name >> 8) & 0xff), '\0'};
  if (name[1] == ' ')
    name[1] = '\0';
  std::fprintf(stderr, "Bad SGF property %s[%s]: %s\n", name, prop->value, why);
}

// The point of a setup stone: an empty point of the board.
bool setup_point(const Position *pos, const SGFProperty *prop, int *i, int *j)
{
  if (sgf_point_kind(prop->value, pos->boardsize, i, j) != SGF_POINT) {
    refuse(prop, "not a point of the board");
    return false;
  }
  if (pos->board[*i][*j] != EMPTY) {
    refuse(prop, "point already occupied");
    return false;
  }
  return true;
}

// The point of a move, (-1, -1) for a pass.
bool move_point(const Position *pos, const SGFProperty *prop, int *i, int *j)
{
  if (sgf_point_kind(prop->value, pos->boardsize, i, j) == SGF_BAD_POINT) {
    refuse(prop, "not a point of the board");
    return false;
  }
  return true;
}

// Plays a move of the file once it is known to be legal.
bool play_file_move(Position *pos, const SGFProperty *prop, int i, int j, int color)
{
  if (i >= 0 && pos->board[i][j] != EMPTY) {
    refuse(prop, "point already occupied");
    return false;
  }
  if (!quorvin_is_legal(pos, i, j, color)) {
    refuse(prop, "illegal move");
    return false;
  }
  quorvin_play_move(pos, i, j, color);
  return true;
}

// Adds a setup stone.  A stone that leaves its own string or a string
// beside it without a liberty is refused: no Go position holds such a
// string, and the readers take every string to have one.
bool add_setup_stone(Position *pos, const SGFProperty *prop, int i, int j, int color)
{
  quorvin_add_stone(pos, i, j, color);
  bool breathes = countlib(i, j) > 0;
  FOR_EACH_NEIGHBOR(i, j, ai, aj)
    if (p[ai][aj] != EMPTY && countlib(ai, aj) == 0)
      breathes = false;
  if (!breathes)
    refuse(prop, "leaves a string without liberties");
  return breathes;
}

int color_of_move(const SGFProperty *prop)
{
  return prop->name == SGFB ? BLACK : WHITE;
}

int color_of_setup(const SGFProperty *prop)
{
  return prop->name == SGFAB ? BLACK : WHITE;
}

// IL names a point where the colour to move may not play.  When that is a
// ko, the point becomes the ko point: the stones around a ko point belong
// to the colour that took the ko (the one above is asked, the one below on
// the top row), and the other colour's retake must be a ko capture.  IL
// values that name no point of the board are ignored.
bool apply_illegal_point(Position *pos, const SGFProperty *prop)
{
  int i, j;
  if (sgf_point_kind(prop->value, pos->boardsize, &i, &j) != SGF_POINT)
    return true;
  if (pos->board[i][j] != EMPTY) {
    refuse(prop, "point already occupied");
    return false;
  }
  int owner = pos->board[i > 0 ? i - 1 : i + 1][j];
  if (owner == EMPTY) {
    refuse(prop, "no stone beside the point");
    return false;
  }
  position_to_globals(pos);
  if (is_ko(i, j, OTHER_COLOR(owner), nullptr, nullptr)) {
    pos->ko_i = i;
    pos->ko_j = j;
    position_to_globals(pos);
  }
  return true;
}

// ---------------------------------------------------------------------------
// The until text
// ---------------------------------------------------------------------------

struct until_move {
  int number = 0;       // stop before this move number; 0 for none
  int i = -1;           // stop before the first move at this point; -1 for none
  int j = -1;
};

// A move number when the text starts with a digit 1 to 9, else a vertex:
// a column letter of either case (I is skipped) and the row counted from
// the bottom.  A vertex that is not on the board never matches.
until_move read_until(const char *text, int boardsize)
{
  until_move until;
  if (!text || !*text)
    return until;
  if (text[0] >= '1' && text[0] <= '9') {
    read_whole_number(text, &until.number);
    DEBUG(DEBUG_LOADSGF, "Loading until move %d\n", until.number);
    return until;
  }
  int j = letter_column((unsigned char)text[0]);
  if (j < 0 || !std::isdigit((unsigned char)text[1]))
    return until;
  int row;
  read_whole_number(text + 1, &row);
  int i = boardsize - row;
  if (j >= boardsize || i < 0 || i >= boardsize)
    return until;
  until.i = i;
  until.j = j;
  DEBUG(DEBUG_LOADSGF, "Loading until move at %d,%d (%m)\n", until.i, until.j, until.i,
        until.j);
  return until;
}

// ---------------------------------------------------------------------------
// The replay of a Gameinfo
// ---------------------------------------------------------------------------

struct replay_state {
  Gameinfo *ginfo;
  SGFNode *root;
  until_move until;
  int next = BLACK;             // colour to move
  bool setup_seen = false;      // the file placed stones of its own
  bool handicap_placed = false; // the fixed handicap is on the board
};

// Before the first move (or PL) of a file without setup stones, the
// handicap goes on the board as fixed stones, once, and the root's HA
// records the number of stones the board took.
void place_handicap(replay_state &r)
{
  if (r.ginfo->move_number != 0 || r.setup_seen || r.handicap_placed)
    return;
  r.ginfo->handicap = quorvin_sethand(&r.ginfo->position, r.ginfo->handicap, nullptr);
  sgfOverwritePropertyInt(r.root, "HA", r.ginfo->handicap);
  r.handicap_placed = true;
}

enum class step { go_on, stop, fail };

step replay_move(replay_state &r, const SGFProperty *prop)
{
  Position *pos = &r.ginfo->position;
  int color = color_of_move(prop);
  place_handicap(r);
  r.ginfo->move_number++;
  r.next = color;
  if (r.ginfo->move_number == r.until.number)
    return step::stop;
  int i, j;
  if (!move_point(pos, prop, &i, &j))
    return step::fail;
  if (i >= 0 && i == r.until.i && j == r.until.j)
    return step::stop;
  if (!play_file_move(pos, prop, i, j, color))
    return step::fail;
  sgffile_move_made(i, j, color, 0);
  r.next = OTHER_COLOR(color);
  return step::go_on;
}

step replay_property(replay_state &r, const SGFProperty *prop)
{
  Position *pos = &r.ginfo->position;
  DEBUG(DEBUG_LOADSGF, "%c%c[%s]\n", prop->name & 0xff, (prop->name >> 8) & 0xff, prop->value);
  if (prop->name == SGFAB || prop->name == SGFAW) {
    int i, j;
    if (!setup_point(pos, prop, &i, &j) || !add_setup_stone(pos, prop, i, j, color_of_setup(prop)))
      return step::fail;
    sgffile_put_stone(i, j, color_of_setup(prop));
    r.setup_seen = true;
  }
  else if (prop->name == SGFB || prop->name == SGFW)
    return replay_move(r, prop);
  else if (prop->name == SGFPL) {
    place_handicap(r);
    char c = prop->value[0];
    r.next = (c == 'w' || c == 'W' || c == '2') ? WHITE : BLACK;
  }
  else if (prop->name == SGFIL) {
    if (!apply_illegal_point(pos, prop))
      return step::fail;
  }
  return step::go_on;
}

int replay_game(replay_state &r)
{
  for (SGFNode *node = r.root; node; node = node->child)
    for (SGFProperty *prop = node->props; prop; prop = prop->next) {
      step s = replay_property(r, prop);
      if (s == step::fail)
        return EMPTY;
      if (s == step::stop)
        return r.next;
    }
  return r.next;
}

// ---------------------------------------------------------------------------
// The replay of a Position
// ---------------------------------------------------------------------------

// B, W, AB, AW and PL of one property; false when it cannot be applied.
bool apply_property(Position *pos, const SGFProperty *prop, int *to_move)
{
  int i, j;
  if (prop->name == SGFAB || prop->name == SGFAW) {
    if (!setup_point(pos, prop, &i, &j) || !add_setup_stone(pos, prop, i, j, color_of_setup(prop)))
      return false;
  }
  else if (prop->name == SGFB || prop->name == SGFW) {
    if (!move_point(pos, prop, &i, &j) || !play_file_move(pos, prop, i, j, color_of_move(prop)))
      return false;
    *to_move = OTHER_COLOR(color_of_move(prop));
  }
  else if (prop->name == SGFPL)
    *to_move = (prop->value[0] == 'w' || prop->value[0] == 'W') ? WHITE : BLACK;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Interface
// ---------------------------------------------------------------------------

int sgf_root_boardsize(SGFNode *root)
{
  int boardsize = 19;
  if (sgfGetIntProperty(root, "SZ", &boardsize)
      && (boardsize < MIN_BOARD || boardsize > MAX_BOARD)) {
    char *text = nullptr;
    sgfGetCharProperty(root, "SZ", &text);
    std::fprintf(stderr, "Bad SGF property SZ[%s]: board size not in %d to %d\n", text,
                 MIN_BOARD, MAX_BOARD);
    return 0;
  }
  return boardsize;
}

int quorvin_play_sgfnode(Position *pos, SGFNode *node, int to_move)
{
  for (SGFProperty *prop = node->props; prop; prop = prop->next)
    if (!apply_property(pos, prop, &to_move))
      return EMPTY;
  return to_move;
}

int quorvin_play_sgftree(Position *pos, SGFNode *root, int *until, SGFNode **curnode)
{
  quorvin_clear_position(pos, pos->boardsize);
  int to_move = BLACK;
  int moves = 0;
  for (SGFNode *node = root; node; node = node->child)
    for (SGFProperty *prop = node->props; prop; prop = prop->next) {
      if (prop->name == SGFB || prop->name == SGFW) {
        moves++;
        if (moves == *until) {
          *curnode = node->parent;
          return color_of_move(prop);
        }
      }
      if (!apply_property(pos, prop, &to_move))
        return EMPTY;
    }
  *until = moves;
  return to_move;
}

void gameinfo_clear(Gameinfo *ginfo, int boardsize)
{
  ginfo->handicap = 0;
  ginfo->komi = 5.5;
  ginfo->move_number = 0;
  quorvin_clear_position(&ginfo->position, boardsize);
  ginfo->to_move = BLACK;
  sgftree_clear(&ginfo->moves);
  ginfo->seed = 0;
  ginfo->computer_player = WHITE;
  ginfo->outfilename[0] = '\0';
  ginfo->outfile = nullptr;
}

void gameinfo_print(Gameinfo *ginfo)
{
  std::printf("Board Size:   %d\n", ginfo->position.boardsize);
  std::printf("Handicap      %d\n", ginfo->handicap);
  std::printf("Komi:         %.1f\n", ginfo->komi);
  std::printf("Move Number:  %d\n", ginfo->move_number);
  std::printf("To Move:      %s\n", color_to_string(ginfo->to_move));
  std::printf("Computer player: ");
  if (ginfo->computer_player == 0)
    std::printf("Both (solo)");
  else if (ginfo->computer_player == WHITE)
    std::printf("White");
  else if (ginfo->computer_player == BLACK)
    std::printf("Black");
  else
    std::printf("Nobody");
  std::printf("\n");
}

bool komi_in_range(double komi)
{
  return std::isfinite(komi) && std::fabs(komi) <= MAX_KOMI;
}

int gameinfo_load_sgfheader(Gameinfo *ginfo, SGFNode *root)
{
  int boardsize = sgf_root_boardsize(root);
  if (!boardsize)
    return 0;
  quorvin_clear_position(&ginfo->position, boardsize);
  int handicap;
  if (sgfGetIntProperty(root, "HA", &handicap) && handicap > 0)
    ginfo->handicap = handicap;
  float komi;
  if (sgfGetFloatProperty(root, "KM", &komi) && komi_in_range(komi))
    ginfo->komi = komi;
  return 1;
}

void gameinfo_play_move(Gameinfo *ginfo, int i, int j, int color)
{
  quorvin_play_move(&ginfo->position, i, j, color);
  sgftreeAddPlay(&ginfo->moves, nullptr, color, i, j);
  sgffile_move_made(i, j, color, 0);
  ginfo->move_number++;
  ginfo->to_move = OTHER_COLOR(color);
}

int gameinfo_play_sgftree(Gameinfo *ginfo, SGFNode *root, const char *untilstr)
{
  int boardsize = sgf_root_boardsize(root);
  if (!boardsize)
    return EMPTY;
  quorvin_clear_position(&ginfo->position, boardsize);
  // The engine takes the game's board at once, so that the traces show
  // vertices on it.
  position_to_globals(&ginfo->position);

  replay_state r;
  r.ginfo = ginfo;
  r.root = root;
  r.until = read_until(untilstr, boardsize);
  int handicap;
  if (sgfGetIntProperty(root, "HA", &handicap) && handicap > 0) {
    ginfo->handicap = handicap;
    r.next = WHITE;
  }
  int next = replay_game(r);
  if (next != EMPTY)
    position_to_globals(&ginfo->position);
  return next;
}
