// The SGF reader: what it builds from text, its messages on the error
// stream, and its failures (which return null and keep the process going).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "sgf_test_util.h"
#include "test_support.h"
#include "sgftree.h"

using sgftest::describe;
using sgftest::read_text;

namespace {

// Every case starts from the common reset, although the SGF library keeps
// no board state of its own.
class SgfReader : public testing::Test {
protected:
  void SetUp() override { reset_engine_state(); }
};

const char *const NO_GM_WARNING =
    "Couldn't find the game type (GM) attribute!\n"
    "SGF file might be for game other than go: 0\n"
    "Trying to load anyway.\n";

struct ReaderCase {
  const char *title;
  std::string input;
  const char *tree;     // describe() of the result, null when the read fails
  const char *err;      // the whole error stream
};

// Input with a NUL byte inside a value.
std::string with_nul()
{
  std::string text = "(;GM[1]C[a";
  text += '\0';
  text += "b])";
  return text;
}

// Input that begins with a NUL byte, as a binary file may, before a game.
std::string nul_before_game()
{
  std::string text(1, '\0');
  text += "(;GM[1])";
  return text;
}

const ReaderCase reader_cases[] = {
    {"junk before the game", "garbage (;GM[1]SZ[9];B[ee])", ";GM[1]SZ[9];B[ee]", ""},
    {"several values become several properties", "(;GM[1]AB[aa][bb])", ";GM[1]AB[aa]AB[bb]", ""},
    {"escaped bracket", "(;GM[1]C[a\\]b])", ";GM[1]C[a]b]", ""},
    {"escaped backslash", "(;GM[1]C[a\\\\b])", ";GM[1]C[a\\b]", ""},
    {"escaped ordinary character", "(;GM[1]C[\\a\\:b])", ";GM[1]C[a:b]", ""},
    {"white space around a value", "(;GM[1]C[ x  ])", ";GM[1]C[x]", ""},
    {"inner white space and line breaks kept", "(;GM[1]C[a b\nc\n\n])", ";GM[1]C[a b\nc]", ""},
    {"escaped first character survives trimming", "(;GM[1]C[\\ ])", ";GM[1]C[ ]", ""},
    {"empty value", "(;GM[1];B[])", ";GM[1];B[]", ""},
    {"soft line break LF", "(;GM[1]C[ab\\\ncd])", ";GM[1]C[abcd]", ""},
    {"soft line break CR LF", "(;GM[1]C[ab\\\r\ncd])", ";GM[1]C[abcd]", ""},
    {"soft line break LF CR", "(;GM[1]C[ab\\\n\rcd])", ";GM[1]C[abcd]", ""},
    {"soft line break CR", "(;GM[1]C[ab\\\rcd])", ";GM[1]C[abcd]", ""},
    {"soft line break before the closing bracket", "(;GM[1]C[ab\\\n]SZ[9])", ";GM[1]C[ab]SZ[9]",
     ""},
    {"soft line break before an escape", "(;GM[1]C[a\\\r\n\\]b])", ";GM[1]C[a]b]", ""},
    {"two soft line breaks", "(;GM[1]C[a\\\n\\\nb])", ";GM[1]C[ab]", ""},
    {"white space between tokens", "( ;GM [1]\n SZ [9] ;\tB\n[ee] )", ";GM[1]SZ[9];B[ee]", ""},
    {"white space inside a name", "(;G M[1])", ";GM[1]", ""},
    {"lower-case letters dropped from a name", "(;GM[1]AddBlack[aa]PLayer[W])",
     ";GM[1]AB[aa]PL[W]", ""},
    {"one-letter name", "(;GM[1]C[hi])", ";GM[1]C[hi]", ""},
    {"at most two letters kept", "(;GM[1]ABC[aa])", ";GM[1]AB[aa]", ""},
    {"lower-case name skipped", "(;GM[1]b[aa])", ";GM[1]", ""},
    {"lower-case name skipped, rest kept", "(;GM[1]b[aa][bb]SZ[9];B[cc]comment[x](;W[dd])(;W[ee]))",
     ";GM[1]SZ[9];B[cc](;W[dd])(;W[ee])", ""},
    {"variations share their parent", "(;GM[1];B[aa](;W[bb])(;W[cc]))",
     ";GM[1];B[aa](;W[bb])(;W[cc])", ""},
    {"nested variations", "(;GM[1](;B[aa](;W[bb];B[cc])(;W[dd]))(;B[ee]))",
     ";GM[1](;B[aa](;W[bb];B[cc])(;W[dd]))(;B[ee])", ""},
    {"extra opening parentheses", "((;GM[1];B[aa]))", ";GM[1];B[aa]", ""},
    {"outermost tree need not close", "(;GM[1];B[aa]", ";GM[1];B[aa]", ""},
    {"only the first game tree", "(;GM[1];B[aa])(;GM[1];W[bb])", ";GM[1];B[aa]", ""},
    {"junk after the game is not read", "(;GM[1]) ]]]((", ";GM[1]", ""},
    {"node ends at an unexpected character", "(;GM[1]SZ[9]5[x];B[aa])", ";GM[1]SZ[9]", ""},
    {"compressed point list", "(;GM[1]AB[aa:bc])",
     ";GM[1]AB[aa]AB[ba]AB[ab]AB[bb]AB[ac]AB[bc]", ""},
    {"compressed list with swapped corners", "(;GM[1]AW[bb:aa]B[cc])",
     ";GM[1]AW[aa]AW[ba]AW[ab]AW[bb]B[cc]", ""},
    {"compressed list among single points", "(;GM[1]AE[aa][cc:cd]TR[ab:ab])",
     ";GM[1]AE[aa]AE[cc]AE[cd]TR[ab]", ""},
    {"composed values are not point lists", "(;GM[1]LB[aa:bb]AR[aa:cc]B[aa:bb])",
     ";GM[1]LB[aa:bb]AR[aa:cc]B[aa:bb]", ""},
    {"no GM", "(;SZ[9])", ";SZ[9]", NO_GM_WARNING},
    {"GM of another game", "(;GM[2])", ";GM[2]",
     "SGF file might be for game other than go: 2\nTrying to load anyway.\n"},
    {"GM that overflows", "(;GM[99999999999])", ";GM[99999999999]",
     "SGF file might be for game other than go: 2147483647\nTrying to load anyway.\n"},

    {"empty file", "", nullptr, "Empty file?\n"},
    {"no game", "just some text ( without a node", nullptr, "Empty file?\n"},
    {"unterminated value", "(;GM[1]C[abc", nullptr, "expected: ]\n"},
    {"unterminated escape", "(;GM[1]C[abc\\", nullptr, "expected: ]\n"},
    {"NUL inside a value", with_nul(), nullptr, "expected: ]\n"},
    {"NUL before the game", nul_before_game(), nullptr, "Empty file?\n"},
    {"name without value", "(;GM[1]AB;B[aa])", nullptr, "expected: [\n"},
    {"variation without node", "(;GM[1](B[aa]))", nullptr, "expected: ;\n"},
    {"unclosed variation", "(;GM[1](;B[aa]", nullptr, "expected: )\n"},
    {"junk inside a variation", "(;GM[1](;B[aa] 5))", nullptr, "expected: )\n"},
    {"lower-case word without value", "(;GM[1](;B[aa] x))", nullptr, "expected: [\n"},
    {"error deep in the second variation", "(;GM[1](;B[aa])(;W[bb](;B[cc]C[x)))", nullptr,
     "expected: ]\n"},
};

void PrintTo(const ReaderCase &c, std::ostream *os)
{
  *os << c.title;
}

class ReaderTable : public testing::TestWithParam<ReaderCase> {
protected:
  void SetUp() override { reset_engine_state(); }
};

TEST_P(ReaderTable, ReadsOrFails)
{
  const ReaderCase &c = GetParam();
  std::string err;
  SGFNode *root = read_text(c.input, &err);
  EXPECT_EQ(err, c.err);
  if (!c.tree) {
    EXPECT_EQ(root, nullptr);
    return;
  }
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(describe(root), c.tree);
  EXPECT_TRUE(sgftest::links_consistent(root));
  EXPECT_EQ(root->parent, nullptr);
  EXPECT_EQ(root->next, nullptr);
  sgfFreeNode(root);
}

std::string case_name(const testing::TestParamInfo<ReaderCase> &info)
{
  std::string name;
  for (const char *s = info.param.title; *s; s++)
    name += std::isalnum((unsigned char)*s) ? *s : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Sgf, ReaderTable, testing::ValuesIn(reader_cases), case_name);

TEST_F(SgfReader, VariationsLinkToTheLastNodeOfTheSequence)
{
  SGFNode *root = read_text("(;GM[1];B[aa](;W[bb])(;W[cc]))");
  ASSERT_NE(root, nullptr);
  SGFNode *b = root->child;
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->child, nullptr);
  ASSERT_NE(b->child->next, nullptr);
  EXPECT_EQ(b->child->parent, b);
  EXPECT_EQ(b->child->next->parent, b);
  EXPECT_STREQ(b->child->props->value, "bb");
  EXPECT_EQ(b->child->next->next, nullptr);
  sgfFreeNode(root);
}

TEST_F(SgfReader, MissingFileGivesNullWithoutMessage)
{
  testing::internal::CaptureStderr();
  SGFNode *root = readsgffile("/nonexistent/quorvin/none.sgf");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(root, nullptr);
}

// A failed read leaves nothing behind: the next read works as usual.
TEST_F(SgfReader, RecoversAfterAnError)
{
  std::string err;
  EXPECT_EQ(read_text("(;GM[1](;B[aa](;W[bb]", &err), nullptr);
  EXPECT_EQ(err, "expected: )\n");
  SGFNode *root = read_text("(;GM[1];B[cc])", &err);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(err, "");
  EXPECT_EQ(describe(root), ";GM[1];B[cc]");
  sgfFreeNode(root);
}

TEST_F(SgfReader, LongValueKeepsItsFirst3999Characters)
{
  std::string text(5000, 'x');
  SGFNode *root = read_text("(;GM[1]C[" + text + "];B[aa])");
  ASSERT_NE(root, nullptr);
  char *comment;
  ASSERT_TRUE(sgfGetCharProperty(root, "C ", &comment));
  EXPECT_EQ(std::string(comment), std::string(3999, 'x'));
  ASSERT_NE(root->child, nullptr);
  sgfFreeNode(root);
}

// `levels` nested game trees: every node below the root has two
// variations, the first of which nests one level deeper.
std::string nested(int levels)
{
  std::string text = "(;GM[1]";
  for (int k = 2; k < levels; k++)
    text += "(;B[aa]";
  text += "(;B[aa])";
  for (int k = 2; k < levels; k++)
    text += "(;W[bb]))";
  return text + ")";
}

TEST_F(SgfReader, DeepNestingWithinTheLimitReadsAndWrites)
{
  SGFNode *root = read_text(nested(SGF_MAX_NESTING));
  ASSERT_NE(root, nullptr);
  int depth = 1;
  for (SGFNode *n = root->child; n; n = n->child)
    depth++;
  EXPECT_EQ(depth, SGF_MAX_NESTING);
  std::string text = sgftest::write_text(root);
  sgfFreeNode(root);

  root = read_text(text);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(sgftest::write_text(root), text);
  sgfFreeNode(root);
}

TEST_F(SgfReader, NestingBeyondTheLimitIsAnError)
{
  std::string err;
  EXPECT_EQ(read_text(nested(SGF_MAX_NESTING + 1), &err), nullptr);
  EXPECT_EQ(err, "variations nested deeper than " + std::to_string(SGF_MAX_NESTING)
                     + " levels\n");
  // Far deeper input ends the same way, without exhausting the stack.
  EXPECT_EQ(read_text(std::string(1000000, '(') + ";GM[1]" + std::string(1000000, '('), &err),
            nullptr);
}

// Only regular files are read: a directory, a pipe without a writer (which
// opening would wait for) and a device give null at once, without a
// message.
TEST_F(SgfReader, RefusesWhatIsNotARegularFile)
{
  sgftest::TempFile file("pipe");
  ASSERT_EQ(mkfifo(file.path(), 0600), 0);
  std::string directory = std::filesystem::path(file.path()).parent_path().string();
  for (const char *name : {directory.c_str(), file.path(), "/dev/null", "/dev/zero"}) {
    testing::internal::CaptureStderr();
    SGFNode *root = readsgffile(name);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
    EXPECT_EQ(root, nullptr) << name;
  }
}

// At most SGF_MAX_INPUT_BYTES are read: a game of exactly that length is
// read, one byte more is refused with a message naming the cap.
TEST_F(SgfReader, ReadsAtMostTheInputCap)
{
  // A game of `bytes` bytes with one long comment.
  auto game = [](long bytes) {
    std::string text(bytes, 'x');
    text.replace(0, 9, "(;GM[1]C[");
    text.replace(bytes - 2, 2, "])");
    return text;
  };
  std::string err;
  SGFNode *root = read_text(game(SGF_MAX_INPUT_BYTES), &err);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(err, "");
  sgfFreeNode(root);

  EXPECT_EQ(read_text(game(SGF_MAX_INPUT_BYTES + 1), &err), nullptr);
  EXPECT_EQ(err, "input longer than 16 MB\n");
  // Junk that never reaches a game ends there too.
  EXPECT_EQ(read_text(std::string(SGF_MAX_INPUT_BYTES + 1, '('), &err), nullptr);
  EXPECT_EQ(err, "input longer than 16 MB\n");
}

// "-" reads standard input and leaves it open for the command loop.
TEST_F(SgfReader, StandardInputStaysOpen)
{
  sgftest::TempFile file;
  file.write("(;GM[1];B[aa])\nboardsize 9\n");
  int saved = dup(0);
  ASSERT_GE(saved, 0);
  int fd = open(file.path(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(dup2(fd, 0), 0);
  close(fd);
  clearerr(stdin);

  SGFNode *root = readsgffile("-");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(describe(root), ";GM[1];B[aa]");
  char line[64] = "";
  EXPECT_NE(fgets(line, sizeof line, stdin), nullptr);
  sgfFreeNode(root);

  dup2(saved, 0);
  close(saved);
  clearerr(stdin);
}

}  // namespace
