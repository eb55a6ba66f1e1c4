// The engine's SGF output: the game record written to a stream and the
// reading-trace tree that trial moves and reader results append to.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "liberty.h"
#include "sgf_test_util.h"
#include "board_diagram.h"
#include "test_support.h"

namespace {

class SgfRecord : public testing::Test {
protected:
  void SetUp() override { reset_engine_state(9); }
  // A test that stops at a failed assertion leaves its record open, which the next test would
  // inherit. Closing when nothing is open only returns false.
  void TearDown() override { sgffile_close_file(); }
  sgftest::TempFile file{"record.sgf"};
};

// The seed is fixed because it appears in the game name of the expected headers. The other fields
// keep what gameinfo_clear sets, such as the komi of 5.5 seen below.
Gameinfo game_of_size(int size)
{
  Gameinfo g;
  gameinfo_clear(&g, size);
  g.seed = 42;
  return g;
}

TEST_F(SgfRecord, HeaderMovesCommentsAndStatusMarksAreRecorded)
{
  ASSERT_TRUE(sgffile_open_file(file.path()));
  Gameinfo g = game_of_size(9);
  g.komi = 6.5;
  EXPECT_TRUE(sgffile_write_gameinfo(&g, "ascii"));
  sgffile_put_stone(2, 6, BLACK);
  // The last argument is the value of the move. With 0 no comment is written; the 12 below becomes
  // a comment in front of the W node, so it belongs to the position before the move.
  sgffile_move_made(4, 4, BLACK, 0);
  sgffile_move_made(-1, -1, WHITE, 12);
  sgffile_write_comment("a]b\\c");
  // DEAD is marked "X" and CRITICAL "!", while ALIVE leaves no mark. Row 4 and column 5 give "fe".
  sgffile_dragon_status(4, 4, DEAD);
  sgffile_dragon_status(4, 5, CRITICAL);
  sgffile_dragon_status(4, 6, ALIVE);
  EXPECT_TRUE(sgffile_close_file());
  EXPECT_FALSE(sgffile_write_error());
  EXPECT_EQ(file.read(),
            "(;GM[1]FF[4]RU[Japanese]SZ[9]\n"
            "PW[Quorvin 0.1 (level 10) ascii]PB[Unknown]HA[0]KM[6.5]"
            "GN[Quorvin 0.1 ascii Random Seed 42] \n"
            "AB[gc]\n;B[ee]\n\nC[Value of move: 12]\n;W[tt]\n"
            "C[a\\]b\\\\c]LB[ee:X]\nLB[fe:!]\n)\n");
  // The record is already closed, so a second call finds nothing to close and returns false.
  EXPECT_FALSE(sgffile_close_file());
}

TEST_F(SgfRecord, CandidateValuesLabelTheNodeBeforeTheMoveOnce)
{
  ASSERT_TRUE(sgffile_open_file(file.path()));
  Gameinfo g = game_of_size(9);
  EXPECT_TRUE(sgffile_write_gameinfo(&g, "ascii"));
  // The array is global engine state, so values left by other code would turn into extra labels.
  std::memset(potential_moves, 0, sizeof potential_moves);
  // Labels follow the rows of the board, so row 2 (gc:3) comes before row 4 (ee:24), whatever the
  // order of assignment.
  potential_moves[4][4] = 24;
  potential_moves[2][6] = 3;
  // The labels go out ahead of the B node. The test does not touch the array before the next move,
  // so showing them once is the recorder's own doing.
  sgffile_move_made(4, 4, BLACK, 0);
  // The next move had no generation of its own: no labels.
  sgffile_move_made(2, 2, WHITE, 0);
  EXPECT_TRUE(sgffile_close_file());
  EXPECT_EQ(file.read(),
            "(;GM[1]FF[4]RU[Japanese]SZ[9]\n"
            "PW[Quorvin 0.1 (level 10) ascii]PB[Unknown]HA[0]KM[5.5]"
            "GN[Quorvin 0.1 ascii Random Seed 42] \n"
            "\nLB[gc:3][ee:24]\n;B[ee]\n\n;W[cc]\n)\n");
}

TEST_F(SgfRecord, PlayersRulesAndA21x21PassAreRecorded)
{
  ASSERT_TRUE(sgffile_open_file(file.path()));
  Gameinfo g = game_of_size(21);
  // With 0 neither colour is singled out, and both names are the engine's.
  g.computer_player = 0;
  chinese_rules = 1;
  // On this size "tt" is a real point, so the pass has to be written as an empty value.
  board_size = 21;
  sgffile_write_gameinfo(&g, "solo");
  sgffile_move_made(-1, -1, BLACK, 0);
  sgffile_close_file();
  // The flag is global, so it is set back once the record no longer needs it.
  chinese_rules = 0;
  std::string text = file.read();
  EXPECT_NE(text.find("RU[Chinese]SZ[21]"), std::string::npos) << text;
  EXPECT_NE(text.find("PW[Quorvin 0.1 (level 10) solo]PB[Quorvin 0.1 (level 10) solo]"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\n;B[]\n"), std::string::npos) << text;
}

TEST_F(SgfRecord, NothingIsWrittenWithoutAGame)
{
  // No record open: every writer does nothing.
  EXPECT_FALSE(sgffile_flush_file());
  EXPECT_FALSE(sgffile_write_line("x"));
  Gameinfo g = game_of_size(9);
  EXPECT_FALSE(sgffile_write_gameinfo(&g, "ascii"));
  // A record without a header stays empty.
  ASSERT_TRUE(sgffile_open_file(file.path()));
  // The file is open but has no header, so neither this move nor its value is written. Closing
  // then leaves out the final bracket too, and the file is empty.
  sgffile_move_made(4, 4, BLACK, 3);
  sgffile_put_stone(1, 1, WHITE);
  EXPECT_FALSE(sgffile_write_comment("c"));
  EXPECT_TRUE(sgffile_close_file());
  EXPECT_EQ(file.read(), "");
}

TEST_F(SgfRecord, PositionIsRecordedAsSetupStones)
{
  // B4 is empty with black stones on all four sides, so White has no liberty there. This is the
  // "bb" expected under IL.
  load_position("X X . . .\n"
                "X . X . .\n"
                ". X . . .\n"
                ". . . . .\n"
                ". . . . O\n");
  ASSERT_TRUE(sgffile_open_file(file.path()));
  Gameinfo g = game_of_size(5);
  sgffile_write_gameinfo(&g, "load and print");
  std::string head_end = "Random Seed 42] \n";
  sgffile_printboard(WHITE);
  sgffile_printboard(EMPTY);
  sgffile_close_file();
  std::string text = file.read();
  // Everything up to the end of the game name is cut off, so the comparison covers the two
  // positions only.
  text = text.substr(text.find(head_end) + head_end.size());
  // White may not play B4, a suicide point; without a colour to move the
  // position ends after the stones.
  EXPECT_EQ(text, "AW[ee]\nAB[aa][ba][ab][cb][bc]\nPL[W]\nIL[bb]\n"
                  "AW[ee]\nAB[aa][ba][ab][cb][bc]\n)\n");
}

TEST_F(SgfRecord, WriteErrorsAreReported)
{
  if (!std::fopen("/dev/full", "w"))
    GTEST_SKIP() << "no /dev/full";
  ASSERT_TRUE(sgffile_open_file("/dev/full"));
  Gameinfo g = game_of_size(9);
  sgffile_write_gameinfo(&g, "ascii");
  // Closing returns true although the text could not be stored. The failure has to be asked for
  // separately, after the close.
  EXPECT_TRUE(sgffile_close_file());
  EXPECT_TRUE(sgffile_write_error());
  // A new record starts without the old error.
  ASSERT_TRUE(sgffile_open_file(file.path()));
  EXPECT_FALSE(sgffile_write_error());
}

TEST_F(SgfRecord, StandardOutputStaysOpen)
{
  testing::internal::CaptureStdout();
  ASSERT_TRUE(sgffile_open_file("-"));
  Gameinfo g = game_of_size(9);
  sgffile_write_gameinfo(&g, "gmp");
  EXPECT_TRUE(sgffile_close_file());
  // This text can only appear if closing the record left stdout open.
  std::printf("after\n");
  std::fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(out.ends_with("Random Seed 42] \n)\nafter\n")) << out;
}

TEST_F(SgfRecord, RecordboardAddsHandicapStonesToTheNode)
{
  Position pos;
  quorvin_clear_position(&pos, 9);
  SGFNode *root = sgfNewNode();
  // The result is the number of stones placed. They go to the given node and no record needs to be
  // open: (2, 6) is "gc" and (6, 2) is "cg".
  EXPECT_EQ(quorvin_sethand(&pos, 2, root), 2);
  EXPECT_EQ(sgftest::describe(root), ";AB[gc]AB[cg]");
  sgfFreeNode(root);
}

// ---------------------------------------------------------------------------
// The reading trace
// ---------------------------------------------------------------------------

class SgfTrace : public testing::Test {
protected:
  void SetUp() override { reset_engine_state(19); }
  void TearDown() override
  {
    // Trial moves are popped while the tree is still open, since popgo also moves its last node
    // back. Only then is the global pointer cleared and the tree freed, so it never points at
    // freed nodes.
    while (stackp > 0)
      popgo();
    sgf_dumptree = nullptr;
    count_variations = 0;
    sgftree_free(&tree);
  }
  SGFTree tree{nullptr, nullptr};
};

std::string comment_of(SGFNode *node)
{
  // The lookup needs the blank-padded name. A node without a comment gives an empty string.
  char *text = nullptr;
  return sgfGetCharProperty(node, "C ", &text) ? text : "";
}

std::string hash_text()
{
  char buf[32];
  // This is the hash of the current board, so it has to be taken while the traced move is still in
  // place.
  std::snprintf(buf, sizeof buf, "%lx", (unsigned long)hashdata.hashval);
  return buf;
}

TEST_F(SgfTrace, StartsWithHeaderAndStones)
{
  add_stone(3, 3, BLACK);
  add_stone(15, 15, WHITE);
  begin_sgftreedump(&tree);
  // The stones sit on a child of the header node, and the trace goes on from that child.
  EXPECT_EQ(sgftest::describe(tree.root), ";SZ[19]KM[0.0];AW[pp]AB[dd]");
  EXPECT_EQ(tree.lastnode, tree.root->child);
  EXPECT_EQ(sgf_dumptree, &tree);
}

TEST_F(SgfTrace, TrialMovesAndPopsFollowTheStack)
{
  begin_sgftreedump(&tree);
  SGFNode *setup = tree.lastnode;
  // Each move that is played takes the current number and raises it: attack1 gets 1, defend1 2 and
  // defend2 3, which leaves 4. Popping does not lower it.
  count_variations = 1;
  // The second point is the string being read: row 15 and column 3 on 19 lines is D4. A pair of -1
  // leaves out the "at" part, as in the next move.
  ASSERT_TRUE(trymove(16, 2, BLACK, "attack1", 15, 3, EMPTY, -1, -1));
  EXPECT_EQ(comment_of(tree.lastnode), "attack1 at D4 (variation 1, hash " + hash_text() + ")");
  EXPECT_EQ(count_variations, 2);
  ASSERT_TRUE(trymove(15, 2, WHITE, "defend1", -1, -1, BLACK, 3, 3));
  EXPECT_EQ(comment_of(tree.lastnode),
            "defend1 (variation 2, hash " + hash_text() + ", komaster black:D16)");
  popgo();
  // A second answer to the first move is a second variation.
  ASSERT_TRUE(trymove(17, 2, WHITE, "defend2", -1, -1, EMPTY, -1, -1));
  EXPECT_EQ(count_variations, 4);
  popgo();
  popgo();
  EXPECT_EQ(tree.lastnode, setup);
  SGFNode *attack = setup->child;
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->next, nullptr);
  ASSERT_NE(attack->child, nullptr);
  ASSERT_NE(attack->child->next, nullptr);
  EXPECT_EQ(sgftest::describe(attack->child), ";W[cp]C[" + comment_of(attack->child) + "]");
  // The move has been popped and its hash is no longer on the board, so only the 22 characters
  // before the hash are compared.
  EXPECT_EQ(comment_of(attack->child->next).substr(0, 22), "defend2 (variation 3, ");
  EXPECT_TRUE(sgftest::links_consistent(tree.root));
}

// The extension that the readers need not play while nothing traces them
// is played, and traced, while a trace tree is open.
TEST_F(SgfTrace, CountedExtensionIsPlayedWhileTraced)
{
  add_stone(3, 3, BLACK);
  begin_sgftreedump(&tree);
  int komaster, kom_i, kom_j, conditional;
  // A result of 1 means that the move is on the board and must be popped; 2, further down, means
  // it was only counted and the board is unchanged.
  ASSERT_EQ(komaster_trymove_or_count_extension(3, 4, BLACK, "extend", 3, 3, EMPTY, -1, -1,
                                                &komaster, &kom_i, &kom_j, &conditional, 0,
                                                4),
            1);
  EXPECT_EQ(p[3][4], BLACK);
  EXPECT_EQ(comment_of(tree.lastnode).substr(0, 16), "extend at D16 (v");
  popgo();
  sgf_dumptree = nullptr;
  EXPECT_EQ(komaster_trymove_or_count_extension(3, 4, BLACK, "extend", 3, 3, EMPTY, -1, -1,
                                                &komaster, &kom_i, &kom_j, &conditional, 0,
                                                4),
            2);
  EXPECT_EQ(p[3][4], EMPTY);
}

TEST_F(SgfTrace, KoCaptureGetsTwoTenukiNodesFirst)
{
  // Black takes the ko at C7; White's retake needs a threat first.
  load_position(". . . . . . . . .\n"
                ". . X . . . . . .\n"
                ". X O X . . . . .\n"
                ". O . O . . . . .\n"
                ". . O . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n"
                ". . . . . . . . .\n");
  begin_sgftreedump(&tree);
  ASSERT_TRUE(trymove(3, 2, BLACK, "take", -1, -1, EMPTY, -1, -1));
  SGFNode *before = tree.lastnode;
  // An ordinary trial move may not retake the ko at once, which is why tryko is needed.
  ASSERT_FALSE(trymove(2, 2, WHITE, "retake", -1, -1, EMPTY, -1, -1));
  ASSERT_TRUE(tryko(2, 2, WHITE, nullptr, EMPTY, -1, -1));
  SGFNode *threat = before->child;
  ASSERT_NE(threat, nullptr);
  EXPECT_EQ(sgftest::describe(threat),
            ";W[]C[tenuki (ko threat)];B[]C[tenuki (answers ko threat)];W[cc]C[tryko: ??? "
            "(variation 0, " + hash_text() + ")]");
  popgo();
  // One popgo goes back over all three nodes, not just the capture.
  EXPECT_EQ(tree.lastnode, before);
}

TEST_F(SgfTrace, ReaderResultsBecomeComments)
{
  begin_sgftreedump(&tree);
  // The arguments are the reader's name, the string, the move, the result and an optional note. A
  // result of 0 leaves the move out, and a pair of -1 reads PASS.
  sgf_trace("attack", 15, 3, 16, 2, WIN, nullptr);
  sgf_trace("find_defense", 15, 3, -1, -1, KO_A, "pass");
  sgf_trace("attack", 15, 3, 0, 0, 0, nullptr);
  // Column 8 is J because the letters skip I. The pair (-1, 5) is neither a point nor a pass, so
  // it is shown as raw numbers.
  sgf_trace("owl_attack", 0, 8, -1, 5, KO_B, nullptr);
  EXPECT_EQ(sgftest::describe(tree.lastnode),
            ";C[attack D4: WIN C3]C[find_defense D4: KO_A PASS (pass)]C[attack D4: 0]"
            "C[owl_attack J19: KO_B [-1,5]]");
}

TEST_F(SgfTrace, EndWritesTheTree)
{
  sgftest::TempFile out("trace.sgf");
  begin_sgftreedump(&tree);
  ASSERT_TRUE(trymove(3, 3, BLACK, "m", -1, -1, EMPTY, -1, -1));
  popgo();
  // Ending writes the file and clears the global pointer but keeps the nodes, which are still
  // compared below and freed in TearDown.
  EXPECT_TRUE(end_sgftreedump(out.path()));
  EXPECT_EQ(sgf_dumptree, nullptr);
  SGFNode *back = sgftest::read_text(out.read());
  ASSERT_NE(back, nullptr);
  // The writer adds GM[1], which the tree lacks. It goes right after the first semicolon, hence
  // the cut of one character.
  EXPECT_EQ(sgftest::describe(back), ";GM[1]" + sgftest::describe(tree.root).substr(1));
  sgfFreeNode(back);
}

TEST_F(SgfTrace, SecondTraceIsAnAssertion)
{
  begin_sgftreedump(&tree);
  SGFTree other{nullptr, nullptr};
  // The pattern is the asserted expression with NULL expanded, so its brackets and star are
  // escaped. The failure happens in a child process, and the first trace stays usable for
  // TearDown.
  EXPECT_DEATH(begin_sgftreedump(&other), "sgf_dumptree == \\(\\(void \\*\\)0\\)");
}

}  // namespace
