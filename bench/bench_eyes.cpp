// Eye analysis benchmark on 19x19 mid-game positions: seconds per position
// for making both colours' eye spaces (make_domains), for evaluating every
// space against the eye-shape graphs (compute_eyes), for the same with the
// eye-space reader on (--life), and for the dragon stage without owl that
// runs them with the half eyes.  The positions are seeded random play and
// moves 100, 150 and 200 of real games from Debian's goban-original-games
// when they are installed.  Prints the figures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "liberty.h"
#include "random.h"

namespace {

const char *const games[] = {"Hon-45-1.sgf", "Hon-51-1.sgf", "M-62-l01.sgf", "M-62-l05.sgf"};
const char *const game_moves[] = {"100", "150", "200"};

struct timings {
  std::vector<double> domains, evaluation, reader, dragons;
  std::vector<int> spaces;
};

// Evaluates every eye space of both arrays; returns how many there are.
int evaluate_all_spaces()
{
  int count = 0;
  for (int i = 0; i < board_size; i++)
    for (int j = 0; j < board_size; j++)
      for (int owner : {BLACK, WHITE}) {
        row_of_eye_data *eye = owner == BLACK ? black_eye : white_eye;
        int border = owner == BLACK ? BLACK_BORDER : WHITE_BORDER;
        if (eye[i][j].color != border || eye[i][j].origini != i || eye[i][j].originj != j)
          continue;
        int max, min, ai, aj, di, dj;
        compute_eyes(i, j, &max, &min, &ai, &aj, &di, &dj, eye, half_eye, 0, EMPTY);
        count++;
      }
  return count;
}

// Times the eye analysis of the position on the board.
void measure(timings &t)
{
  reset_engine();
  make_worms();
  auto start = std::chrono::steady_clock::now();
  make_domains(black_eye, white_eye, 0);
  t.domains.push_back(seconds_since(start));

  start = std::chrono::steady_clock::now();
  t.spaces.push_back(evaluate_all_spaces());
  t.evaluation.push_back(seconds_since(start));

  life = 1;
  life_eyesize = 10;
  start = std::chrono::steady_clock::now();
  evaluate_all_spaces();
  t.reader.push_back(seconds_since(start));
  life = 0;

  reset_engine();
  make_worms();
  start = std::chrono::steady_clock::now();
  make_dragons(BLACK, 1);
  t.dragons.push_back(seconds_since(start));
}

void report(const char *what, const timings &t)
{
  std::printf("%s: %zu positions, %d to %d eye spaces each\n", what, t.domains.size(),
              *std::min_element(t.spaces.begin(), t.spaces.end()),
              *std::max_element(t.spaces.begin(), t.spaces.end()));
  std::printf("  make_domains            median %.5f s, maximum %.5f s\n", median(t.domains),
              maximum(t.domains));
  std::printf("  evaluation (graphs)     median %.5f s, maximum %.5f s\n", median(t.evaluation),
              maximum(t.evaluation));
  std::printf("  evaluation (--life)     median %.5f s, maximum %.5f s\n", median(t.reader),
              maximum(t.reader));
  std::printf("  dragons without owl     median %.5f s, maximum %.5f s\n\n", median(t.dragons),
              maximum(t.dragons));
}

}  // namespace

int main()
{
  qv_srand(1);
  init_quorvin(16.0f);
  level = 10;

  timings random_play;
  for (unsigned seed : {3u, 5u, 7u, 11u, 13u, 17u})
    for (int moves : {80, 120, 160, 200}) {
      play_random_position(seed, 19, moves);
      measure(random_play);
    }
  report("19x19 random play, 80 to 200 moves", random_play);

  timings real_games;
  for (const char *g : games)
    for (const char *move : game_moves)
      if (load_game_position(std::string(game_dir) + g, move))
        measure(real_games);
  if (!real_games.domains.empty())
    report("19x19 game records, moves 100, 150, 200", real_games);
  else
    std::printf("no game records under %s\n", game_dir);
  return 0;
}
