// The game clock and the automatic level.  The clock counts pushes: the
// first push starts it, and pushes then alternate colours, so an odd push
// number means White pushed last.  The automatic level predicts the time of
// the coming moves from the last pushes and moves the level up or down so
// the engine's moves fit the time it has left.
#include "clock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "io.h"
#include "qv_utils.h"

namespace {

// The clock record.  Owned by this file; set up by main and option parsing,
// pressed by the engine interface, read by the move generator.
struct quorvin_clock {
  int clock_on = 0;             // the clock runs
  int ready = 0;                // a main time has been set
  double main_time = 0.0;       // seconds of main time per colour
  double byoyomi_time = 0.0;    // seconds of one byo-yomi period
  int byoyomi_stones = 0;       // moves to play in one period
  double timer[3] = {};         // main time used, by colour
  double btimer[3] = {};        // time used in the current period, by colour
  int byoyomi[3] = {};          // 0 outside byo-yomi, else the push that began the period
  int dead[3] = {};             // the colour ran out of time
  int moveno = -1;              // number of the last push, -1 before the first
  std::vector<double> date;     // wall-clock time of each push, by push number
  int autolevel_on = 0;         // the automatic level is on
  double min_level = 0.0;       // lowest level it sets
  double level = 0.0;           // the level it keeps
  std::vector<double> levels;   // level used for each push, by push number
  std::vector<double> expected; // time per move the contract expected, by push number
  double max_level = 0.0;       // highest level it sets
  double error = 0.0;           // running size of the prediction error
};

quorvin_clock clk;

// Weights of the five push intervals in the time prediction, oldest first.
const double coef[5] = {1.0 / 15, 2.0 / 15, 3.0 / 15, 4.0 / 15, 5.0 / 15};
const char *const pname[3] = {"     ", "White", "Black"};

double wall_clock()
{
  return qv_gettimeofday();
}

double (*time_source)() = wall_clock;

// The per-push tables hold push number n (and everything before it).
void make_room(int n)
{
  size_t need = (size_t)n + 1;
  if (clk.date.size() < need) {
    size_t size = std::max(need, 2 * clk.date.size());
    clk.date.resize(size, 0.0);
    clk.levels.resize(size, 0.0);
    clk.expected.resize(size, 0.0);
  }
}

// The colour whose push comes next.
int color_to_push()
{
  return clk.moveno % 2 ? BLACK : WHITE;
}

bool is_player_color(int color)
{
  return color == WHITE || color == BLACK;
}

// Byo-yomi bookkeeping after `color` pushed, having used dt seconds.
void clock_byoyomi_update(int color, double dt)
{
  ASSERT1(clk.moveno > 0, -1, -1);
  if (clk.byoyomi[color])
    clk.btimer[color] += dt;
  else if (clk.timer[color] >= clk.main_time) {
    clk.byoyomi[color] = clk.moveno;
    clk.btimer[color] = dt;
  }

  if (clock_is_byoyomi(color) && clk.btimer[color] > clk.byoyomi_time)
    clk.dead[color] = 1;
  else if (clk.byoyomi[color] && !clk.dead[color]
           && clk.moveno - clk.byoyomi[color] >= 2 * clk.byoyomi_stones) {
    // Every stone of the period is played in time: a new period begins.
    clk.byoyomi[color] = clk.moveno;
    clk.btimer[color] = 0.0;
  }
}

}  // namespace

// ---------------------------------------------------------------------------
// Setting up
// ---------------------------------------------------------------------------

void clock_init(int time, int byo_time, int byo_stones)
{
  if (time > 0) {
    clk.main_time = time;
    clk.ready = 1;
  }
  if (byo_time >= 0)
    clk.byoyomi_time = byo_time;
  if (byo_stones >= 0)
    clk.byoyomi_stones = byo_stones;
  clk.moveno = -1;
  for (int color = 0; color < 3; color++) {
    clk.timer[color] = 0.0;
    clk.btimer[color] = 0.0;
    clk.byoyomi[color] = 0;
    clk.dead[color] = 0;
  }
}

void clock_enable()
{
  ASSERT1(clk.ready, -1, -1);
  clk.clock_on = 1;
}

void clock_init_autolevel(int min, int max)
{
  clk.min_level = min;
  clk.max_level = max;
}

void clock_enable_autolevel()
{
  ASSERT1(clk.clock_on, -1, -1);
  clk.autolevel_on = 1;
}

// ---------------------------------------------------------------------------
// Pressing and showing the clock
// ---------------------------------------------------------------------------

void clock_push_button(int color)
{
  if (!clk.clock_on)
    return;
  ASSERT1(clk.ready, -1, -1);
  double now = time_source();

  if (clk.moveno == -1) {
    // The first push starts the clock; White first means a handicap game.
    make_room(1);
    clk.moveno = 0;
    clk.date[0] = now;
    if (color == WHITE) {
      clk.date[1] = now;
      clk.moveno = 1;
    }
    return;
  }

  // The turn is checked before the prediction, which needs the right colour.
  if (color != color_to_push()) {
    std::fprintf(stderr, "clock: double push.\n");
    return;
  }
  double est = estimate_time_by_move(color, clk.moveno);

  clk.moveno++;
  make_room(clk.moveno + 1);
  clk.date[clk.moveno] = now;
  double dt = now - clk.date[clk.moveno - 1];
  clk.timer[color] += dt;

  if (clk.moveno <= 11)
    clk.error = 3.0;
  else
    clk.error = (clk.error + 2 * std::fabs(dt - est)) / 3;

  clock_byoyomi_update(color, dt);
  clock_print(color);
}

void clock_unpush_button(int color)
{
  if (!clk.clock_on)
    return;
  ASSERT1(color == ((clk.moveno)%2? 1 : 2 ), -1, -1);
  if (clk.moveno > 0) {
    double dt = clk.date[clk.moveno] - clk.date[clk.moveno - 1];
    clk.moveno--;
    clk.timer[color] -= dt;
    if (clk.timer[color] < clk.main_time) {
      clk.byoyomi[color] = 0;
      clk.btimer[color] = 0.0;
    }
    if (clk.byoyomi[color])
      clk.btimer[color] -= dt;
    clock_print(color);
  }
  else if (clk.moveno == 0)
    clock_init(-1, -1, -1);
}

void timeval_print(FILE *outfile, double seconds)
{
  int minutes = (int)seconds / 60;
  std::fprintf(outfile, "%3dmin %.2fsec ", minutes, seconds - 60.0 * minutes);
}

void clock_print(int color)
{
  if (!clk.clock_on || !is_player_color(color))
    return;
  std::fprintf(stderr, "clock: ");
  std::fprintf(stderr, "%s ", pname[color]);
  if (clock_is_time_over(color))
    std::fprintf(stderr, "TIME OUT! ");
  else if (clock_is_byoyomi(color)) {
    int stones;
    double left = clock_get_btime_left(color, &stones);
    std::fprintf(stderr, "byoyomi");
    timeval_print(stderr, left);
    std::fprintf(stderr, "for %d stones.\n", stones);
  }
  else
    timeval_print(stderr, clock_get_time_left(color));
  std::fprintf(stderr, "\n");
}

// ---------------------------------------------------------------------------
// Queries
// ---------------------------------------------------------------------------

double clock_get_timer(int color)
{
  ASSERT1(clk.clock_on && clk.ready, -1, -1);
  double used = clk.timer[color];
  if (clk.moveno >= 0 && color == color_to_push())
    used += time_source() - clk.date[clk.moveno];
  return used;
}

double clock_get_time_left(int color)
{
  return clk.main_time - clock_get_timer(color);
}

int clock_is_byoyomi(int color)
{
  return clock_get_time_left(color) < 0;
}

double clock_get_btimer(int color)
{
  ASSERT1(clk.clock_on && clk.ready, -1, -1);
  double used = clk.btimer[color];
  if (clk.byoyomi[color] && clk.moveno >= 0 && color == color_to_push())
    used += time_source() - clk.date[clk.moveno];
  return used;
}

double clock_get_btime_left(int color, int *stones)
{
  double left = clk.byoyomi_time - clock_get_btimer(color);
  if (stones)
    *stones = clk.byoyomi_stones - (clk.moveno - clk.byoyomi[color]) / 2;
  return left;
}

int clock_is_time_over(int color)
{
  return clock_is_byoyomi(color) && clock_get_btime_left(color, nullptr) <= 0;
}

// ---------------------------------------------------------------------------
// Automatic level
// ---------------------------------------------------------------------------

double estimate_time_by_move(int color, int move)
{
  if (move <= 10)
    return 0.0;
  ASSERT1(((move)%2? 1 : 2 ) == (1+2-(color)), -1, -1);
  double estimate = 0.0;
  for (int k = 0; k < 5; k++)
    estimate += coef[k] * (clk.date[move - 9 + k] - clk.date[move - 10 + k]);
  return estimate;
}

void respect_time_contract(int color)
{
  std::fprintf(stderr, "\n*** time contract:\n");
  double predicted = estimate_time_by_move(color, clk.moveno);
  // The colour's share of the pushes left until half the points are played,
  // and its time left with a quarter of the main time kept in reserve.
  double moves_left = (board_size * board_size / 2 - clk.moveno) * 0.5;
  double available = clock_get_time_left(color) - 0.25 * clk.main_time;
  double expected = available / moves_left;
  make_room(clk.moveno + 1);
  clk.expected[clk.moveno + 1] = expected;

  std::fprintf(stderr, "%4.0f moves ", moves_left);
  std::fprintf(stderr, "must be played in %.2fsec\n", available);
  std::fprintf(stderr, "time/move: prediction=%.2f", predicted);
  std::fprintf(stderr, "+/-%.2fsec --> ", clk.error);
  std::fprintf(stderr, "expected=%.2f\n", expected);

  if (clk.level > 5.0 && predicted - clk.error > expected)
    clk.level -= 0.4;
  if (expected > predicted + clk.error)
    clk.level += 0.4;
}

void keep_ahead(int color)
{
  std::fprintf(stderr, "*** safe limit reached: trying to keep ahead\n");
  double own = clock_get_time_left(color);
  double other = clock_get_time_left(OTHER_COLOR(color));
  double delta = own - other;
  double deltamax = std::max(10.0, 0.1 * (own + other));
  std::fprintf(stderr, "deltamax: %gsec, delta=%gsec => ", deltamax, delta);
  if (delta > deltamax) {
    std::fprintf(stderr, "ahead\n");
    clk.level += 0.4;
  }
  else if (delta < -deltamax) {
    std::fprintf(stderr, "behind\n");
    clk.level -= 0.4;
  }
  else
    std::fprintf(stderr, "equal\n");
}

void clock_adapt_level(int *p_level, int color)
{
  if (clk.moveno <= 9 || !clk.autolevel_on) {
    clk.level = *p_level;
    make_room(clk.moveno + 1);
    clk.levels[clk.moveno + 1] = clk.level;
    return;
  }
  // The prediction is made for the colour to move; a move asked for the
  // other colour (the engine moving twice) leaves the level as it is.
  if (color != color_to_push())
    return;

  double hurry_limit = std::max(10.0, 0.02 * clk.main_time);
  if (clock_get_time_left(color) < hurry_limit) {
    std::fprintf(stderr, "*** hurry limit reached:\n");
    clk.level = 1.0;
    *p_level = clamp_level(1);
    return;
  }

  if (clk.moveno < board_size * board_size / 2)
    respect_time_contract(color);

  double safe_limit = std::max(300.0, 0.2 * clk.main_time);
  if (clock_get_time_left(color) < safe_limit)
    keep_ahead(color);

  if (clk.level > clk.max_level)
    clk.level = clk.max_level;
  if (clk.level < clk.min_level)
    clk.level = clk.min_level;
  make_room(clk.moveno + 1);
  clk.levels[clk.moveno + 1] = clk.level;
  *p_level = clamp_level((int)clk.level);
  std::fprintf(stderr, "level %4.1f at move %d\n", clk.level, movenum);
}

void clock_report_autolevel(FILE *stream, int color)
{
  if (!clk.autolevel_on || !is_player_color(color))
    return;
  FILE *out = stream;
  if (!out) {
    out = std::fopen("autolevel.dat", "w");
    if (!out)
      return;
  }
  std::fprintf(out, "#\n#  level  prediction   expected  time/move\n");
  std::fprintf(out, "#-----------------------------------------\n");
  for (int k = (color == WHITE ? 8 : 9); k < clk.moveno; k += 2)
    std::fprintf(out, "%5.2f  %5.2f  %5.2f  %5.2f\n", clk.levels[k + 1],
                 estimate_time_by_move(color, k), clk.expected[k + 1],
                 clk.date[k + 1] - clk.date[k]);
  if (!stream)
    std::fclose(out);
}

// ---------------------------------------------------------------------------
// Test support
// ---------------------------------------------------------------------------

void clock_set_time_source(double (*now)())
{
  time_source = now ? now : wall_clock;
}

void clock_reset()
{
  clk = quorvin_clock();
}
