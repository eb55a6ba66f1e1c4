// The tree wrapper: an SGF tree with the node where operations add by
// default.  Each operation takes a node, null meaning that default.
#include <cassert>

#include "sgftree.h"

// Only resets the two pointers: nodes still hanging from them are not released, which is the job
// of sgftree_free.
void sgftree_clear(SGFTree *tree)
{
  tree->root = nullptr;
  tree->lastnode = nullptr;
}

void sgftree_free(SGFTree *tree)
{
  sgfFreeNode(tree->root);
  // Clearing after the free keeps root and lastnode from pointing at released nodes.
  sgftree_clear(tree);
}

int sgftree_readfile(SGFTree *tree, const char *infilename)
{
  // The previous root is overwritten, not freed, and both fields are assigned, so a tree that was
  // never cleared can be passed in. On failure root is null, and later operations stop at the
  // assert in sgftreeNodeCheck.
  tree->root = readsgffile(infilename);
  tree->lastnode = nullptr;
  return tree->root != nullptr;
}

// The node given, else the tree's last node, else the end of the main line.
SGFNode *sgftreeNodeCheck(SGFTree *tree, SGFNode *node)
{
  // A root is required even when the caller passes a node of its own.
  assert(tree->root);
  if (node)
    return node;
  if (tree->lastnode)
    return tree->lastnode;
  node = tree->root;
  // Follows first children only, so variations hanging off as siblings are never entered.
  while (node->child)
    node = node->child;
  return node;
}

SGFNode *sgftreeAddPlay(SGFTree *tree, SGFNode *node, int color, int movex, int movey)
{
  node = sgftreeNodeCheck(tree, node);
  // The new play becomes the default node, so repeated calls with a null node chain the moves one
  // after another.
  tree->lastnode = sgfAddPlay(node, color, movex, movey);
  return tree->lastnode;
}

SGFNode *sgftreeAddPlayLast(SGFTree *tree, SGFNode *node, int color, int movex, int movey)
{
  node = sgftreeNodeCheck(tree, node);
  tree->lastnode = sgfAddPlayLast(node, color, movex, movey);
  return tree->lastnode;
}

SGFNode *sgftreeAddStone(SGFTree *tree, SGFNode *node, int color, int movex, int movey)
{
  node = sgftreeNodeCheck(tree, node);
  // Unlike a play, this leaves lastnode alone, so later calls with a null node still go to the
  // same place.
  return sgfAddStone(node, color, movex, movey);
}

SGFNode *sgftreeAddComment(SGFTree *tree, SGFNode *node, const char *comment)
{
  assert(tree->root);
  node = sgftreeNodeCheck(tree, node);
  return sgfAddComment(node, comment);
}

SGFNode *sgftreeBoardText(SGFTree *tree, SGFNode *node, int i, int j, const char *text)
{
  return sgfBoardText(sgftreeNodeCheck(tree, node), i, j, text);
}

SGFNode *sgftreeBoardChar(SGFTree *tree, SGFNode *node, int i, int j, char c)
{
  return sgfBoardChar(sgftreeNodeCheck(tree, node), i, j, c);
}

SGFNode *sgftreeBoardNumber(SGFTree *tree, SGFNode *node, int i, int j, int number)
{
  return sgfBoardNumber(sgftreeNodeCheck(tree, node), i, j, number);
}

SGFNode *sgftreeTriangle(SGFTree *tree, SGFNode *node, int i, int j)
{
  return sgfTriangle(sgftreeNodeCheck(tree, node), i, j);
}

SGFNode *sgftreeCircle(SGFTree *tree, SGFNode *node, int i, int j)
{
  return sgfCircle(sgftreeNodeCheck(tree, node), i, j);
}

SGFNode *sgftreeSquare(SGFTree *tree, SGFNode *node, int i, int j)
{
  return sgfSquare(sgftreeNodeCheck(tree, node), i, j);
}

SGFNode *sgftreeMark(SGFTree *tree, SGFNode *node, int i, int j)
{
  return sgfMark(sgftreeNodeCheck(tree, node), i, j);
}

SGFNode *sgftreeStartVariant(SGFTree *tree, SGFNode *node)
{
  // The returned node is not recorded as lastnode. To go on inside the variant, pass that node to
  // the next call or hand it to sgftreeSetLastNode.
  return sgfStartVariant(sgftreeNodeCheck(tree, node));
}

SGFNode *sgftreeStartVariantFirst(SGFTree *tree, SGFNode *node)
{
  return sgfStartVariantFirst(sgftreeNodeCheck(tree, node));
}

// The old root is not freed: it still belongs to the caller.
SGFNode *sgftreeCreateHeaderNode(SGFTree *tree, int boardsize, float komi)
{
  tree->root = sgfCreateHeaderNode(boardsize, komi);
  // Makes the header the default node, so the first play added with a null node follows it.
  tree->lastnode = tree->root;
  return tree->root;
}

void sgftreeWriteResult(SGFTree *tree, float game_score, int overwrite)
{
  assert(tree->root);
  // The result goes to the root, wherever lastnode stands.
  sgfWriteResult(tree->root, game_score, overwrite);
}

void sgftreeSetLastNode(SGFTree *tree, SGFNode *lastnode)
{
  // Null brings back the default of the main line's end.
  tree->lastnode = lastnode;
}
