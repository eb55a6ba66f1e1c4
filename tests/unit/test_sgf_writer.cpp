// The SGF writer: layout, escapes, header and result properties, write
// errors, and the round trip through the reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "qv_utils.h"
#include "quorvin.h"
#include "sgf_test_util.h"
#include "test_support.h"
#include "sgftree.h"

using sgftest::describe;
using sgftest::read_text;
using sgftest::write_text;

namespace {

// Every case starts from the common reset, although the SGF library keeps
// no board state of its own.
class SgfWriter : public testing::Test {
protected:
  void SetUp() override { reset_engine_state(); }
};

TEST_F(SgfWriter, MinimalGameIsWrittenWithItsHeader)
{
  SGFNode *root = sgfCreateHeaderNode(9, 5.5);
  sgfAddPlay(root, BLACK, 4, 4);
  // The header node stores only SZ and KM; GM[1] is supplied by the writer.
  EXPECT_EQ(write_text(root), "(;GM[1]\nSZ[9]\nKM[5.5]\n ;B[ee])");
  sgfFreeNode(root);
}

TEST_F(SgfWriter, WellKnownPropertiesComeFirst)
{
  SGFNode *root = sgfNewNode();
  // The order is mixed on purpose. The writer brings FF to C forward in its own order and leaves
  // KM, AB and XX as they were added. The two AB values share one name, although XX stands between
  // them.
  const char *props[][2] = {{"KM", "6.5"}, {"C", "root"}, {"PW", "w"}, {"PB", "b"},
                            {"DT", "d"},   {"GN", "g"},    {"SZ", "19"}, {"GM", "1"},
                            {"FF", "4"},   {"AB", "aa"},   {"XX", "1"},  {"AB", "bb"}};
  for (const auto &prop : props)
    sgfAddProperty(root, prop[0], prop[1]);
  // The inner call returns the black node, so the white move is added below it and not below the
  // root.
  SGFNode *w = sgfAddPlay(sgfAddPlay(root, BLACK, 3, 15), WHITE, 3, 3);
  sgfAddComment(w, "hi");
  // An only child continues its parent's line without brackets. From the second child on, each
  // branch, the first included, gets its own parentheses.
  sgfAddPlayLast(w, BLACK, 15, 3);
  sgfAddProperty(sgfAddPlayLast(w, BLACK, 15, 15), "N", "x");
  EXPECT_EQ(write_text(root),
            "(;FF[4]GM[1]\nSZ[19]\nGN[g]\nDT[d]\nPB[b]\nPW[w]\nC[root]KM[6.5]AB[aa][bb]XX[1]"
            "\n ;B[pd]\n ;W[dd]C[hi]\n(;B[dp])\n(;B[pp]N[x]))");
  sgfFreeNode(root);
}

// A whole game record: the header lines, then one line per move, and the
// variations as nested trees.
TEST_F(SgfWriter, GameRecordIsWrittenInTheGoldenLayout)
{
  const std::string data = QV_TEST_DATA;
  SGFNode *root = readsgffile((data + "/sgf/interop/game.sgf").c_str());
  ASSERT_NE(root, nullptr);
  // Binary mode keeps the line ends as stored, since the comparison is byte for byte.
  std::ifstream golden(data + "/sgf/game.written.sgf", std::ios::binary);
  std::stringstream expected;
  expected << golden.rdbuf();
  EXPECT_EQ(write_text(root), expected.str());
  sgfFreeNode(root);
}

TEST_F(SgfWriter, PlayerRanksStandInForMissingNames)
{
  SGFNode *root = sgfNewNode();
  sgfAddProperty(root, "GM", "1");
  sgfAddProperty(root, "BR", "3d");
  sgfAddProperty(root, "WR", "5k");
  sgfAddProperty(root, "PW", "white");
  SGFNode *node = sgfAddPlay(root, BLACK, 0, 0);
  // Outside the root PB is no header line: it follows the move and the comment, though it was
  // added before C, and it still brings its line break.
  sgfAddProperty(node, "PB", "late");
  sgfAddProperty(node, "C", "c");
  EXPECT_EQ(write_text(root),
            "(;GM[1]\nBR[3d]\nPW[white]\nWR[5k]\n ;B[aa]C[c]PB[late]\n)");
  sgfFreeNode(root);
}

TEST_F(SgfWriter, CommentsShareOneBracket)
{
  SGFNode *root = sgfNewNode();
  sgfAddProperty(root, "GM", "1");
  sgfAddComment(root, "a");
  sgfAddComment(root, "b");
  std::string text = write_text(root);
  // Two C properties become one value joined by a line break, so reading back gives a single C.
  // The number of comments is not kept, only their text.
  EXPECT_EQ(text, "(;GM[1]\nC[a\nb])");
  SGFNode *back = read_text(text);
  EXPECT_EQ(describe(back), ";GM[1]C[a\nb]");
  sgfFreeNode(back);
  sgfFreeNode(root);
}

// Brackets and backslashes are escaped everywhere, a colon only after the
// separator of a composed value; every value reads back as stored.
TEST_F(SgfWriter, EscapesSoValuesReadBack)
{
  SGFNode *root = sgfNewNode();
  sgfAddProperty(root, "GM", "1");
  sgfAddProperty(root, "GN", "x]y");
  sgfAddProperty(root, "PB", "back\\slash");
  sgfAddProperty(root, "AP", "quorvin:0.1");
  sgfAddComment(root, "score: 5] \\ [x]");
  SGFNode *node = sgfAddPlay(root, BLACK, 0, 0);
  // The value is "bb:a:b]c\": the first colon separates point and label and stays bare, while the
  // second colon, the bracket and the backslash each get a backslash in front.
  sgfBoardText(node, 1, 1, "a:b]c\\");
  sgfAddProperty(node, "N", "\\");
  std::string text = write_text(root);
  EXPECT_EQ(text,
            "(;GM[1]\nGN[x\\]y]\nPB[back\\\\slash]\nC[score: 5\\] \\\\ [x\\]]AP[quorvin:0.1]"
            "\n ;B[aa]N[\\\\]LB[bb:a\\:b\\]c\\\\])");
  SGFNode *back = read_text(text);
  ASSERT_NE(back, nullptr);
  // describe prints values as stored, without escapes, so its text shows what the reader took in
  // and is not itself valid SGF.
  EXPECT_EQ(describe(back), ";GM[1]GN[x]y]PB[back\\slash]C[score: 5] \\ [x]]AP[quorvin:0.1]"
                            ";B[aa]N[\\]LB[bb:a:b]c\\]");
  sgfFreeNode(back);
  sgfFreeNode(root);
}

TEST_F(SgfWriter, ResultIsWrittenAsWinnerAndMarginOrResignation)
{
  // A positive score is White's. Margins have one decimal up to 999.5; from 1000 on, in either
  // direction, the result is a resignation, and exactly 0 is written as "0" with no winner.
  const struct {
    float score;
    const char *text;
  } cases[] = {{2.5, "W+2.5"},   {-0.5, "B+0.5"},    {1000, "W+R"},  {-1000, "B+R"},
               {12345, "W+R"},   {0, "0"},           {999.5, "W+999.5"}, {-999.5, "B+999.5"}};
  for (const auto &c : cases) {
    SGFNode *node = sgfNewNode();
    sgfWriteResult(node, c.score, 0);
    char *re = nullptr;
    ASSERT_TRUE(sgfGetCharProperty(node, "RE", &re));
    EXPECT_STREQ(re, c.text) << c.score;
    sgfFreeNode(node);
  }
  SGFNode *node = sgfNewNode();
  sgfWriteResult(node, 2.5, 0);
  // The last argument decides about an existing RE: 0 keeps "W+2.5", and 1 replaces it with
  // "B+7.0".
  sgfWriteResult(node, -7, 0);
  EXPECT_EQ(describe(node), ";RE[W+2.5]");
  sgfWriteResult(node, -7, 1);
  EXPECT_EQ(describe(node), ";RE[B+7.0]");
  // A null node is allowed and does nothing.
  sgfWriteResult(nullptr, 1, 1);
  sgfFreeNode(node);
}

TEST_F(SgfWriter, HeaderKeepsOrOverwrites)
{
  SGFNode *root = sgfNewNode();
  for (const char *name : {"GN", "DT", "AP", "RU", "FF", "KM"})
    sgfAddProperty(root, name, "old");
  // With 0 as the second argument GN, DT, AP and RU keep their old text, but FF and KM are
  // replaced all the same.
  sgf_write_header(root, 0, 42, 6.5, 10, 0);
  EXPECT_EQ(describe(root), ";GN[old]DT[old]AP[old]RU[old]FF[4]KM[6.5]");

  // Now all six are replaced in place, so the order of the first loop remains.
  sgf_write_header(root, 1, 42, 0.5, 10, 0);
  char *date = nullptr;
  ASSERT_TRUE(sgfGetCharProperty(root, "DT", &date));
  // The date changes from day to day, so only its length is checked; it is then put into the
  // expected text as it was read.
  ASSERT_EQ(std::string(date).size(), 10u);
  EXPECT_EQ(describe(root), std::string(";GN[Quorvin ") + qv_version()
                                + " Random Seed 42 level 10]DT[" + date + "]AP[quorvin:"
                                + qv_version() + "]RU[Japanese]FF[4]KM[0.5]");
  sgfFreeNode(root);

  root = sgfNewNode();
  // The last argument chooses the rules. It takes effect here because the fresh node has no RU
  // that the keeping mode would preserve.
  sgf_write_header(root, 0, 1, 7.5, 10, 1);
  char *rules = nullptr;
  ASSERT_TRUE(sgfGetCharProperty(root, "RU", &rules));
  EXPECT_STREQ(rules, "Chinese");
  sgfFreeNode(root);
}

TEST_F(SgfWriter, OpenFailureIsReported)
{
  SGFNode *root = sgfCreateHeaderNode(9, 5.5);
  testing::internal::CaptureStderr();
  EXPECT_EQ(writesgf(root, "/nonexistent/quorvin/out.sgf"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can not open /nonexistent/quorvin/out.sgf\n");
  sgfFreeNode(root);
}

// A full disk shows only when the buffered text is flushed.
TEST_F(SgfWriter, WriteFailureIsReported)
{
  // Opening the device works and only storing data fails, which leads past the open error to the
  // write error. Systems without it skip the case.
  FILE *probe = std::fopen("/dev/full", "w");
  if (!probe)
    GTEST_SKIP() << "/dev/full is not available";
  std::fclose(probe);
  SGFNode *root = sgfCreateHeaderNode(9, 5.5);
  testing::internal::CaptureStderr();
  EXPECT_EQ(writesgf(root, "/dev/full"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can not write /dev/full\n");
  sgfFreeNode(root);
}

TEST_F(SgfWriter, StandardOutputStaysOpen)
{
  SGFNode *root = sgfCreateHeaderNode(9, 5.5);
  testing::internal::CaptureStdout();
  EXPECT_EQ(writesgf(root, "-"), 1);
  // Printing afterwards would fail if the writer had closed stdout. The leading line break is
  // needed because the written game ends at its bracket.
  std::printf("\nafter\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "(;GM[1]\nSZ[9]\nKM[5.5])\nafter\n");
  sgfFreeNode(root);
}

// ---------------------------------------------------------------------------
// Round trip of random trees
// ---------------------------------------------------------------------------

// Per node: every name with its values in order (the order between
// different names is not part of an SGF tree), then the children.
void canonical_into(std::string &out, const SGFNode *node)
{
  // Siblings are handled by the loop and children by recursion. Each node is wrapped in its own
  // parentheses around its children, so two trees of different shape cannot give the same text.
  for (; node; node = node->next) {
    std::map<std::string, std::vector<std::string>> values;
    for (const SGFProperty *prop = node->props; prop; prop = prop->next)
      values[sgftest::property_name(prop)].push_back(prop->value);
    out += "(;";
    for (const auto &[name, list] : values) {
      out += name;
      for (const std::string &v : list) {
        out += '[';
        // Without the escapes a single value "a][b" would look the same as the two values "a" and
        // "b".
        for (char c : v)
          out += (c == ']' || c == '\\') ? std::string("\\") + c : std::string(1, c);
        out += ']';
      }
    }
    canonical_into(out, node->child);
    out += ')';
  }
}

std::string canonical(const SGFNode *root)
{
  std::string out;
  canonical_into(out, root);
  return out;
}

// All choices come from one seeded generator, so a failing tree comes back on the next run with
// the same standard library.
class RandomTrees {
public:
  explicit RandomTrees(unsigned seed) : rng_(seed) {}

  // The caller owns the returned root and must free it.
  SGFNode *make()
  {
    SGFNode *root = sgfNewNode();
    sgfAddProperty(root, "GM", "1");
    add_properties(root);
    std::vector<SGFNode *> nodes{root};
    int count = pick(1, 40);
    for (int k = 0; k < count; k++) {
      // Two times out of three the newest node is extended, which gives long lines; otherwise any
      // node so far may be the parent, which gives variations.
      SGFNode *parent = pick(0, 2) ? nodes.back() : nodes[pick(0, (int)nodes.size() - 1)];
      SGFNode *child = sgfAddChild(parent);
      add_properties(child);
      nodes.push_back(child);
    }
    return root;
  }

private:
  // Both bounds are included, so an index into n entries needs n - 1 as its upper bound.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

  std::string point()
  {
    // About one point in ten is empty, the form of a pass.
    if (pick(0, 9) == 0)
      return "";
    // The letters run from 'a' to 's', so a pair is never "tt", which a 19 board would take as a
    // pass.
    return std::string{(char)('a' + pick(0, 18)), (char)('a' + pick(0, 18))};
  }

  // Text with the characters that need care; never white space at either
  // end, which the reader trims.
  std::string text()
  {
    static const char alphabet[] = "ab]\\:[;()x\n \t";
    std::string t;
    int len = pick(0, 12);
    // sizeof counts the closing zero and pick includes its upper bound, hence the 2: of 14 bytes
    // the indices 0 to 12 are real characters.
    for (int k = 0; k < len; k++)
      t += alphabet[pick(0, (int)sizeof alphabet - 2)];
    // isspace needs a value in the unsigned char range, hence the cast. Trimming may leave
    // nothing, so empty values occur too.
    while (!t.empty() && std::isspace((unsigned char)t.back()))
      t.pop_back();
    while (!t.empty() && std::isspace((unsigned char)t.front()))
      t.erase(t.begin());
    return t;
  }

  void add_properties(SGFNode *node)
  {
    // Names written in comment style appear at most once per node, since
    // the writer joins several into one value.
    static const char *once[] = {"C", "N", "PB", "PW", "BR", "WR"};
    static const char *points[] = {"B", "W", "AB", "AW", "AE", "TR"};
    static const char *texts[] = {"GN", "DT", "SZ", "KM", "FF", "XX", "L", "RE"};
    for (const char *name : once)
      if (pick(0, 3) == 0)
        sgfAddProperty(node, name, text().c_str());
    // Names may repeat here, even next to each other, which makes the writer collect several
    // values under one name.
    int count = pick(0, 6);
    for (int k = 0; k < count; k++) {
      switch (pick(0, 3)) {
      case 0:
        sgfAddProperty(node, points[pick(0, 5)], point().c_str());
        break;
      case 1:
        sgfAddProperty(node, texts[pick(0, 7)], text().c_str());
        break;
      case 2:
        // The added text may hold more colons, so only the first one separates the point from the
        // label.
        sgfAddProperty(node, "LB", ("cd:" + text()).c_str());
        break;
      default:
        // The first half may contain a colon itself, so the separator is not always the one put in
        // here.
        sgfAddProperty(node, "AP", (text() + ":" + text()).c_str());
        break;
      }
    }
  }

  std::mt19937 rng_;
};

TEST_F(SgfWriter, RandomTreesRoundTrip)
{
  // One generator serves all rounds, so the trees differ. One more or one fewer draw in
  // RandomTrees changes every tree after it.
  RandomTrees trees(20240601);
  for (int round = 0; round < 200; round++) {
    SGFNode *tree = trees.make();
    std::string text = write_text(tree);
    // Writing twice must give the same text: the writer may not leave marks behind that hide
    // properties the next time.
    EXPECT_EQ(write_text(tree), text) << "writing changed the tree";
    std::string err;
    SGFNode *back = read_text(text, &err);
    ASSERT_NE(back, nullptr) << text << "\n" << err;
    EXPECT_EQ(err, "");
    // The canonical form is compared because the writer moves well-known names forward, so the
    // lists of properties may differ in order.
    EXPECT_EQ(canonical(back), canonical(tree)) << text;
    EXPECT_TRUE(sgftest::links_consistent(back));
    // The tree as read is already in the writer's order, so writing it again must change nothing.
    EXPECT_EQ(write_text(back), text);
    sgfFreeNode(back);
    sgfFreeNode(tree);
  }
}

}  // namespace
