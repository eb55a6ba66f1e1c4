// SGF nodes, properties, the tree wrapper and the coordinate helpers.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <malloc.h>
#include <string>

#include "quorvin.h"
#include "sgf_properties.h"
#include "sgf_test_util.h"
#include "test_support.h"
#include "sgftree.h"

using sgftest::describe;

namespace {

// Every case starts from the common reset, although the SGF library keeps
// no board state of its own.
class SgfNode : public testing::Test {
protected:
  void SetUp() override { reset_engine_state(); }
};

class SgfTree : public testing::Test {
protected:
  void SetUp() override { reset_engine_state(); }
};

class SgfUtils : public testing::Test {
protected:
  void SetUp() override { reset_engine_state(); }
};

class SgfNodeDeathTest : public testing::Test {
protected:
  void SetUp() override { reset_engine_state(); }
};

// A node owned by the test and freed at its end.
struct Owned {
  // Hand out node.node and never copy an Owned: the copy would hold the same pointer, and the
  // second destructor would free the node again.
  SGFNode *node = sgfNewNode();
  ~Owned() { sgfFreeNode(node); }
};

TEST_F(SgfNode, AddPlayMakesTheFirstChild)
{
  Owned root;
  // The board pair is row, then column, but the stored value puts the column letter first: row 3
  // is 'd' and column 15 is 'p', which gives "pd".
  SGFNode *play = sgfAddPlay(root.node, BLACK, 3, 15);
  EXPECT_EQ(root.node->child, play);
  EXPECT_EQ(play->parent, root.node);
  EXPECT_EQ(sgftest::property_name(play->props), "B");
  EXPECT_EQ(play->props->name, SGFB);
  EXPECT_STREQ(play->props->value, "pd");
}

TEST_F(SgfNode, AddPlayBeforeExistingChildrenKeepsThem)
{
  Owned root;
  // sgfAddPlay puts its node in front of the existing children and sgfAddPlayLast puts it behind
  // them, so the three calls leave the order newest, first, second.
  SGFNode *first = sgfAddPlay(root.node, BLACK, 0, 0);
  SGFNode *second = sgfAddPlayLast(root.node, WHITE, 1, 1);
  SGFNode *newest = sgfAddPlay(root.node, WHITE, 2, 2);
  EXPECT_EQ(root.node->child, newest);
  EXPECT_EQ(newest->next, first);
  EXPECT_EQ(first->next, second);
  EXPECT_EQ(first->parent, root.node);
  EXPECT_EQ(second->parent, root.node);
  EXPECT_EQ(describe(root.node), ";(;W[cc])(;B[aa])(;W[bb])");
  // Going back is defined only among siblings: the first child has no predecessor, even though it
  // has a parent.
  EXPECT_EQ(sgfPrev(second), first);
  EXPECT_EQ(sgfPrev(newest), nullptr);
  EXPECT_EQ(sgfRoot(second), root.node);
}

TEST_F(SgfNode, PassIsAnEmptyValue)
{
  Owned root;
  SGFNode *play = sgfAddPlay(root.node, WHITE, -1, -1);
  EXPECT_STREQ(play->props->value, "");
  // Both start at 5 so that the -1 written for a pass shows. A return of 0 therefore does not mean
  // that the outputs were left alone.
  int i = 5, j = 5;
  EXPECT_EQ(get_moveXY(play->props, &i, &j, 19), 0);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(j, -1);
  EXPECT_TRUE(is_pass_node(play, 19));
  EXPECT_EQ(find_move(play), WHITE);
}

TEST_F(SgfNode, LookupsCompareTheNameAsGiven)
{
  Owned node;
  sgfAddComment(node.node, "hello");
  sgfAddProperty(node.node, "SZ", "13");
  char *text = nullptr;
  // Names are stored two characters wide, so the comment sits under "C " with a trailing blank.
  // Asking for "C" finds nothing and leaves the pointer null.
  EXPECT_FALSE(sgfGetCharProperty(node.node, "C", &text));
  EXPECT_EQ(text, nullptr);
  ASSERT_TRUE(sgfGetCharProperty(node.node, "C ", &text));
  EXPECT_STREQ(text, "hello");
  int size = 0;
  EXPECT_TRUE(sgfGetIntProperty(node.node, "SZ", &size));
  EXPECT_EQ(size, 13);
  // A failed lookup must not write its output. Callers may therefore load a default first and
  // ignore the result.
  int untouched = 7;
  EXPECT_FALSE(sgfGetIntProperty(node.node, "HA", &untouched));
  EXPECT_EQ(untouched, 7);
}

TEST_F(SgfNode, OverwriteChangesOnlyTheFirst)
{
  Owned node;
  sgfAddPropertyInt(node.node, "HA", 4);
  sgfAddPropertyInt(node.node, "HA", 5);
  // With HA present twice, the overwrite stops at the first match: 4 becomes 2 and the later 5
  // stays.
  sgfOverwritePropertyInt(node.node, "HA", 2);
  EXPECT_EQ(describe(node.node), ";HA[2]HA[5]");
  // Overwriting a name that the node does not have adds it. The first KM call creates 6.5 and the
  // second replaces it with -0.5; C goes the same way.
  sgfOverwritePropertyFloat(node.node, "KM", 6.5);
  sgfOverwritePropertyFloat(node.node, "KM", -0.5);
  sgfOverwriteProperty(node.node, "C", "x");
  sgfOverwriteProperty(node.node, "C", "y");
  EXPECT_EQ(describe(node.node), ";HA[2]HA[5]KM[-0.5]C[y]");
}

TEST_F(SgfNode, NumbersAreFormattedWithinTheirLimits)
{
  Owned node;
  sgfAddPropertyInt(node.node, "SZ", 19);
  sgfAddPropertyFloat(node.node, "KM", 5.5);
  // Both XA values print as eleven characters, the second one including its minus sign, so the
  // overwrite needs the full width of the smallest int.
  sgfAddPropertyInt(node.node, "XA", 12345678901L);
  sgfOverwritePropertyInt(node.node, "XA", INT_MIN);
  EXPECT_EQ(describe(node.node), ";SZ[19]KM[5.5]XA[-2147483648]");
}

// One text is read through both the int and the float getter, so each row holds two expected
// results, which may differ widely.
struct NumberCase {
  const char *text;
  int int_value;
  float float_value;
};

// Numbers read like atoi and atof, but saturate instead of overflowing.
TEST_F(SgfNode, NumbersAreReadWithRangeChecks)
{
  // The int reading stops at the first character that is not a digit, so "5.5" gives 5 and "1e300"
  // gives 1, while the float reading takes the exponent and is held at FLT_MAX. "nan" becomes 0 in
  // both; "inf" has no digits for the int reading but saturates the float one.
  const NumberCase cases[] = {
      {"19", 19, 19.0f},
      {"  7x", 7, 7.0f},
      {"+3", 3, 3.0f},
      {"-12", -12, -12.0f},
      {"5.5", 5, 5.5f},
      {"abc", 0, 0.0f},
      {"", 0, 0.0f},
      {"2147483647", INT_MAX, 2147483647.0f},
      {"2147483648", INT_MAX, 2147483648.0f},
      {"99999999999999999999999", INT_MAX, 1e23f},
      {"-2147483648", INT_MIN, -2147483648.0f},
      {"-99999999999999999999999", INT_MIN, -1e23f},
      {"1e300", 1, FLT_MAX},
      {"-1e300", -1, -FLT_MAX},
      {"nan", 0, 0.0f},
      {"inf", 0, FLT_MAX},
  };
  for (const NumberCase &c : cases) {
    Owned node;
    sgfAddProperty(node.node, "KM", c.text);
    // No row expects -99, so an output that was never written would fail. Both getters return true
    // even for "abc" or an empty text: success means that the property exists, not that it holds a
    // number.
    int i = -99;
    float f = -99.0f;
    EXPECT_TRUE(sgfGetIntProperty(node.node, "KM", &i));
    EXPECT_TRUE(sgfGetFloatProperty(node.node, "KM", &f));
    EXPECT_EQ(i, c.int_value) << c.text;
    EXPECT_FLOAT_EQ(f, c.float_value) << c.text;
  }
}

TEST_F(SgfNode, StonesCommentsAndMarkersBecomeProperties)
{
  Owned node;
  sgfAddStone(node.node, BLACK, 0, 1);
  sgfAddStone(node.node, WHITE, 2, 3);
  sgfAddComment(node.node, "note");
  // The label has a colon of its own. The node keeps the plain text "cb:a:b"; escaping is left to
  // the writer.
  sgfBoardText(node.node, 1, 2, "a:b");
  sgfBoardChar(node.node, 0, 0, 'X');
  sgfBoardNumber(node.node, 3, 3, 42);
  sgfTriangle(node.node, 0, 0);
  sgfCircle(node.node, 0, 1);
  sgfSquare(node.node, 0, 2);
  sgfMark(node.node, 0, 3);
  // The square at column 2 and the mark at column 3 both come out as MA, so the node no longer
  // tells them apart. Properties stand in the order of the calls.
  EXPECT_EQ(describe(node.node),
            ";AB[ba]AW[dc]C[note]LB[cb:a:b]LB[aa:X]LB[dd:42]TR[aa]CR[ba]MA[ca]MA[da]");
  EXPECT_TRUE(is_markup_node(node.node));
  EXPECT_FALSE(is_move_node(node.node));
  // Setup stones are not moves, so a node with AB and AW still has no colour to report, and the
  // answer is 0.
  EXPECT_EQ(find_move(node.node), 0);
}

TEST_F(SgfNode, MkPropertyLinksBehindTheGivenProperty)
{
  Owned node;
  // The last argument is the property to link behind; null means the head of the list. AW goes
  // behind a, then "bb" also goes behind a and so lands before AW, and C with null comes in front
  // of them all.
  SGFProperty *a = sgfMkProperty("AB", "aa", node.node, nullptr);
  sgfMkProperty("AW", "cc", node.node, a);
  sgfMkProperty("AB", "bb", node.node, a);
  sgfMkProperty("C", "first", node.node, nullptr);
  EXPECT_EQ(describe(node.node), ";C[first]AB[aa]AB[bb]AW[cc]");
}

TEST_F(SgfNode, VariantsAreSiblingsUnderTheSameParent)
{
  Owned root;
  SGFNode *a = sgfAddChild(root.node);
  // Any sibling can be passed to name the group. Both calls give a, yet c ends up behind b because
  // a variant goes to the end of the sibling list; only sgfStartVariantFirst changes the parent's
  // child pointer.
  SGFNode *b = sgfStartVariant(a);
  SGFNode *c = sgfStartVariant(a);
  SGFNode *first = sgfStartVariantFirst(a);
  EXPECT_EQ(root.node->child, first);
  EXPECT_EQ(first->next, a);
  EXPECT_EQ(a->next, b);
  EXPECT_EQ(b->next, c);
  for (SGFNode *n : {a, b, c, first})
    EXPECT_EQ(n->parent, root.node);
}

TEST_F(SgfNode, HeaderNodeHoldsSizeAndKomi)
{
  SGFNode *root = sgfCreateHeaderNode(9, 5.5);
  EXPECT_EQ(describe(root), ";SZ[9]KM[5.5]");
  sgfFreeNode(root);
}

TEST_F(SgfNode, FreeingAVariationUnlinksIt)
{
  SGFNode *root = sgftest::read_text("(;GM[1](;B[aa];W[bb](;B[cc])(;B[dd]))(;B[ee])(;B[ff]))");
  ASSERT_NE(root, nullptr);
  // This is the B[ee] branch, which has a sibling on each side, so freeing it must join B[aa] to
  // B[ff].
  SGFNode *middle = root->child->next;
  sgfFreeNode(middle);
  EXPECT_EQ(describe(root), ";GM[1](;B[aa];W[bb](;B[cc])(;B[dd]))(;B[ff])");
  // Freeing the first child takes its whole subtree along and must move root->child on to B[ff].
  // Otherwise the parent would point at freed memory.
  sgfFreeNode(root->child);
  EXPECT_EQ(describe(root), ";GM[1];B[ff]");
  sgfFreeNode(root->child);
  EXPECT_EQ(describe(root), ";GM[1]");
  sgfFreeNode(root);
  // Null is accepted, so callers need no check of their own.
  sgfFreeNode(nullptr);
}

// A main line far longer than any call stack could recurse over.
TEST_F(SgfNode, FreeingALongMainLine)
{
  SGFTree tree;
  sgftreeCreateHeaderNode(&tree, 19, 6.5);
  for (int k = 0; k < 300000; k++) {
    // Colours alternate and the points run through the board, starting again at (0, 0) when k is
    // 361. The tree takes such repeats because it knows nothing of legal moves.
    sgftreeAddPlay(&tree, nullptr, k % 2 ? WHITE : BLACK, k % 19, (k / 19) % 19);
    if (k % 1000 == 0)
      sgftreeAddComment(&tree, nullptr, "a comment");
  }
  sgftree_free(&tree);
  // Freeing resets both pointers, so no stale node can be reached through the tree afterwards.
  EXPECT_EQ(tree.root, nullptr);
  EXPECT_EQ(tree.lastnode, nullptr);
}

// Reading and freeing many files keeps the heap flat.  (Under the address
// sanitizer the allocator's figures are not available; the check then
// passes trivially and the sanitizer's own checks take over.)
TEST_F(SgfNode, ReadingAndFreeingDoesNotGrow)
{
  sgftest::TempFile file;
  std::string text = "(;GM[1]SZ[19]C[some comment]";
  for (int k = 0; k < 300; k++)
    text += ";B[pd]C[move](;W[dd])(;W[dp]LB[aa:x])";
  file.write(text + ")");

  // uordblks is the number of bytes in blocks that are allocated now, so memory that was freed but
  // is still held by the allocator does not count.
  auto in_use = [] { return mallinfo2().uordblks; };
  // These unmeasured rounds let one-time allocations happen before the baseline is taken;
  // otherwise they would look like growth.
  for (int round = 0; round < 3; round++) {
    SGFTree tree;
    ASSERT_TRUE(sgftree_readfile(&tree, file.path()));
    sgftree_free(&tree);
  }
  size_t before = in_use();
  for (int round = 0; round < 50; round++) {
    SGFTree tree;
    ASSERT_TRUE(sgftree_readfile(&tree, file.path()));
    sgftree_free(&tree);
  }
  size_t after = in_use();
  // Over 50 rounds the slack of 4096 bytes comes to less than 82 bytes a file, so losing 82 bytes
  // in each round (4100 in all) already fails.
  EXPECT_LE(after, before + 4096);
}

TEST_F(SgfTree, OperationsAddAtTheDefaultNode)
{
  SGFTree tree;
  sgftree_clear(&tree);
  EXPECT_EQ(tree.root, nullptr);
  sgftreeCreateHeaderNode(&tree, 9, 0.0);
  // With no last node the default is the end of the main line. That is still the header node here,
  // so the black move becomes its child.
  sgftreeSetLastNode(&tree, nullptr);
  SGFNode *b = sgftreeAddPlay(&tree, nullptr, BLACK, 4, 4);
  EXPECT_EQ(tree.lastnode, b);
  sgftreeAddComment(&tree, nullptr, "center");
  SGFNode *w = sgftreeAddPlayLast(&tree, nullptr, WHITE, 2, 2);
  EXPECT_EQ(w->parent, b);
  // Going back to b makes the next white move a sibling of w. Without this step it would be added
  // below w.
  sgftreeSetLastNode(&tree, b);
  sgftreeAddPlayLast(&tree, nullptr, WHITE, 6, 6);
  // The main line follows first children only: header, b, w. The later W[gg] variation is
  // therefore not the default, and the triangle below goes to w.
  sgftreeSetLastNode(&tree, nullptr);
  // Without a last node the default is the end of the main line.
  EXPECT_EQ(sgftreeNodeCheck(&tree, nullptr), w);
  sgftreeAddStone(&tree, tree.root, BLACK, 0, 0);
  sgftreeTriangle(&tree, nullptr, 1, 1);
  sgftreeBoardText(&tree, b, 0, 0, "A");
  // The result goes to the root although the default node is elsewhere, and a negative score is a
  // win for Black.
  sgftreeWriteResult(&tree, -3.5, 0);
  EXPECT_EQ(describe(tree.root),
            ";SZ[9]KM[0.0]AB[aa]RE[B+3.5];B[ee]C[center]LB[aa:A](;W[cc]TR[bb])(;W[gg])");
  sgftree_free(&tree);
}

TEST_F(SgfTree, ReadFileFillsTheTree)
{
  sgftest::TempFile file;
  file.write("(;GM[1]SZ[9];B[ee])");
  SGFTree tree;
  // A non-null value that is no node shows that reading resets lastnode itself and does not rely
  // on a cleared tree.
  tree.lastnode = reinterpret_cast<SGFNode *>(&tree);
  ASSERT_TRUE(sgftree_readfile(&tree, file.path()));
  EXPECT_EQ(tree.lastnode, nullptr);
  EXPECT_EQ(describe(tree.root), ";GM[1]SZ[9];B[ee]");
  sgftree_free(&tree);
  EXPECT_FALSE(sgftree_readfile(&tree, "/nonexistent/x.sgf"));
  EXPECT_EQ(tree.root, nullptr);
}

// The i and j fields are the expected get_moveXY result. For "abc" the two functions differ:
// get_moveXY takes the first two letters, column 0 and row 1, while sgf_point_kind calls the value
// bad.
struct PointCase {
  const char *value;
  int boardsize;
  int kind;             // sgf_point_kind
  int i, j;             // get_moveXY
};

// get_moveXY and sgf_point_kind agree on the coordinates, and never give a
// coordinate off the board.
TEST_F(SgfUtils, PointValuesBecomeCoordinatesPassesOrBadPoints)
{
  // "tt" depends on the size: a pass on 19 and 9, but the point (19, 19) on 21. One 't' alone is
  // no pass, so "ta" on 19 is bad. Capital letters read like small ones.
  const PointCase cases[] = {
      {"pd", 19, SGF_POINT, 3, 15},
      {"aa", 3, SGF_POINT, 0, 0},
      {"cc", 3, SGF_POINT, 2, 2},
      {"PD", 19, SGF_POINT, 3, 15},
      {"", 19, SGF_PASS, -1, -1},
      {"tt", 19, SGF_PASS, -1, -1},
      {"tt", 9, SGF_PASS, -1, -1},
      {"tt", 21, SGF_POINT, 19, 19},
      {"uu", 21, SGF_POINT, 20, 20},
      {"vv", 21, SGF_BAD_POINT, -1, -1},
      {"dd", 3, SGF_BAD_POINT, -1, -1},
      {"jj", 9, SGF_BAD_POINT, -1, -1},
      {"za", 19, SGF_BAD_POINT, -1, -1},
      {"az", 19, SGF_BAD_POINT, -1, -1},
      {"ta", 19, SGF_BAD_POINT, -1, -1},
      {"a", 19, SGF_BAD_POINT, -1, -1},
      {"abc", 19, SGF_BAD_POINT, 1, 0},
      {"a1", 19, SGF_BAD_POINT, -1, -1},
      {"[a", 19, SGF_BAD_POINT, -1, -1},
  };
  for (const PointCase &c : cases) {
    Owned node;
    sgfAddProperty(node.node, "AB", c.value);
    int i = 99, j = 99;
    int on_board = get_moveXY(node.node->props, &i, &j, c.boardsize);
    EXPECT_EQ(i, c.i) << c.value << " on " << c.boardsize;
    EXPECT_EQ(j, c.j) << c.value << " on " << c.boardsize;
    // The return value is exactly 1 for a point and 0 otherwise, as it is compared with a bool.
    EXPECT_EQ(on_board, c.i >= 0) << c.value;
    EXPECT_TRUE((i == -1 && j == -1) || (i >= 0 && i < c.boardsize && j >= 0 && j < c.boardsize));
    int ki = 99, kj = 99;
    EXPECT_EQ(sgf_point_kind(c.value, c.boardsize, &ki, &kj), c.kind) << c.value;
    // For a pass and for a bad point alike both outputs are -1, so only the returned kind tells
    // them apart.
    if (c.kind == SGF_POINT) {
      EXPECT_EQ(ki, c.i);
      EXPECT_EQ(kj, c.j);
    }
    else {
      EXPECT_EQ(ki, -1);
      EXPECT_EQ(kj, -1);
    }
  }
}

TEST_F(SgfUtils, NodesAreToldByTheirMovesAndMarkup)
{
  // The second node holds W before B, and find_move reports the colour that comes first. Its "tt"
  // is a pass on 19 but an ordinary point on 21.
  SGFNode *root = sgftest::read_text("(;GM[1]AB[aa];C[x]W[tt]B[cc];B[dd])");
  ASSERT_NE(root, nullptr);
  SGFNode *white = root->child;
  EXPECT_FALSE(is_move_node(root));
  EXPECT_TRUE(is_move_node(white));
  EXPECT_EQ(find_move(white), WHITE);
  EXPECT_TRUE(is_pass_node(white, 19));
  EXPECT_FALSE(is_pass_node(white, 21));
  EXPECT_FALSE(is_pass_node(root, 19));
  EXPECT_EQ(find_move(white->child), BLACK);
  EXPECT_FALSE(is_markup_node(white));
  sgfFreeNode(root);
}

TEST_F(SgfUtils, ShowTreeCountsEveryNode)
{
  SGFNode *root = sgftest::read_text("(;GM[1]SZ[9];B[aa](;W[bb];B[cc])(;W[dd]))");
  ASSERT_NE(root, nullptr);
  testing::internal::CaptureStderr();
  int count = show_sgf_tree(root);
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(count, 5);
  // Each line lists the names, the number of properties, then 'n' if a sibling follows and 'c' if
  // there is a child. Children come before siblings, so W[bb] shows "nc" and its child is printed
  // ahead of W[dd].
  EXPECT_EQ(out,
            "P: GM SZ (2) c\n"
            "P: B  (1) c\n"
            "P: W  (1) nc\n"
            "P: B  (1) \n"
            "P: W  (1) \n");
  sgfFreeNode(root);
}

// Running out of memory ends the process with status 2.  The address
// sanitizer reports such a request itself, so the check runs without it.
#if !defined(__SANITIZE_ADDRESS__)
TEST_F(SgfNodeDeathTest, OutOfMemoryExitsWithStatus2)
{
  // The threadsafe style starts the test program afresh for the child process instead of carrying
  // on from a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Half of the size_t range is more than any allocation can provide, so the failure path is sure
  // to run. The exit happens in the child process, and the message is matched against its error
  // output.
  EXPECT_EXIT(xalloc((size_t)-1 / 2), testing::ExitedWithCode(2), "xalloc: Out of memory!");
  EXPECT_EXIT(xrealloc(nullptr, (size_t)-1 / 2), testing::ExitedWithCode(2),
              "xrealloc: Out of memory!");
}
#endif

}  // namespace
