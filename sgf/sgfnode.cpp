// SGF nodes and their properties: allocation, property lists and lookups,
// moves, stones, comments, markers and variations.
#include <cassert>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "qv_utils.h"
#include "colors.h"
#include "sgf_properties.h"
#include "sgftree.h"
#include "whole_number.h"

// ---------------------------------------------------------------------------
// Allocation
// ---------------------------------------------------------------------------

[[noreturn]] static void out_of_memory(const char *function)
{
  std::fprintf(stderr, "%s: Out of memory!\n", function);
  std::exit(2);
}

// The block comes back zero-filled, and code here relies on that: new nodes and properties start
// with null links, and copied text gets its terminator for free. A size of 0 is raised to 1, so a
// null from calloc can only mean failure, which ends the process; callers need no null check.
void *xalloc(size_t size)
{
  void *pt = std::calloc(1, size ? size : 1);
  if (!pt)
    out_of_memory("xalloc");
  return pt;
}

// Unlike xalloc, bytes gained by growing are not zeroed. The old pointer must not be used after
// the call, since the block may have moved.
void *xrealloc(void *pt, size_t size)
{
  void *newpt = std::realloc(pt, size ? size : 1);
  if (!newpt)
    out_of_memory("xrealloc");
  return newpt;
}

// Only the characters are copied; the extra byte is already zero from xalloc and ends the string.
// The copy belongs to the property that stores it and is released with std::free.
static char *copy_text(const char *text)
{
  size_t len = std::strlen(text);
  char *copy = (char *)xalloc(len + 1);
  std::memcpy(copy, text, len);
  return copy;
}

SGFNode *sgfNewNode()
{
  return (SGFNode *)xalloc(sizeof(SGFNode));
}

// ---------------------------------------------------------------------------
// Freeing
// ---------------------------------------------------------------------------

static void free_properties(SGFNode *node)
{
  SGFProperty *prop = node->props;
  while (prop) {
    // The link is read before the property holding it is freed.
    SGFProperty *next = prop->next;
    std::free(prop->value);
    std::free(prop);
    prop = next;
  }
  node->props = nullptr;
}

// Takes the node out of its parent's child list, so that the parent keeps no pointer to memory
// about to be freed. Walking the address of each link treats the first child and later siblings
// alike; a node that is not in the list changes nothing.
static void unlink_from_parent(SGFNode *node)
{
  SGFNode *parent = node->parent;
  if (!parent)
    return;
  SGFNode **slot = &parent->child;
  while (*slot && *slot != node)
    slot = &(*slot)->next;
  if (*slot)
    *slot = node->next;
}

// The nodes still to be freed form one list through their `next` fields:
// each freed node's child list is spliced in front of the rest.  Every
// child list is walked once, so the whole tree costs linear time and no
// stack.
void sgfFreeNode(SGFNode *node)
{
  if (!node)
    return;
  unlink_from_parent(node);
  // Siblings of the starting node are not part of its subtree; clearing the link keeps them out of
  // the pending list.
  node->next = nullptr;
  SGFNode *pending = node;
  while (pending) {
    SGFNode *current = pending;
    pending = current->next;
    if (current->child) {
      SGFNode *last = current->child;
      while (last->next)
        last = last->next;
      // For a root with children A and B, where A has a child C, the list goes from root to A, B,
      // then to C, B once A is taken, then to B.
      last->next = pending;
      pending = current->child;
    }
    free_properties(current);
    std::free(current);
  }
}

// ---------------------------------------------------------------------------
// Property names and lists
// ---------------------------------------------------------------------------

// The name as stored: a one-letter name gets its blank.
static short stored_name(const char *name)
{
  return sgf_packed_name(name[0], name[1] ? name[1] : ' ');
}

// The name exactly as given, for lookups.
static short given_name(const char *name)
{
  // A one-letter name must be passed with its blank to be found: "C " packs to 0x2043 as stored,
  // while "C" packs to 0x0043 and matches no stored name.
  return sgf_packed_name(name[0], name[1]);
}

// Returns the first match in list order; further properties of the same name, such as the many AB
// values of a setup node, are reached only by walking on from it.
static SGFProperty *find_property(SGFNode *node, short name)
{
  for (SGFProperty *prop = node->props; prop; prop = prop->next)
    if (prop->name == name)
      return prop;
  return nullptr;
}

// Links a new property behind `last`, or at the front of the node's list when `last` is null. The
// reader hands back each result as the next `last`, which keeps values in file order without
// searching for the end. Name and value are copied, so the caller keeps its own buffers.
SGFProperty *sgfMkProperty(const char *name, const char *value, SGFNode *node,
                           SGFProperty *last)
{
  SGFProperty *prop = (SGFProperty *)xalloc(sizeof(SGFProperty));
  prop->name = stored_name(name);
  prop->value = copy_text(value);
  if (last) {
    prop->next = last->next;
    last->next = prop;
  }
  else {
    prop->next = node->props;
    node->props = prop;
  }
  return prop;
}

// Null for a node without properties, which sgfMkProperty takes as "insert at the front", the same
// place in an empty list. The walk makes each sgfAddProperty linear in the number of properties.
static SGFProperty *last_property(SGFNode *node)
{
  SGFProperty *last = node->props;
  while (last && last->next)
    last = last->next;
  return last;
}

void sgfAddProperty(SGFNode *node, const char *name, const char *value)
{
  sgfMkProperty(name, value, node, last_property(node));
}

void sgfAddPropertyInt(SGFNode *node, const char *name, long val)
{
  char buffer[10];
  qv_snprintf(buffer, sizeof buffer, "%ld", val);
  sgfAddProperty(node, name, buffer);
}

void sgfAddPropertyFloat(SGFNode *node, const char *name, float val)
{
  char buffer[10];
  // One decimal is kept: 6.5 is stored as "6.5" and 7 as "7.0".
  qv_snprintf(buffer, sizeof buffer, "%3.1f", val);
  sgfAddProperty(node, name, buffer);
}

// ---------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------

// atof into a float without overflow: the value saturates at the float
// range, and a value that is not a number reads as 0.
static float text_to_float(const char *text)
{
  double value = std::strtod(text, nullptr);
  // NaN fails both range comparisons below, so it has to be caught separately.
  if (std::isnan(value))
    return 0.0f;
  if (value > FLT_MAX)
    return FLT_MAX;
  if (value < -FLT_MAX)
    return -FLT_MAX;
  return (float)value;
}

// Returns 0 and leaves *value untouched when the property is absent, so a caller can preset a
// default, as check_game_type does with 0.
int sgfGetIntProperty(SGFNode *node, const char *name, int *value)
{
  SGFProperty *prop = find_property(node, given_name(name));
  if (!prop)
    return 0;
  // Read like atoi, saturating at the limits of int instead of overflowing.
  read_whole_number(prop->value, value);
  return 1;
}

int sgfGetFloatProperty(SGFNode *node, const char *name, float *value)
{
  SGFProperty *prop = find_property(node, given_name(name));
  if (!prop)
    return 0;
  *value = text_to_float(prop->value);
  return 1;
}

// Hands out the property's own string, not a copy. It must not be freed by the caller, and it
// dangles once the property is overwritten or its node freed.
int sgfGetCharProperty(SGFNode *node, const char *name, char **value)
{
  SGFProperty *prop = find_property(node, given_name(name));
  if (!prop)
    return 0;
  *value = prop->value;
  return 1;
}

// ---------------------------------------------------------------------------
// Overwriting
// ---------------------------------------------------------------------------

void sgfOverwriteProperty(SGFNode *node, const char *name, const char *text)
{
  // Only the first property of that name is replaced; later ones keep their values. The lookup
  // uses the stored form, so "C" and "C " both match here.
  SGFProperty *prop = find_property(node, stored_name(name));
  if (!prop) {
    sgfAddProperty(node, name, text);
    return;
  }
  // Copying before freeing lets `text` be the property's current value, for instance a pointer
  // obtained from sgfGetCharProperty.
  char *copy = copy_text(text);
  std::free(prop->value);
  prop->value = copy;
}

void sgfOverwritePropertyInt(SGFNode *node, const char *name, int value)
{
  if (!find_property(node, stored_name(name))) {
    sgfAddPropertyInt(node, name, value);
    return;
  }
  // Twelve bytes hold the longest 32-bit value, "-2147483648", with its terminator.
  char buffer[12];
  qv_snprintf(buffer, sizeof buffer, "%d", value);
  sgfOverwriteProperty(node, name, buffer);
}

void sgfOverwritePropertyFloat(SGFNode *node, const char *name, float value)
{
  if (!find_property(node, stored_name(name))) {
    sgfAddPropertyFloat(node, name, value);
    return;
  }
  char buffer[15];
  qv_snprintf(buffer, sizeof buffer, "%3.1f", value);
  sgfOverwriteProperty(node, name, buffer);
}

// ---------------------------------------------------------------------------
// Moves, stones and variations
// ---------------------------------------------------------------------------

// The value of a point: column letter, then row letter; empty for a pass.
static void point_value(char *buffer, int i, int j)
{
  // Either coordinate being negative makes the whole value empty. Otherwise i is the row and j the
  // column, written column first: i = 2, j = 3 gives "dc", which get_moveX and get_moveY read back
  // as 2 and 3. Indices 0 to 25 map to "a" to "z", and the buffer needs three bytes.
  if (i < 0 || j < 0) {
    buffer[0] = '\0';
    return;
  }
  buffer[0] = (char)('a' + j);
  buffer[1] = (char)('a' + i);
  buffer[2] = '\0';
}

static void add_point_property(SGFNode *node, const char *name, int i, int j)
{
  char value[3];
  point_value(value, i, j);
  sgfAddProperty(node, name, value);
}

// Each stone becomes a property of its own on the same node, and any color other than BLACK is
// written as white.
SGFNode *sgfAddStone(SGFNode *node, int color, int movex, int movey)
{
  add_point_property(node, color == BLACK ? "AB" : "AW", movex, movey);
  return node;
}

// The play is put in front of the existing children, so it becomes the main line and the former
// first child turns into a variation. sgfAddPlayLast appends instead and leaves an existing main
// line in place.
SGFNode *sgfAddPlay(SGFNode *node, int who, int movex, int movey)
{
  SGFNode *play = sgfNewNode();
  add_point_property(play, who == BLACK ? "B" : "W", movex, movey);
  play->parent = node;
  play->next = node->child;
  node->child = play;
  return play;
}

SGFNode *sgfAddPlayLast(SGFNode *node, int who, int movex, int movey)
{
  SGFNode *play = sgfAddChild(node);
  add_point_property(play, who == BLACK ? "B" : "W", movex, movey);
  return play;
}

SGFNode *sgfAddChild(SGFNode *node)
{
  assert(node);
  SGFNode *child = sgfNewNode();
  child->parent = node;
  // Following the address of each link ends at the empty one, be it the parent's `child` or the
  // last sibling's `next`, so a node without children needs no special case.
  SGFNode **slot = &node->child;
  while (*slot)
    slot = &(*slot)->next;
  *slot = child;
  return child;
}

// Adds an empty alternative to `node` itself, not a child of it: the variant goes behind the last
// sibling and shares the same parent.
SGFNode *sgfStartVariant(SGFNode *node)
{
  assert(node);
  while (node->next)
    node = node->next;
  SGFNode *variant = sgfNewNode();
  variant->parent = node->parent;
  node->next = variant;
  return variant;
}

// The new node becomes the first child of the parent; without a parent it
// simply precedes `node` as a sibling.
SGFNode *sgfStartVariantFirst(SGFNode *node)
{
  assert(node);
  SGFNode *variant = sgfNewNode();
  variant->parent = node->parent;
  if (node->parent) {
    variant->next = node->parent->child;
    node->parent->child = variant;
  }
  else
    variant->next = node;
  // Without a parent no other node points to the variant, so the caller has to keep this result as
  // the new head of the sibling list.
  return variant;
}

SGFNode *sgfCreateHeaderNode(int boardsize, float komi)
{
  SGFNode *root = sgfNewNode();
  sgfAddPropertyInt(root, "SZ", boardsize);
  sgfAddPropertyFloat(root, "KM", komi);
  return root;
}

// Repeated calls add separate C properties; sgfPrintCommentProperty later joins them into one
// value, a line each.
SGFNode *sgfAddComment(SGFNode *node, const char *comment)
{
  sgfAddProperty(node, "C ", comment);
  return node;
}

// ---------------------------------------------------------------------------
// Markers
// ---------------------------------------------------------------------------

SGFNode *sgfBoardText(SGFNode *node, int i, int j, const char *text)
{
  char point[3];
  point_value(point, i, j);
  // LB is a composed property, so the writer leaves this first ":" bare and escapes later ones:
  // text "1:2" at i = 2, j = 3 is stored as "dc:1:2" and written as "dc:1\:2".
  std::string value = std::string(point) + ":" + text;
  sgfAddProperty(node, "LB", value.c_str());
  return node;
}

SGFNode *sgfBoardChar(SGFNode *node, int i, int j, char c)
{
  char text[2] = {c, '\0'};
  return sgfBoardText(node, i, j, text);
}

SGFNode *sgfBoardNumber(SGFNode *node, int i, int j, int number)
{
  char text[12];
  qv_snprintf(text, sizeof text, "%i", number);
  return sgfBoardText(node, i, j, text);
}

SGFNode *sgfTriangle(SGFNode *node, int i, int j)
{
  add_point_property(node, "TR", i, j);
  return node;
}

SGFNode *sgfCircle(SGFNode *node, int i, int j)
{
  add_point_property(node, "CR", i, j);
  return node;
}

// Kept as a synonym of sgfMark: both write MA.
SGFNode *sgfSquare(SGFNode *node, int i, int j)
{
  return sgfMark(node, i, j);
}

SGFNode *sgfMark(SGFNode *node, int i, int j)
{
  add_point_property(node, "MA", i, j);
  return node;
}

// ---------------------------------------------------------------------------
// Navigation
// ---------------------------------------------------------------------------

SGFNode *sgfPrev(SGFNode *node)
{
  // Nodes hold no backward link, so the previous sibling is found by walking the parent's child
  // list. A node without a parent gives null even if another node precedes it.
  if (!node->parent)
    return nullptr;
  SGFNode *prev = node->parent->child;
  if (prev == node)
    return nullptr;
  while (prev && prev->next != node)
    prev = prev->next;
  return prev;
}

// Climbs parent links only; a node without a parent is its own root.
SGFNode *sgfRoot(SGFNode *node)
{
  while (node->parent)
    node = node->parent;
  return node;
}
