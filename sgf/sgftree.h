// SGF game trees: nodes with their properties, the tree wrapper and the
// coordinate helpers, the reader and the writer.
//
// Ownership: nodes and property values are allocated one by one (xalloc)
// and belong to whoever built or read the tree.  Nothing in this library
// frees a tree on its own; sgfFreeNode and sgftree_free release one.
#pragma once

#include <cstddef>
#include <cstdio>

struct SGFProperty_t {
  SGFProperty_t *next;          // next property of the node
  short name;                   // first letter in the low byte, second in the high byte
  char *value;                  // owned text
};
using SGFProperty = SGFProperty_t;

struct SGFNode_t {
  SGFProperty *props;           // first property
  SGFNode_t *parent;
  SGFNode_t *child;             // first child: continues the main line
  SGFNode_t *next;              // next sibling
};
using SGFNode = SGFNode_t;

struct SGFTree_t {
  SGFNode *root;
  SGFNode *lastnode;            // where tree operations add by default
};
using SGFTree = SGFTree_t;

// ---------------------------------------------------------------------------
// Allocation (sgfnode.cpp).  Failure prints "<function>: Out of memory!" and
// exits with status 2; xalloc returns zero-filled memory.
// ---------------------------------------------------------------------------

void *xalloc(size_t size);
void *xrealloc(void *pt, size_t size);

// ---------------------------------------------------------------------------
// Nodes and properties (sgfnode.cpp)
// ---------------------------------------------------------------------------

SGFNode *sgfNewNode();

// Frees the node, its properties and every node below it.  A node that sits
// in its parent's child list is unlinked first; its own later siblings are
// left alone.  Works without recursion, so long main lines are no problem.
void sgfFreeNode(SGFNode *node);

// Property names are passed as text: the first one or two characters are
// packed ("C" and "C " both give the comment name when adding).  Lookups
// compare the two characters as given, so "C " is the comment and "C"
// finds nothing.
SGFProperty *sgfMkProperty(const char *name, const char *value, SGFNode *node,
                           SGFProperty *last);
void sgfAddProperty(SGFNode *node, const char *name, const char *value);
void sgfAddPropertyInt(SGFNode *node, const char *name, long val);
void sgfAddPropertyFloat(SGFNode *node, const char *name, float val);

// Lookups of the first property of a name; 1 when found, else 0 with the
// output left alone.  Numbers read like atoi / atof (leading white space,
// sign, digits; the rest ignored, no digits reading as 0), except that they
// never overflow: an int saturates at INT_MIN / INT_MAX, a float at
// -FLT_MAX / FLT_MAX, and "nan" reads as 0.0.
int sgfGetIntProperty(SGFNode *node, const char *name, int *value);
int sgfGetFloatProperty(SGFNode *node, const char *name, float *value);
int sgfGetCharProperty(SGFNode *node, const char *name, char **value);

// Replace the value of the first property of the name (packed as when
// adding, so "C" finds the comment), or append one when there is none.
void sgfOverwriteProperty(SGFNode *node, const char *name, const char *text);
void sgfOverwritePropertyInt(SGFNode *node, const char *name, int value);
void sgfOverwritePropertyFloat(SGFNode *node, const char *name, float value);

SGFNode *sgfAddStone(SGFNode *node, int color, int movex, int movey);
SGFNode *sgfAddPlay(SGFNode *node, int who, int movex, int movey);
SGFNode *sgfAddPlayLast(SGFNode *node, int who, int movex, int movey);
SGFNode *sgfAddChild(SGFNode *node);
SGFNode *sgfStartVariant(SGFNode *node);
SGFNode *sgfStartVariantFirst(SGFNode *node);
SGFNode *sgfCreateHeaderNode(int boardsize, float komi);
SGFNode *sgfAddComment(SGFNode *node, const char *comment);

SGFNode *sgfBoardText(SGFNode *node, int i, int j, const char *text);
SGFNode *sgfBoardChar(SGFNode *node, int i, int j, char c);
SGFNode *sgfBoardNumber(SGFNode *node, int i, int j, int number);
SGFNode *sgfTriangle(SGFNode *node, int i, int j);
SGFNode *sgfCircle(SGFNode *node, int i, int j);
SGFNode *sgfSquare(SGFNode *node, int i, int j);
SGFNode *sgfMark(SGFNode *node, int i, int j);

SGFNode *sgfPrev(SGFNode *node);
SGFNode *sgfRoot(SGFNode *node);

// ---------------------------------------------------------------------------
// Tree wrapper (sgftree.cpp).  A null node argument means the default node:
// the tree's last node, else the end of the main line.
// ---------------------------------------------------------------------------

void sgftree_clear(SGFTree *tree);
// Frees the whole tree (sgfFreeNode of the root) and clears it.
void sgftree_free(SGFTree *tree);
int sgftree_readfile(SGFTree *tree, const char *infilename);

SGFNode *sgftreeNodeCheck(SGFTree *tree, SGFNode *node);

SGFNode *sgftreeAddPlay(SGFTree *tree, SGFNode *node, int color, int movex, int movey);
SGFNode *sgftreeAddPlayLast(SGFTree *tree, SGFNode *node, int color, int movex, int movey);
SGFNode *sgftreeAddStone(SGFTree *tree, SGFNode *node, int color, int movex, int movey);
SGFNode *sgftreeAddComment(SGFTree *tree, SGFNode *node, const char *comment);
SGFNode *sgftreeBoardText(SGFTree *tree, SGFNode *node, int i, int j, const char *text);
SGFNode *sgftreeBoardChar(SGFTree *tree, SGFNode *node, int i, int j, char c);
SGFNode *sgftreeBoardNumber(SGFTree *tree, SGFNode *node, int i, int j, int number);
SGFNode *sgftreeTriangle(SGFTree *tree, SGFNode *node, int i, int j);
SGFNode *sgftreeCircle(SGFTree *tree, SGFNode *node, int i, int j);
SGFNode *sgftreeSquare(SGFTree *tree, SGFNode *node, int i, int j);
SGFNode *sgftreeMark(SGFTree *tree, SGFNode *node, int i, int j);
SGFNode *sgftreeStartVariant(SGFTree *tree, SGFNode *node);
SGFNode *sgftreeStartVariantFirst(SGFTree *tree, SGFNode *node);
SGFNode *sgftreeCreateHeaderNode(SGFTree *tree, int boardsize, float komi);
void sgftreeWriteResult(SGFTree *tree, float game_score, int overwrite);
void sgftreeSetLastNode(SGFTree *tree, SGFNode *lastnode);

// ---------------------------------------------------------------------------
// Coordinate helpers and node tests (sgf_utils.cpp).  A point value is two
// letters, column first; the results always lie on a board of the given
// size or are (-1, -1).
// ---------------------------------------------------------------------------

int get_moveX(SGFProperty *property, int boardsize);
int get_moveY(SGFProperty *property, int boardsize);
// Both coordinates; returns 1 for a point on the board.  A pass, "tt" on
// boards up to 19x19 and every value that does not name a point of the
// board give (-1, -1) and 0.
int get_moveXY(SGFProperty *property, int *i, int *j, int boardsize);

// What a point value names, for loaders that must tell a pass from a bad
// point: SGF_POINT with (i, j) on the board (letters of either case, as
// get_moveXY reads them); SGF_PASS for an empty value and for "tt" on
// boards up to 19x19; SGF_BAD_POINT for anything else (a letter off the
// board, one letter, more than two, non-letters).  (i, j) is (-1, -1)
// unless the result is SGF_POINT.
constexpr int SGF_BAD_POINT = -1;
constexpr int SGF_PASS = 0;
constexpr int SGF_POINT = 1;
int sgf_point_kind(const char *value, int boardsize, int *i, int *j);

int is_move_node(SGFNode *node);
int is_pass_node(SGFNode *node, int boardsize);
int find_move(SGFNode *node);
int is_markup_node(SGFNode *node);

// Debugging: print nodes and their property names on the error stream.
int show_sgf_tree(SGFNode *node);
int show_sgf_properties(SGFNode *node);

// ---------------------------------------------------------------------------
// Reader (sgf_reader.cpp)
// ---------------------------------------------------------------------------

// Deepest nesting of variations the reader accepts; deeper input is a
// syntax error.
constexpr int SGF_MAX_NESTING = 10000;

// Most bytes the reader takes from one input, far above any real game
// record; a longer input is refused with a message that names the cap.
constexpr long SGF_MAX_INPUT_BYTES = 16L << 20;
constexpr int SGF_MAX_INPUT_MB = (int)(SGF_MAX_INPUT_BYTES >> 20);

// Most nodes the reader builds from one input, also far above any real
// record (a long game with its variations has a few thousand): a file of
// bare ";" within the byte cap would otherwise take a gigabyte of memory.
constexpr int SGF_MAX_NODES = 1000000;

// Reads the first game tree of a file ("-" is standard input, which is left
// open).  Returns the root, or null when the file cannot be opened or is
// not a regular file (a pipe, terminal, device or directory: no message),
// or has a syntax error or is too long (the message is printed on the error
// stream and nothing of the tree is kept).  It never ends the process on
// bad input; callers decide what a failure means (the batch modes exit with
// status 1, GTP answers an error and goes on).
SGFNode *readsgffile(const char *filename);

// ---------------------------------------------------------------------------
// Writer (sgf_writer.cpp)
// ---------------------------------------------------------------------------

// Writes the whole tree ("-" is standard output, which is flushed and left
// open).  Returns 1 on success; 0 when the file cannot be opened ("Can not
// open <name>" on the error stream) or the text could not be written
// completely ("Can not write <name>").
int writesgf(SGFNode *root, const char *filename);

void unparse_game(FILE *file, SGFNode *node, int root);
void unparse_root(FILE *file, SGFNode *node, int root);
void unparse_node(FILE *file, SGFNode *node);

int sgfPrintCharProperty(FILE *file, SGFNode *node, const char *name);
int sgfPrintCommentProperty(FILE *file, SGFNode *node, const char *name);
void sgfPrintAllProperties(FILE *file, SGFNode *node);

// The game information of the root: name (with the seed and the level
// the engine plays at), date, application, rules, format and komi.  Only
// FF and KM are written over an existing value unless overwrite is set.
void sgf_write_header(SGFNode *root, int overwrite, int seed, float komi, int level,
                      int chinese_rules);
void sgfWriteResult(SGFNode *node, float game_score, int overwrite);
