// The game clock and the automatic level, run on an invented wall clock.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "clock.h"
#include "liberty.h"
#include "test_support.h"

namespace {

double fake_now = 0.0;

double fake_clock()
{
  return fake_now;
}

class ClockTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    reset_engine_state(19);
    clock_reset();
    fake_now = 1000.0;
    clock_set_time_source(fake_clock);
  }

  void TearDown() override
  {
    clock_set_time_source(nullptr);
    clock_reset();
  }

  // Main time `main_time`, byo-yomi as given, the clock on.
  static void start(int main_time, int byo_time = 0, int byo_stones = 0)
  {
    clock_init(main_time, byo_time, byo_stones);
    clock_enable();
  }

  // `color` pushes `seconds` after the last push; returns what was printed.
  static std::string push(int color, double seconds)
  {
    fake_now += seconds;
    testing::internal::CaptureStderr();
    clock_push_button(color);
    return testing::internal::GetCapturedStderr();
  }

  // Pushes alternately from Black's first push on, `count` pushes in all,
  // each `seconds` after the last; the output is dropped.
  static void alternate(int count, double seconds)
  {
    testing::internal::CaptureStderr();
    for (int k = 0; k < count; k++) {
      fake_now += k == 0 ? 0.0 : seconds;
      clock_push_button(k % 2 ? WHITE : BLACK);
    }
    testing::internal::GetCapturedStderr();
  }

  static std::string adapt(int *lvl, int color)
  {
    testing::internal::CaptureStderr();
    clock_adapt_level(lvl, color);
    return testing::internal::GetCapturedStderr();
  }
};

// What fn(stream) writes on a stream.
template <class F>
std::string written(F fn)
{
  char *text = nullptr;
  size_t size = 0;
  FILE *f = open_memstream(&text, &size);
  fn(f);
  std::fclose(f);
  std::string out = text;
  std::free(text);
  return out;
}

std::string autolevel_report(int color)
{
  return written([color](FILE *f) { clock_report_autolevel(f, color); });
}

struct Push {
  int color;
  double seconds;               // since the last push
  const char *printed;
};

void run_pushes(const std::vector<Push> &pushes)
{
  for (const Push &p : pushes) {
    fake_now += p.seconds;
    testing::internal::CaptureStderr();
    clock_push_button(p.color);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), p.printed)
        << "push of " << (p.color == WHITE ? "White" : "Black") << " after " << p.seconds;
  }
}

TEST_F(ClockTest, OffClockChangesAndPrintsNothing)
{
  clock_init(600, 0, 0);
  EXPECT_EQ(push(BLACK, 0), "");
  EXPECT_EQ(push(WHITE, 30), "");
  EXPECT_EQ(push(WHITE, 30), "");
  testing::internal::CaptureStderr();
  clock_print(BLACK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ClockTest, FirstPushStartsTheClockAndLaterPushesCharge)
{
  start(600);
  run_pushes({
    {BLACK, 0, ""},
    {WHITE, 0, "clock: White  10min 0.00sec \n"},
    {BLACK, 25, "clock: Black   9min 35.00sec \n"},
    {WHITE, 61.5, "clock: White   8min 58.50sec \n"},
    {BLACK, 5, "clock: Black   9min 30.00sec \n"},
  });
  EXPECT_DOUBLE_EQ(clock_get_timer(BLACK), 30.0);
  // White is to move: its running time counts.
  fake_now += 4;
  EXPECT_DOUBLE_EQ(clock_get_timer(WHITE), 65.5);
  EXPECT_DOUBLE_EQ(clock_get_time_left(WHITE), 534.5);
}

TEST_F(ClockTest, WhiteFirstStartsAHandicapGame)
{
  start(600);
  run_pushes({
    {WHITE, 0, ""},
    {BLACK, 10, "clock: Black   9min 50.00sec \n"},
    {WHITE, 20, "clock: White   9min 40.00sec \n"},
  });
}

TEST_F(ClockTest, PushByTheWrongColourIsReportedAndIgnored)
{
  start(600);
  run_pushes({
    {BLACK, 0, ""},
    {WHITE, 10, "clock: White   9min 50.00sec \n"},
    {BLACK, 10, "clock: Black   9min 50.00sec \n"},
    {BLACK, 10, "clock: double push.\n"},
  });
  EXPECT_DOUBLE_EQ(clock_get_timer(BLACK), 10.0);
  EXPECT_DOUBLE_EQ(clock_get_timer(WHITE), 20.0);   // to move: 10 used, 10 running
  EXPECT_EQ(push(WHITE, 0), "clock: White   9min 40.00sec \n");
}

TEST_F(ClockTest, DoublePushAfterMoveTenIsReportedNotFatal)
{
  start(3600);
  alternate(14, 2);             // pushes 0 to 13, White last
  EXPECT_EQ(push(WHITE, 2), "clock: double push.\n");
  EXPECT_EQ(push(BLACK, 0), "clock: Black  59min 46.00sec \n");
}

TEST_F(ClockTest, ThePushRecordGrowsWithTheGame)
{
  start(3600);
  alternate(1200, 1);           // pushes 0 to 1199
  EXPECT_DOUBLE_EQ(clock_get_timer(WHITE), 600.0);
  EXPECT_DOUBLE_EQ(clock_get_timer(BLACK), 599.0);
  EXPECT_EQ(push(BLACK, 1), "clock: Black  50min 0.00sec \n");
}

TEST_F(ClockTest, ByoyomiPeriodsRenewWhenPlayedInTimeAndRunOut)
{
  start(10, 30, 2);
  run_pushes({
    {BLACK, 0, ""},
    {WHITE, 0, "clock: White   0min 10.00sec \n"},
    // Black's main time runs out: the move opens a period of two stones.
    {BLACK, 15, "clock: Black byoyomi  0min 15.00sec for 2 stones.\n\n"},
    {WHITE, 0, "clock: White   0min 10.00sec \n"},
    {BLACK, 10, "clock: Black byoyomi  0min 5.00sec for 1 stones.\n\n"},
    {WHITE, 0, "clock: White   0min 10.00sec \n"},
    // Both stones played within the period: a new one begins.
    {BLACK, 4, "clock: Black byoyomi  0min 30.00sec for 2 stones.\n\n"},
    {WHITE, 0, "clock: White   0min 10.00sec \n"},
    {BLACK, 31, "clock: Black TIME OUT! \n"},
  });
  EXPECT_TRUE(clock_is_byoyomi(BLACK));
  EXPECT_TRUE(clock_is_time_over(BLACK));
  EXPECT_FALSE(clock_is_time_over(WHITE));
}

// The command line sets the clock one option at a time, on top of the hour
// main sets first: --clock sets the main time, --byo-time and --byo-period
// one part of the byo-yomi each, --autolevel keeps all three.  Each option
// turns the clock on.
void apply_options(const std::vector<std::pair<const char *, int>> &options)
{
  clock_init(3600, 0, 0);
  clock_init_autolevel(2, 10);
  for (const auto &[name, value] : options) {
    std::string option = name;
    if (option == "--clock")
      clock_init(value, -1, -1);
    else if (option == "--byo-time")
      clock_init(-1, value, -1);
    else if (option == "--byo-period")
      clock_init(-1, -1, value);
    else
      clock_init(-1, -1, -1);
    clock_enable();
    if (option == "--autolevel")
      clock_enable_autolevel();
  }
}

TEST_F(ClockTest, EachClockOptionSetsItsPartAndKeepsTheOthers)
{
  apply_options({{"--clock", 1}, {"--byo-time", 30}, {"--byo-period", 5}, {"--autolevel", 0}});
  run_pushes({
    {BLACK, 0, ""},
    {WHITE, 0, "clock: White   0min 1.00sec \n"},
    {BLACK, 2, "clock: Black byoyomi  0min 28.00sec for 5 stones.\n\n"},
    {WHITE, 3, "clock: White byoyomi  0min 27.00sec for 5 stones.\n\n"},
  });
  EXPECT_NE(autolevel_report(WHITE), "");   // the automatic level is on

  // A period of one second runs out.
  apply_options({{"--byo-time", 1}, {"--clock", 1}});
  run_pushes({
    {BLACK, 0, ""},
    {WHITE, 0, "clock: White   0min 1.00sec \n"},
    {BLACK, 2, "clock: Black TIME OUT! \n"},
  });

  // A main time of 0 (or a word, read as 0) keeps the hour.
  apply_options({{"--clock", 0}});
  run_pushes({
    {BLACK, 0, ""},
    {WHITE, 5, "clock: White  59min 55.00sec \n"},
  });
}

TEST_F(ClockTest, TimevalPrintWritesMinutesAndSeconds)
{
  EXPECT_EQ(written([](FILE *f) {
              timeval_print(f, 125.5);
              timeval_print(f, 0.0);
            }),
            "  2min 5.50sec   0min 0.00sec ");
}

// A 19x19 game with an hour each and 2 seconds a push.
class AutolevelTest : public ClockTest {
protected:
  void SetUp() override
  {
    ClockTest::SetUp();
    start(3600);
    clock_init_autolevel(2, 10);
    clock_enable_autolevel();
  }
};

TEST_F(AutolevelTest, NinePushesOnlyRecordTheLevel)
{
  alternate(10, 2);             // pushes 0 to 9
  int lvl = 7;
  EXPECT_EQ(adapt(&lvl, BLACK), "");
  EXPECT_EQ(lvl, 7);
}

TEST_F(AutolevelTest, TimeContractSetsTheLevelFromPushTen)
{
  alternate(10, 2);
  int lvl = 7;
  adapt(&lvl, BLACK);
  fake_now += 2;
  testing::internal::CaptureStderr();
  clock_push_button(BLACK);     // push 10
  testing::internal::GetCapturedStderr();
  movenum = 10;
  EXPECT_EQ(adapt(&lvl, WHITE),
            "\n*** time contract:\n"
            "  85 moves must be played in 2690.00sec\n"
            "time/move: prediction=0.00+/-3.00sec --> expected=31.65\n"
            "level  7.4 at move 10\n");
  EXPECT_EQ(lvl, 7);
}

TEST_F(AutolevelTest, HurryLimitDropsToLevelOne)
{
  clock_init(300, 0, 0);
  alternate(11, 0);             // pushes 0 to 10, White to move
  fake_now += 295;              // White's clock runs down to 5 seconds
  int lvl = 10;
  EXPECT_EQ(adapt(&lvl, WHITE), "*** hurry limit reached:\n");
  EXPECT_EQ(lvl, 1);
}

TEST_F(AutolevelTest, KeepAheadComparesTheTimeLeft)
{
  struct Case {
    double black_seconds;       // Black's tenth push
    const char *tail;
  };
  // White, to move, has 195 seconds left, below the safe limit of 300.
  const Case cases[] = {
    {1, "deltamax: 79sec, delta=-400sec => behind\nlevel  6.6 at move 10\n"},
    {546, "deltamax: 24.5sec, delta=145sec => ahead\nlevel  7.4 at move 10\n"},
    {400, "deltamax: 39.1sec, delta=-1sec => equal\nlevel  7.0 at move 10\n"},
  };
  for (const Case &c : cases) {
    clock_init(600, 0, 0);
    alternate(10, 1);           // pushes 0 to 9: White 5 seconds, Black 4
    int lvl = 7;
    adapt(&lvl, BLACK);
    push(BLACK, c.black_seconds);
    fake_now += 400;
    movenum = 10;
    std::string out = adapt(&lvl, WHITE);
    EXPECT_NE(out.find("*** time contract:\n"), std::string::npos) << out;
    std::string tail = std::string("*** safe limit reached: trying to keep ahead\n") + c.tail;
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  }
}

TEST_F(AutolevelTest, TheLevelItSetsIsClamped)
{
  clock_init_autolevel(35, 40);
  alternate(11, 2);
  int lvl = 10;
  movenum = 10;
  std::string out = adapt(&lvl, WHITE);
  const std::string tail = "level 35.0 at move 10\n";
  ASSERT_GE(out.size(), tail.size());
  EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
  EXPECT_EQ(lvl, MAX_LEVEL);
}

TEST_F(AutolevelTest, AMoveForTheColourNotToMoveKeepsTheLevel)
{
  alternate(13, 2);             // pushes 0 to 12, White to move
  int lvl = 6;
  EXPECT_EQ(adapt(&lvl, BLACK), "");
  EXPECT_EQ(lvl, 6);
}

TEST_F(AutolevelTest, ReportListsTheEngineColoursMoves)
{
  int lvl = 10;
  testing::internal::CaptureStderr();
  for (int k = 0; k < 14; k++) {
    if (k % 2 == 1)             // White to move: the engine asks for its level
      clock_adapt_level(&lvl, WHITE);
    if (k > 0)
      fake_now += 2;
    clock_push_button(k % 2 ? WHITE : BLACK);
  }
  testing::internal::GetCapturedStderr();

  EXPECT_EQ(autolevel_report(WHITE),
            "#\n#  level  prediction   expected  time/move\n"
            "#-----------------------------------------\n"
            "10.00   0.00   0.00   2.00\n"
            "10.00   0.00  31.65   2.00\n"
            "10.00   2.00  32.00   2.00\n");
}

TEST_F(ClockTest, ReportNeedsTheAutomaticLevel)
{
  start(600);
  alternate(20, 1);
  EXPECT_EQ(autolevel_report(WHITE), "");
}

}  // namespace
