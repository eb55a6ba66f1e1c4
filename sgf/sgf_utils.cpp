// Coordinate helpers (SGF point values to board coordinates), node tests
// and the debugging printout of a tree.
#include <cctype>
#include <cstring>
#include <vector>

#include "colors.h"
#include "sgf_properties.h"
#include "sgftree.h"

// A coordinate letter of either case: 0 for "a", -1 when it lies outside
// the board.
static int coordinate(char letter, int boardsize)
{
  if (!std::isalpha((unsigned char)letter))
    return -1;
  int value = std::toupper((unsigned char)letter) - 'A';
  if (value < 0 || value >= boardsize)
    return -1;
  return value;
}

int get_moveX(SGFProperty *property, int boardsize)
{
  const char *value = property->value;
  if (value[0] == '\0' || value[1] == '\0')
    return -1;
  return coordinate(value[1], boardsize);
}

int get_moveY(SGFProperty *property, int boardsize)
{
  const char *value = property->value;
  if (value[0] == '\0')
    return -1;
  return coordinate(value[0], boardsize);
}

// Half a point is no point: when either letter lies off the board, both
// coordinates read as -1, so callers never see a coordinate off the board.
int get_moveXY(SGFProperty *property, int *i, int *j, int boardsize)
{
  *i = get_moveX(property, boardsize);
  *j = get_moveY(property, boardsize);
  if (*i == -1 || *j == -1) {
    *i = -1;
    *j = -1;
    return 0;
  }
  return 1;
}

int sgf_point_kind(const char *value, int boardsize, int *i, int *j)
{
  *i = -1;
  *j = -1;
  size_t len = std::strlen(value);
  if (len == 0)
    return SGF_PASS;
  if (len != 2)
    return SGF_BAD_POINT;
  int row = coordinate(value[1], boardsize);
  int col = coordinate(value[0], boardsize);
  if (row >= 0 && col >= 0) {
    *i = row;
    *j = col;
    return SGF_POINT;
  }
  if (boardsize <= 19 && std::tolower((unsigned char)value[0]) == 't'
      && std::tolower((unsigned char)value[1]) == 't')
    return SGF_PASS;
  return SGF_BAD_POINT;
}

// ---------------------------------------------------------------------------
// Node tests
// ---------------------------------------------------------------------------

static SGFProperty *first_move_property(SGFNode *node)
{
  for (SGFProperty *prop = node->props; prop; prop = prop->next)
    if (prop->name == SGFB || prop->name == SGFW)
      return prop;
  return nullptr;
}

int is_move_node(SGFNode *node)
{
  return first_move_property(node) != nullptr;
}

int is_pass_node(SGFNode *node, int boardsize)
{
  SGFProperty *prop = first_move_property(node);
  if (!prop)
    return 0;
  int i, j;
  return !get_moveXY(prop, &i, &j, boardsize);
}

int find_move(SGFNode *node)
{
  SGFProperty *prop = first_move_property(node);
  if (!prop)
    return 0;
  return prop->name == SGFB ? BLACK : WHITE;
}

int is_markup_node(SGFNode *node)
{
  for (SGFProperty *prop = node->props; prop; prop = prop->next) {
    short n = prop->name;
    if (n == SGFDO || n == SGFTE || n == SGFBM || n == SGFMA || n == SGFSQ || n == SGFCR
        || n == SGFTR || n == SGFIT)
      return 1;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Debugging printout
// ---------------------------------------------------------------------------

int show_sgf_properties(SGFNode *node)
{
  std::fprintf(stderr, "P: ");
  if (!node->props)
    std::fprintf(stderr, "None");
  else {
    int count = 0;
    for (SGFProperty *prop = node->props; prop; prop = prop->next, count++)
      std::fprintf(stderr, "%c%c ", prop->name & 0xff, (prop->name >> 8) & 0xff);
    std::fprintf(stderr, "(%d) ", count);
  }
  if (node->next)
    std::fprintf(stderr, "n");
  if (node->child)
    std::fprintf(stderr, "c");
  std::fprintf(stderr, "\n");
  return 1;
}

// Each node, then its child's subtree, then its sibling's subtree.  An
// explicit stack keeps long main lines off the call stack.
int show_sgf_tree(SGFNode *node)
{
  int count = 0;
  std::vector<SGFNode *> pending;
  if (node)
    pending.push_back(node);
  while (!pending.empty()) {
    SGFNode *current = pending.back();
    pending.pop_back();
    count += show_sgf_properties(current);
    if (current->next)
      pending.push_back(current->next);
    if (current->child)
      pending.push_back(current->child);
  }
  return count;
}
