// The shape miner's command line.
//
//   shapemine mine [--games DIR] [--out DIR] [--top N] [--wide-top N]
//       lists the local shapes around professional moves by kind of move
//       (summary.txt and candidates-*.txt in the output directory);
//   shapemine fixtures [--games DIR] [--stats FILE] [--fixtures FILE] [--every N]
//                      [--moves FIRST-LAST] [--low FILE]
//       matches the waiting general move-pattern table on the professional
//       positions (of the moves FIRST to LAST of each record, all by
//       default): per-record counts, and one fixture position per record;
//       with --antisuji FILE also the counts of the antisuji marks and the
//       positions where they were played (--patterns SOURCE, --examples N);
//       with --low FILE the records whose move stood on the first or second
//       line, their matches and plays there against those higher up.
//
// Only the records whose names start with "Hon", "hon", "M" or "Nih" are
// read; the Tengen records are never opened.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "candidates.h"
#include "liberty.h"
#include "pattern_fixtures.h"

namespace {

int usage()
{
  std::fprintf(stderr,
               "usage: shapemine mine [--games DIR] [--out DIR] [--top N] [--wide-top N]\n"
               "       shapemine fixtures [--games DIR] [--stats FILE] [--fixtures FILE] "
               "[--every N]\n"
               "           [--moves FIRST-LAST] [--low FILE]\n"
               "           [--antisuji FILE] [--patterns SOURCE] [--examples N]\n");
  return 2;
}

}  // namespace

int main(int argc, char **argv)
{
  if (argc < 2)
    return usage();
  std::string mode = argv[1];
  shapemine::MineOptions mine;
  shapemine::FixtureOptions fixtures;
  for (int k = 2; k < argc; k++) {
    std::string arg = argv[k];
    if (k + 1 >= argc)
      return usage();
    std::string value = argv[++k];
    if (arg == "--games")
      mine.games_dir = fixtures.games_dir = value;
    else if (arg == "--out")
      mine.out_dir = value;
    else if (arg == "--top")
      mine.near_top = std::atoi(value.c_str());
    else if (arg == "--wide-top")
      mine.wide_top = std::atoi(value.c_str());
    else if (arg == "--stats")
      fixtures.stats_path = value;
    else if (arg == "--fixtures")
      fixtures.fixtures_path = value;
    else if (arg == "--low")
      fixtures.low_path = value;
    else if (arg == "--antisuji")
      fixtures.antisuji_path = value;
    else if (arg == "--patterns")
      fixtures.pattern_source = value;
    else if (arg == "--examples")
      fixtures.antisuji_examples = std::max(0, std::atoi(value.c_str()));
    else if (arg == "--every")
      fixtures.every = std::max(1, std::atoi(value.c_str()));
    else if (arg == "--moves") {
      if (std::sscanf(value.c_str(), "%d-%d", &fixtures.first_move, &fixtures.last_move) != 2)
        return usage();
    }
    else
      return usage();
  }
  init_quorvin(16);
  if (mode == "mine")
    return shapemine::run_mining(mine);
  if (mode == "fixtures")
    return shapemine::run_fixtures(fixtures);
  return usage();
}
