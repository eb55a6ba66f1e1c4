// is_self_atari answers the questions its neighbour test leaves open from
// the strings, without playing the move: on positions of random play, on
// every board size, its answer, the trial-move counter and the shadow are
// those of the move tried with the ko rule waived.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "board_internal.h"
#include "test_support.h"

namespace {

// The self-atari answer of the move actually tried.
int tried_answer(int i, int j, int color)
{
  if (!trymove_untraced(i, j, color))
    return 1;
  int answer = countlib(i, j) < 2;
  popgo();
  return answer;
}

// Every empty point for both colours: the answer, the counter and the
// shadow mark of the point agree with the trial.  Returns the number of
// questions the neighbour test left open (those that counted a trial).
int expect_answers_of_trials(const char *where)
{
  int open = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++) {
      if (p[i][j] != EMPTY)
        continue;
      for (int color : {BLACK, WHITE}) {
        std::memset(shadow, 0, sizeof shadow);
        int counter = get_trymove_counter();
        int expected = tried_answer(i, j, color);
        int tried_counter = get_trymove_counter() - counter;
        std::memset(shadow, 0, sizeof shadow);
        counter = get_trymove_counter();
        EXPECT_EQ(is_self_atari(i, j, color), expected)
            << where << ": " << vertex_name(i, j) << (color == BLACK ? " black" : " white");
        // The quick answers count nothing; the others count and mark the
        // shadow as the trial does.
        int counted = get_trymove_counter() - counter;
        EXPECT_TRUE(counted == 0 || counted == tried_counter) << where;
        if (counted) {
          EXPECT_TRUE(shadow[i][j]) << where;
          open++;
        }
      }
    }
  return open;
}

}  // namespace

TEST(SelfAtari, AnswersWithoutPlayingAsTheTrialDoesOnEverySize)
{
  int open = 0;
  for (int size : {5, 7, 9, 13, 19, 21})
    for (unsigned seed = 1; seed <= 4; seed++) {
      reset_engine_state(size);
      std::mt19937 rng(seed * 100 + size);
      int color = BLACK;
      // Random play reaches crowded positions with strings in atari,
      // captures next to merges and stones taken back and forth.
      for (int move = 0; move < 3 * size * size; move++) {
        int i = (int)(rng() % size);
        int j = (int)(rng() % size);
        if (p[i][j] != EMPTY || !is_legal(i, j, color))
          continue;
        play_move(i, j, color);
        color = OTHER_COLOR(color);
        if (move % 7 == 0)
          open += expect_answers_of_trials("random play");
      }
      open += expect_answers_of_trials("end of the game");
    }
  // The positions reach the questions answered from the strings.
  EXPECT_GT(open, 1000) << open;
}
