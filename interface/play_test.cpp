// The regression test mode: walks every node of an SGF tree, asks the
// engine for its move where a node is to be tested, and reports where the
// engine's move differs from the game's, judged by the file's markup.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "interface.h"
#include "liberty.h"
#include "sgf_properties.h"

namespace {

// Quality of the engine's move at a tested node.
enum move_quality {
  QUALITY_NONE = 0,
  QUALITY_FOUND = 1,
  QUALITY_CONSIDERED = 2,
  QUALITY_BAD = 3,
  QUALITY_OK = 4,
  QUALITY_GOOD = 5,
};

const char *quality_name(int quality)
{
  switch (quality) {
  case QUALITY_FOUND: return "FOUND";
  case QUALITY_CONSIDERED: return "CONSIDERED";
  case QUALITY_BAD: return "BAD";
  case QUALITY_OK: return "OK";
  case QUALITY_GOOD: return "GOOD";
  default: return "UNKNOWN !";
  }
}

bool is_annotation(short name)
{
  return name == SGFBM || name == SGFCR || name == SGFDO || name == SGFSQ || name == SGFIT
         || name == SGFTR || name == SGFTE || name == SGFMA;
}

// Refuses a property the board cannot take, naming it on the error stream.
void refuse(const SGFProperty *prop, const char *why)
{
  std::fprintf(stderr, "Bad SGF property %c%c[%s]: %s\n", prop->name & 0xff,
               (prop->name >> 8) & 0xff, prop->value, why);
}

// What one node holds for the test: its move, if any, and its markup.
struct node_data {
  SGFProperty *move = nullptr;  // the node's B or W, the last one when several
  int color = EMPTY;            // its colour
  int i = -1, j = -1;           // its point, (-1, -1) for a pass or no move
  bool annotated = false;
};

// Setup stones and the move of a node; false when a point cannot be taken.
bool scan_properties(SGFNode *node, Gameinfo *gameinfo, node_data *data)
{
  Position *pos = &gameinfo->position;
  for (SGFProperty *prop = node->props; prop; prop = prop->next) {
    DEBUG(DEBUG_LOADSGF, "%c%c[%s]\n", prop->name & 0xff, (prop->name >> 8) & 0xff,
          prop->value);
    if (prop->name == SGFAB || prop->name == SGFAW) {
      int i, j;
      if (sgf_point_kind(prop->value, pos->boardsize, &i, &j) != SGF_POINT
          || pos->board[i][j] != EMPTY) {
        refuse(prop, "not an empty point of the board");
        return false;
      }
      int color = prop->name == SGFAB ? BLACK : WHITE;
      quorvin_add_stone(pos, i, j, color);
      sgffile_put_stone(i, j, color);
    }
    else if (prop->name == SGFB || prop->name == SGFW) {
      int kind = sgf_point_kind(prop->value, pos->boardsize, &data->i, &data->j);
      if (kind == SGF_BAD_POINT) {
        refuse(prop, "not a point of the board");
        return false;
      }
      data->move = prop;
      data->color = prop->name == SGFB ? BLACK : WHITE;
    }
    else if (is_annotation(prop->name))
      data->annotated = true;
  }
  return true;
}

int test_move(int i, int j, SGFProperty *prop, int boardsize)
{
  int m, n;
  return sgf_point_kind(prop->value, boardsize, &m, &n) == SGF_POINT && m == i && n == j;
}

// The diagram of a position whose game move the engine did not consider;
// the game move is drawn in lower case in the colour that plays it.
void print_unconsidered_position(const Position *pos, int gi, int gj, int color)
{
  std::printf("// Start\n");
  for (int i = 0; i < pos->boardsize; i++) {
    std::printf("//  ");
    for (int j = 0; j < pos->boardsize; j++) {
      int c = pos->board[i][j];
      if (i == gi && j == gj)
        std::putchar(color == BLACK ? 'x' : 'o');
      else if (c == WHITE)
        std::putchar('O');
      else if (c == BLACK)
        std::putchar('X');
      else if (c == EMPTY)
        std::putchar('.');
      else
        std::putchar('?');
    }
    std::putchar('\n');
  }
  std::printf("// End\n");
}

// The quality of the engine's move (i, j) judged by the node's markup;
// `annotation` receives the judgement of the game move itself.
int judge_by_markup(SGFNode *node, int i, int j, int boardsize, int *annotation)
{
  int quality = QUALITY_NONE;
  for (SGFProperty *prop = node->props; prop; prop = prop->next) {
    short name = prop->name;
    if (name == SGFTE)
      *annotation = QUALITY_GOOD;
    else if (name == SGFBM || name == SGFDO)
      *annotation = QUALITY_BAD;
    else if (name == SGFN) {
      if (!quiet)
        std::printf("Node Name: %s\n", prop->value);
    }
    else if (name == SGFC) {
      if (!quiet)
        std::printf("Comment: %s\n", prop->value);
    }
    else if ((name == SGFB || name == SGFW) && test_move(i, j, prop, boardsize)) {
      if (quality == QUALITY_NONE)
        quality = QUALITY_FOUND;
    }
    else if ((name == SGFMA || name == SGFSQ) && test_move(i, j, prop, boardsize))
      quality = QUALITY_BAD;
    else if (name == SGFTR && test_move(i, j, prop, boardsize))
      quality = QUALITY_OK;
    else if (name == SGFCR && test_move(i, j, prop, boardsize))
      quality = QUALITY_GOOD;
  }
  return quality;
}

// " (%.2f)" with the value of (i, j) when it is among the ten best moves.
void print_value_if_top_ten(int i, int j)
{
  for (int k = 0; k < 10; k++)
    if (best_move_values[k] > 0.0f && best_movei[k] == i && best_movej[k] == j) {
      std::printf("(%.2f) ", best_move_values[k]);
      return;
    }
}

// The colour whose move a node tests, EMPTY when none can be told.
int color_to_test(SGFNode *node, const node_data &data)
{
  if (data.move)
    return data.color;
  std::printf("Node has no move... checking child node for move color\n");
  if (!node->child)
    return EMPTY;
  int color = find_move(node->child);
  if (color == EMPTY) {
    std::printf("Child node has no move... Unable to determine move color\n");
    std::printf("Not testing this node\n");
  }
  return color;
}

void test_node(SGFNode *node, Gameinfo *gameinfo, testmode mode, const node_data &data,
               int color)
{
  Position *pos = &gameinfo->position;
  int i, j;
  quorvin_genmove(pos, &i, &j, color, gameinfo->move_number);
  int gi = data.move ? data.i : 0;
  int gj = data.move ? data.j : 0;
  if (data.move && data.i < 0)
    gi = gj = -1;

  int quality = QUALITY_NONE;
  int annotation = QUALITY_NONE;
  if (mode == GAME) {
    if (i == gi && j == gj)
      quality = QUALITY_FOUND;
    else if (i >= 0 && gi >= 0) {
      if (potential_moves[gi][gj] >= 1)
        quality = QUALITY_CONSIDERED;
      else
        print_unconsidered_position(pos, gi, gj, color);
    }
  }
  else
    quality = judge_by_markup(node, i, j, pos->boardsize, &annotation);

  if (i == gi && j == gj)
    return;
  std::printf("Move %d (%s): ", gameinfo->move_number + 1, color == WHITE ? "White" : "Black");
  mprintf("Quorvin plays %m ", i, j);
  print_value_if_top_ten(i, j);
  mprintf("- Game move %m ", gi, gj);
  print_value_if_top_ten(gi, gj);
  if (mode != GAME && quality == QUALITY_FOUND)
    quality = annotation;
  if (quality != QUALITY_NONE)
    std::printf("Result: %s", quality_name(quality));
  std::printf("\n");
}

// Tests one node when the mode asks for it and plays its move; false when
// the node holds something the board cannot take.
bool parse_sgf_properties(SGFNode *node, Gameinfo *gameinfo, testmode mode)
{
  node_data data;
  if (!scan_properties(node, gameinfo, &data))
    return false;

  bool tested = true;
  if (!data.move && (mode == MOVE_ONLY || mode == GAME))
    tested = false;
  if (!data.annotated && mode == ANNOTATION_ONLY)
    tested = false;
  if (tested) {
    int color = color_to_test(node, data);
    if (color != EMPTY)
      test_node(node, gameinfo, mode, data, color);
  }

  if (data.move) {
    Position *pos = &gameinfo->position;
    if ((data.i >= 0 && pos->board[data.i][data.j] != EMPTY)
        || !quorvin_is_legal(pos, data.i, data.j, data.color)) {
      refuse(data.move, "illegal move");
      return false;
    }
    quorvin_play_move(pos, data.i, data.j, data.color);
    sgffile_move_made(data.i, data.j, data.color, 0);
    gameinfo->move_number++;
  }
  return true;
}

// Depth first over the whole tree: each node, then its child's subtree;
// each variation starts again from the position before its first node.
// An explicit stack keeps long main lines off the call stack.
bool parse_sgf_tree(SGFNode *head, Gameinfo *gameinfo, testmode mode)
{
  struct frame {
    SGFNode *node;
    Position before;              // the position before the node, for its sibling
    bool children_done;
  };
  std::vector<frame> stack;
  stack.push_back({head, gameinfo->position, false});
  if (!parse_sgf_properties(head, gameinfo, mode))
    return false;
  while (!stack.empty()) {
    frame &top = stack.back();
    if (!top.children_done) {
      top.children_done = true;
      if (SGFNode *child = top.node->child) {
        stack.push_back({child, gameinfo->position, false});
        if (!parse_sgf_properties(child, gameinfo, mode))
          return false;
      }
      continue;
    }
    SGFNode *node = top.node;
    if (find_move(node) != EMPTY && gameinfo->move_number > 0)
      gameinfo->move_number--;
    SGFNode *sibling = node->next;
    if (!sibling) {
      stack.pop_back();
      continue;
    }
    gameinfo->position = top.before;
    top = {sibling, gameinfo->position, false};
    if (!parse_sgf_properties(sibling, gameinfo, mode))
      return false;
  }
  return true;
}

void print_game_property(SGFNode *root, const char *name, const char *label)
{
  char *value;
  if (sgfGetCharProperty(root, name, &value))
    std::printf("%s%s\n", label, value);
}

}  // namespace

int play_test(SGFNode *head, testmode mode)
{
  int boardsize;
  if (!sgfGetIntProperty(head, "SZ", &boardsize)) {
    std::fprintf(stderr, "Couldn't find the size (SZ) attribute!\n");
    std::exit(EXIT_FAILURE);
  }
  Gameinfo gameinfo;
  gameinfo_clear(&gameinfo, boardsize);
  int handicap;
  if (sgfGetIntProperty(head, "HA", &handicap))
    gameinfo.handicap = handicap;
  float komi;
  if (sgfGetFloatProperty(head, "KM", &komi))
    gameinfo.komi = komi;
  game_komi = gameinfo.komi;

  if (!quiet) {
    print_game_property(head, "RU", "Ruleset:      ");
    print_game_property(head, "GN", "Game Name:    ");
    print_game_property(head, "DT", "Game Date:    ");
    print_game_property(head, "GC", "Game Comment: ");
    print_game_property(head, "US", "Game User:    ");
    print_game_property(head, "PB", "Black Player: ");
    print_game_property(head, "PW", "White Player: ");
    gameinfo_print(&gameinfo);
  }

  sgffile_write_gameinfo(&gameinfo, "test variations");
  bool walked = parse_sgf_tree(head, &gameinfo, mode);
  sgffile_close_file();
  return walked ? 1 : 0;
}
