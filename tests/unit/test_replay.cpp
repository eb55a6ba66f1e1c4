// Replays of SGF game records onto a Gameinfo and a Position: until texts,
// handicap, colour to move, ko points, and the refusal of what a board
// cannot hold.
#include <gtest/gtest.h>

#include <string>

#include "liberty.h"
#include "sgf_test_util.h"
#include "test_support.h"

namespace {

// A 9x9 game: B E5, W C5, B C6, W D6, B D5, W C4, B D7, then W G7.
const char *const game9 =
    "(;GM[1]SZ[9]KM[6.5];B[ee];W[ce];B[cd];W[dd];B[de];W[cf];B[dc];W[gc])";

struct Loaded {
  SGFNode *root = nullptr;
  Gameinfo game;
  int next = EMPTY;
  std::string err;

  ~Loaded() { sgfFreeNode(root); }
};

// Reads the text and replays it with the until text into a fresh game.
void replay(Loaded &l, const std::string &text, const char *until = nullptr)
{
  l.root = sgftest::read_text(text);
  ASSERT_NE(l.root, nullptr);
  gameinfo_clear(&l.game, 19);
  testing::internal::CaptureStderr();
  if (gameinfo_load_sgfheader(&l.game, l.root))
    l.next = gameinfo_play_sgftree(&l.game, l.root, until);
  l.err = testing::internal::GetCapturedStderr();
}

int at(const Gameinfo &g, const char *vertex)
{
  int i, j;
  EXPECT_TRUE(string_to_location(g.position.boardsize, vertex, &i, &j)) << vertex;
  return g.position.board[i][j];
}

class Replay : public testing::Test {
protected:
  void SetUp() override { reset_engine_state(); }
};

TEST_F(Replay, WholeGameLeavesThePositionInTheEngine)
{
  Loaded l;
  replay(l, game9);
  EXPECT_EQ(l.next, BLACK);
  EXPECT_EQ(l.game.move_number, 8);
  EXPECT_EQ(l.game.komi, 6.5f);
  EXPECT_EQ(at(l.game, "G7"), WHITE);
  EXPECT_EQ(at(l.game, "D7"), BLACK);
  EXPECT_EQ(board_size, 9);
  EXPECT_EQ(p[2][6], WHITE);
  EXPECT_EQ(last_moves_i[0], 2);
  EXPECT_EQ(last_moves_j[0], 6);
}

TEST_F(Replay, UntilMoveNumberCountsTheMoveWithoutPlayingIt)
{
  Loaded l;
  replay(l, game9, "5");
  EXPECT_EQ(l.next, BLACK);               // move 5 is Black's D5
  EXPECT_EQ(l.game.move_number, 5);
  EXPECT_EQ(at(l.game, "D6"), WHITE);     // move 4
  EXPECT_EQ(at(l.game, "D5"), EMPTY);

  Loaded first;
  replay(first, game9, "1");
  EXPECT_EQ(first.next, BLACK);
  EXPECT_EQ(first.game.move_number, 1);
  EXPECT_EQ(stones_on_board(BLACK | WHITE), 0);
}

TEST_F(Replay, UntilVertexStopsBeforeTheFirstMoveThere)
{
  // Black plays Q16 at move 3; White captures it and fills the point at
  // move 12.  The replay stops before the first one, in either case of the
  // letter.
  const char *game = "(;GM[1]SZ[19];B[aa];W[bb];B[pd];W[qd];B[cc];W[pc];B[dd];W[od]"
                     ";B[ee];W[pe];B[ff];W[pd])";
  for (const char *until : {"Q16", "q16"}) {
    Loaded l;
    replay(l, game, until);
    EXPECT_EQ(l.next, BLACK) << until;
    EXPECT_EQ(l.game.move_number, 3) << until;
    EXPECT_EQ(stones_on_board(BLACK | WHITE), 2) << until;
  }
  // A vertex that is not on the board, and other texts that are no vertex,
  // never match: the whole game is loaded.
  for (const char *until : {"Z1", "A0", "A20", "I5", "x", "0", "-3", "", "99999999999999999"}) {
    Loaded l;
    replay(l, game, until);
    EXPECT_EQ(l.game.move_number, 12) << until;
    EXPECT_EQ(l.next, BLACK) << until;
    EXPECT_EQ(at(l.game, "Q16"), WHITE) << until;
  }
}

TEST_F(Replay, UntilIsTracedUnderTheLoadDebugBit)
{
  debug = DEBUG_LOADSGF;
  Loaded l;
  replay(l, game9, "C6");
  EXPECT_NE(l.err.find("Loading until move at 3,2 (C6)\n"), std::string::npos) << l.err;
  EXPECT_NE(l.err.find("B [ee]\n"), std::string::npos) << l.err;
  Loaded n;
  replay(n, game9, "4");
  EXPECT_NE(n.err.find("Loading until move 4\n"), std::string::npos) << n.err;
}

TEST_F(Replay, HandicapWithoutSetupStonesIsPlacedBeforeTheFirstMove)
{
  Loaded l;
  replay(l, "(;GM[1]SZ[9]HA[2];W[ee];B[cc])", "1");
  EXPECT_EQ(l.next, WHITE);
  EXPECT_EQ(l.game.handicap, 2);
  EXPECT_EQ(at(l.game, "G7"), BLACK);
  EXPECT_EQ(at(l.game, "C3"), BLACK);
  EXPECT_EQ(stones_on_board(BLACK | WHITE), 2);

  // A handicap the board cannot hold places what fits, and HA says so.
  Loaded big;
  replay(big, "(;GM[1]SZ[9]HA[12];W[aa])");
  EXPECT_EQ(big.game.handicap, 9);
  int written = 0;
  EXPECT_TRUE(sgfGetIntProperty(big.root, "HA", &written));
  EXPECT_EQ(written, 9);
  EXPECT_EQ(stones_on_board(BLACK), 9);
}

TEST_F(Replay, HandicapWithSetupStonesUsesTheStones)
{
  Loaded l;
  replay(l, "(;GM[1]SZ[9]HA[2]AB[cc][gg];W[ee])");
  EXPECT_EQ(l.next, BLACK);
  EXPECT_EQ(at(l.game, "C7"), BLACK);
  EXPECT_EQ(at(l.game, "G3"), BLACK);
  EXPECT_EQ(at(l.game, "G7"), EMPTY);
}

TEST_F(Replay, HandicapIsPlacedOnceWhenPlComesFirst)
{
  Loaded l;
  replay(l, "(;GM[1]SZ[9]HA[2]PL[W];W[ee];B[dd])");
  EXPECT_EQ(l.next, WHITE);
  EXPECT_EQ(stones_on_board(BLACK), 3);
}

TEST_F(Replay, PlSetsTheColourToMove)
{
  for (const char *value : {"W", "w", "white", "2"}) {
    Loaded l;
    replay(l, std::string("(;GM[1]SZ[9]AB[cc]PL[") + value + "])");
    EXPECT_EQ(l.next, WHITE) << value;
  }
  Loaded b;
  replay(b, "(;GM[1]SZ[9]PL[B])");
  EXPECT_EQ(b.next, BLACK);
}

TEST_F(Replay, IlMarksTheKoPointOfThePosition)
{
  // Black has just taken the ko at C7; IL tells White may not retake.
  Loaded l;
  replay(l, "(;GM[1]SZ[9]AB[cb][bc][dc][cd]AW[bd][dd][ce]PL[W]IL[cc])");
  EXPECT_EQ(l.next, WHITE);
  EXPECT_EQ(l.game.position.ko_i, 2);
  EXPECT_EQ(l.game.position.ko_j, 2);
  EXPECT_EQ(board_ko_i, 2);
  EXPECT_FALSE(is_legal(2, 2, WHITE));
  // An IL point that is no ko (here: a suicide point) is no ko point.
  Loaded s;
  replay(s, "(;GM[1]SZ[9]AB[ba][ab]PL[W]IL[aa])");
  EXPECT_EQ(s.next, WHITE);
  EXPECT_EQ(s.game.position.ko_i, -1);
}

TEST_F(Replay, WhatTheBoardCannotHoldIsRefused)
{
  struct Case {
    const char *text;
    const char *message;
  };
  const Case cases[] = {
    {"(;SZ[22])", "Bad SGF property SZ[22]: board size not in 3 to 21\n"},
    {"(;SZ[99999999999])", "Bad SGF property SZ[99999999999]: board size not in 3 to 21\n"},
    {"(;SZ[9]AB[tt])", "Bad SGF property AB[tt]: not a point of the board\n"},
    {"(;SZ[9]AW[aj])", "Bad SGF property AW[aj]: not a point of the board\n"},
    {"(;SZ[9]AB[])", "Bad SGF property AB[]: not a point of the board\n"},
    {"(;SZ[9]AB[aa];AB[aa])", "Bad SGF property AB[aa]: point already occupied\n"},
    {"(;SZ[9];B[ee];W[ee])", "Bad SGF property W[ee]: point already occupied\n"},
    {"(;SZ[9];B[e])", "Bad SGF property B[e]: not a point of the board\n"},
    {"(;SZ[9]AB[ba][ab];W[aa])", "Bad SGF property W[aa]: illegal move\n"},
    {"(;SZ[9]AB[ee]IL[ee])", "Bad SGF property IL[ee]: point already occupied\n"},
    {"(;SZ[9]IL[ee])", "Bad SGF property IL[ee]: no stone beside the point\n"},
    // A stone set inside the opponent's stones, and the last stone of a
    // ring around an opponent's stone.
    {"(;SZ[9]AB[ba][ab][cb][bc]AW[bb])", "Bad SGF property AW[bb]: leaves a string without liberties\n"},
    {"(;SZ[9]AW[bb]AB[ba][ab][cb]AB[bc])", "Bad SGF property AB[bc]: leaves a string without liberties\n"},
    {"(;SZ[9]AW[aa]AB[ba]AB[ab])", "Bad SGF property AB[ab]: leaves a string without liberties\n"},
  };
  for (const Case &c : cases) {
    Loaded l;
    replay(l, c.text);
    EXPECT_EQ(l.next, EMPTY) << c.text;
    EXPECT_NE(l.err.find(c.message), std::string::npos) << c.text << "\n" << l.err;
  }
  // Suicide is a legal move of a file only where the rules allow it.
  allow_suicide = 1;
  Loaded l;
  replay(l, "(;SZ[9]AB[ba][ab];W[aa])");
  EXPECT_EQ(l.next, BLACK);
  EXPECT_EQ(at(l.game, "A9"), EMPTY);
}

TEST_F(Replay, PositionReplayRefusesAStringWithoutLiberties)
{
  SGFNode *root = sgftest::read_text("(;SZ[9]AB[ba][ab][cb][bc]AW[bb])");
  Position pos;
  quorvin_clear_position(&pos, 9);
  testing::internal::CaptureStderr();
  EXPECT_EQ(quorvin_play_sgfnode(&pos, root, BLACK), EMPTY);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("AW[bb]: leaves a string without liberties"), std::string::npos) << err;
  sgfFreeNode(root);
}

TEST_F(Replay, PositionReplayStopsAtItsUntilNumber)
{
  SGFNode *root = sgftest::read_text(game9);
  Position pos;
  quorvin_clear_position(&pos, 9);
  EXPECT_EQ(pos.ko_i, -1);
  EXPECT_EQ(pos.last_i[0], -1);
  EXPECT_EQ(pos.last_j[1], -1);

  int until = 3;
  SGFNode *curnode = nullptr;
  EXPECT_EQ(quorvin_play_sgftree(&pos, root, &until, &curnode), BLACK);
  EXPECT_EQ(curnode, root->child->child);
  EXPECT_EQ(pos.board[4][4], BLACK);
  EXPECT_EQ(pos.board[4][2], WHITE);
  EXPECT_EQ(pos.board[3][2], EMPTY);

  until = 0;
  EXPECT_EQ(quorvin_play_sgftree(&pos, root, &until, &curnode), BLACK);
  EXPECT_EQ(until, 8);
  EXPECT_EQ(pos.board[2][6], WHITE);
  sgfFreeNode(root);
}

// A KM no score could hold leaves the komi at its default; the limits
// themselves are taken (and the SGF library reads "nan" as 0).
TEST_F(Replay, KomiBeyondAnyScoreIsNotTaken)
{
  struct {
    const char *km;
    float komi;
  } cases[] = {{"6.5", 6.5f},     {"1000000", 1000000.0f}, {"-1000000", -1000000.0f},
               {"1000000.5", 5.5f}, {"1e12", 5.5f},         {"-1e30", 5.5f},
               {"1e39", 5.5f},      {"inf", 5.5f},          {"nan", 0.0f}};
  for (const auto &c : cases) {
    Gameinfo g;
    gameinfo_clear(&g, 19);
    SGFNode *root = sgftest::read_text(std::string("(;GM[1]KM[") + c.km + "])");
    EXPECT_TRUE(gameinfo_load_sgfheader(&g, root));
    EXPECT_EQ(g.komi, c.komi) << c.km;
    sgfFreeNode(root);
  }
}

TEST_F(Replay, GameinfoKeepsItsDefaultsAndPlaysMoves)
{
  Gameinfo g;
  gameinfo_clear(&g, 9);
  EXPECT_EQ(g.handicap, 0);
  EXPECT_EQ(g.komi, 5.5f);
  EXPECT_EQ(g.to_move, BLACK);
  EXPECT_EQ(g.computer_player, WHITE);
  EXPECT_EQ(g.moves.root, nullptr);

  SGFNode *root = sgftest::read_text("(;GM[1]HA[0])");
  EXPECT_TRUE(gameinfo_load_sgfheader(&g, root));
  EXPECT_EQ(g.position.boardsize, 19);
  EXPECT_EQ(g.handicap, 0);
  EXPECT_EQ(g.komi, 5.5f);
  sgfFreeNode(root);

  sgftreeCreateHeaderNode(&g.moves, 19, 5.5);
  gameinfo_play_move(&g, 3, 15, BLACK);
  EXPECT_EQ(g.move_number, 1);
  EXPECT_EQ(g.to_move, WHITE);
  EXPECT_EQ(g.position.board[3][15], BLACK);
  EXPECT_EQ(sgftest::describe(g.moves.root), ";SZ[19]KM[5.5];B[pd]");
  sgftree_free(&g.moves);
}

}  // namespace
