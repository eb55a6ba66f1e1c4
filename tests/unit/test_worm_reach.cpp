// The reaches of attackable strings: a trial move outside a string's reach
// keeps its answers, one inside does not; and the steps that ask only the
// strings a trial move reaches find what asking every string finds.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "analysis_support.h"
#include "cache.h"
#include "influence_internal.h"
#include "liberty.h"
#include "move_reasons.h"

namespace {

// A board crowded with single stones in checkerboard colours and an empty
// point wherever i + 2j is a multiple of 5, so that every stone inside
// touches one empty point; edge stones left without a liberty are dropped.
std::string crowded_atari_board(int size)
{
  auto stone = [size](int i, int j) {
    if (i < 0 || j < 0 || i >= size || j >= size || (i + 2 * j) % 5 == 0)
      return '.';
    return (i + j) % 2 ? 'X' : 'O';
  };
  auto has_liberty = [&](int i, int j) {
    const int di[4] = {1, 0, -1, 0};
    const int dj[4] = {0, -1, 0, 1};
    for (int k = 0; k < 4; k++) {
      int ai = i + di[k];
      int aj = j + dj[k];
      if (ai >= 0 && aj >= 0 && ai < size && aj < size && stone(ai, aj) == '.')
        return true;
    }
    return false;
  };
  std::string diagram;
  for (int i = 0; i < size; i++) {
    for (int j = 0; j < size; j++) {
      char c = stone(i, j);
      if (c != '.' && !has_liberty(i, j))
        c = '.';
      diagram += c;
      diagram += j + 1 < size ? ' ' : '\n';
    }
  }
  return diagram;
}

// Every worm record's tactical fields and every point's move reasons after
// make_worms and the search for extra attack and defence points.
std::string tactical_summary(int color)
{
  make_worms();
  find_more_attack_and_defense_moves(color);
  std::string text;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      const worm_data &w = worm[i][j];
      std::string point = location_to_string(i, j);
      text += point + ": " + std::to_string(w.attack_code) + " " + std::to_string(w.attacki)
              + "," + std::to_string(w.attackj) + " " + std::to_string(w.defend_code) + " "
              + std::to_string(w.defendi) + "," + std::to_string(w.defendj) + " ["
              + reasons_at(point.c_str()) + "]\n";
    }
  return text;
}

// The same analysis with every string asked after every trial move: the
// reading-trace variation counter turns the reaches off.
std::string tactical_summary_asking_every_string(const std::string &diagram, int color)
{
  setup_analysis(diagram);
  count_variations = 1;
  std::string text = tactical_summary(color);
  count_variations = 0;
  return text;
}

struct summary_case {
  const char *name;
  std::string diagram;
  int color;
};

TEST(WormReach, AskingOnlyTheReachedStringsFindsTheSamePointsAndReasons)
{
  const summary_case cases[] = {
    {"crowded atari board", crowded_atari_board(11), BLACK},
    {"crowded strings", crowded_strings_9, WHITE},
  };
  for (const summary_case &c : cases) {
    std::string every = tactical_summary_asking_every_string(c.diagram, c.color);
    setup_analysis(c.diagram);
    EXPECT_EQ(tactical_summary(c.color), every) << c.name << " for " << c.color;
  }
}

// D16 in atari at its liberty E16 on an empty 19x19 board, defended by
// extending there; its readings run down the diagonal towards the centre.
void set_up_stone_in_atari()
{
  setup_analysis(empty_diagram(19));
  const char *const white[3] = {"D17", "C16", "D15"};
  for (const char *point : white) {
    Vertex v = vertex(point);
    add_stone(v.i, v.j, WHITE);
  }
  Vertex d16 = vertex("D16");
  add_stone(d16.i, d16.j, BLACK);
}

struct trial_case {
  const char *move;
  bool raised_depth;  // the trial move is read one level deeper, as the steps read it
  bool kept;
};

TEST(WormReach, AFarTrialMoveKeepsTheAnswersANearOneDoesNot)
{
  const trial_case cases[] = {
    {"T1", true, true},     // far away
    {"F16", true, false},   // next to the liberty
    {"E16", true, false},   // on the liberty
    {"H12", true, false},   // on the diagonal the readings follow
    {"T1", false, false},   // far away, but read under other depths
  };
  for (const trial_case &c : cases) {
    set_up_stone_in_atari();
    make_worms();
    Vertex d16 = vertex("D16");
    ASSERT_EQ(worm[d16.i][d16.j].attack_code, WIN);
    ASSERT_EQ(worm[d16.i][d16.j].defend_code, WIN);
    Vertex m = vertex(c.move);
    if (c.raised_depth)
      increase_depth_values();
    ASSERT_TRUE(trymove(m.i, m.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
    EXPECT_EQ(keeps_reading_answer(FIND_DEFENSE, d16.i, d16.j), c.kept) << c.move;
    EXPECT_EQ(keeps_reading_answer(ATTACK, d16.i, d16.j), c.kept) << c.move;
    popgo();
    if (c.raised_depth)
      decrease_depth_values();
  }
}

// D16 under D17 on an empty board: two stones of three liberties that
// cannot be captured.
void set_up_safe_stones()
{
  setup_analysis(empty_diagram(19));
  Vertex d17 = vertex("D17");
  add_stone(d17.i, d17.j, WHITE);
  Vertex d16 = vertex("D16");
  add_stone(d16.i, d16.j, BLACK);
}

struct safe_case {
  const char *stone;
  const char *move;
  int known;  // known_attack_answer after the move, -1 unknown
};

TEST(WormReach, ASafeStringKeepsItsAttackAnswerOnlyAfterAFarMove)
{
  const safe_case cases[] = {
    {"D16", "T1", 0},    // far away
    {"D16", "E16", -1},  // on a liberty
    {"D16", "F16", -1},  // next to a liberty
    {"D17", "T1", 0},    // the other stone, far away
  };
  for (const safe_case &c : cases) {
    set_up_safe_stones();
    make_worms();
    Vertex s = vertex(c.stone);
    ASSERT_EQ(worm[s.i][s.j].attack_code, 0);
    Vertex m = vertex(c.move);
    increase_depth_values();
    ASSERT_TRUE(trymove(m.i, m.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
    EXPECT_EQ(known_attack_answer(s.i, s.j), c.known) << c.stone << " after " << c.move;
    if (c.known >= 0) {
      EXPECT_EQ(attack(s.i, s.j, NULL, NULL), c.known) << c.stone << " after " << c.move;
    }
    popgo();
    decrease_depth_values();
  }
}

// The crowded 9x9 strings in two opposite corners of a 19x19 board, so
// that a trial move in one corner lies outside the reaches of the other.
std::string crowded_corners_19()
{
  std::string rows[9];
  int row = 0;
  for (const char *c = crowded_strings_9; *c; c++) {
    if (*c == '\n')
      row++;
    else if (*c != ' ')
      rows[row] += *c;
  }
  std::string diagram;
  for (int i = 0; i < 19; i++)
    for (int j = 0; j < 19; j++) {
      char c = '.';
      if (i < 9 && j < 9)
        c = rows[i][j];
      else if (i >= 10 && j >= 10)
        c = rows[i - 10][j - 10];
      diagram += c;
      diagram += j < 18 ? ' ' : '\n';
    }
  return diagram;
}

// The influence after each trial move, every value of the record.
std::string move_influences(const std::string &diagram, bool every_string_read)
{
  setup_analysis(diagram);
  count_variations = every_string_read ? 1 : 0;
  make_worms();
  compute_initial_influence(BLACK, 0);
  std::string text;
  for (int i = 0; i < board_size; i += 4)
    for (int j = 0; j < board_size; j += 4) {
      if (p[i][j] != EMPTY || !compute_move_influence(i, j, BLACK, nullptr))
        continue;
      text.append(location_to_string(i, j)).append(":");
      for (int a = 0; a < board_size; a++)
        for (int b = 0; b < board_size; b++) {
          char values[80];
          std::snprintf(values, sizeof values, " %g/%g/%g/%g", move_influence.white_influence[a][b],
                        move_influence.black_influence[a][b],
                        move_influence.white_permeability[a][b],
                        move_influence.black_permeability[a][b]);
          text.append(values);
        }
      text.append("\n");
    }
  count_variations = 0;
  return text;
}

TEST(WormReach, MoveInfluenceIsTheSameWhenTheKeptAttacksAreReadAgain)
{
  std::string diagram = crowded_corners_19();
  EXPECT_EQ(move_influences(diagram, false), move_influences(diagram, true));
}

// An attack read after one trial move in the empty corner answers after
// another there, which also changes nothing inside the reach drawn on the
// first trial board; a trial move on a liberty of the string does not.
TEST(WormReach, ATrialAnswerHoldsOnABoardThatAgreesOnItsReach)
{
  setup_analysis(crowded_corners_19());
  make_worms();
  const Vertex first = vertex("A1");
  const Vertex second = vertex("B1");
  int checked = 0;
  for (int i = 0; i < 9; i++)
    for (int j = 0; j < 9; j++) {
      if (p[i][j] == EMPTY || worm[i][j].origini != i || worm[i][j].originj != j
          || countlib(i, j) > 4)
        continue;
      increase_depth_values();
      ASSERT_TRUE(trymove(first.i, first.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
      bool unknown = known_attack_answer(i, j) < 0;
      int code = attack(i, j, NULL, NULL);
      bool complete = last_read_was_complete();
      note_attack_reading(i, j, code);
      popgo();
      if (unknown && complete) {
        checked++;
        ASSERT_TRUE(trymove(second.i, second.j, WHITE, "test", -1, -1, EMPTY, -1, -1));
        EXPECT_EQ(known_attack_answer(i, j), code) << location_to_string(i, j);
        EXPECT_EQ(attack(i, j, NULL, NULL), code) << location_to_string(i, j);
        popgo();
        int li, lj;
        findlib(i, j, 1, &li, &lj);
        if (trymove(li, lj, WHITE, "test", -1, -1, EMPTY, -1, -1)) {
          if (p[i][j] != EMPTY) {
            EXPECT_EQ(known_attack_answer(i, j), -1) << location_to_string(i, j);
          }
          popgo();
        }
      }
      decrease_depth_values();
    }
  // Strings whose attack the worm table's position keeps no reach for.
  EXPECT_GT(checked, 0);
}

TEST(WormReach, AnswersAreNotKeptOnceThePositionChanges)
{
  set_up_stone_in_atari();
  make_worms();
  Vertex d16 = vertex("D16");
  Vertex t1 = vertex("T1");
  play_move(t1.i, t1.j, WHITE);
  EXPECT_FALSE(keeps_reading_answer(FIND_DEFENSE, d16.i, d16.j));
}

}  // namespace
