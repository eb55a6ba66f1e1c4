/*
 * Prepares a repeatable position for a test and turns the engine's move reasons at a point into
 * text that can be compared. A test first calls setup_analysis, then runs the analysis it is
 * about, and then reads the outcome with reasons_at, which walks the global move and move_reasons
 * tables.
 */
#include "analysis_support.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "move_reasons.h"
#include "board_diagram.h"
#include "random.h"

void setup_analysis(const std::string &diagram)
{
  qv_srand(1);
  load_position(diagram);
}

namespace {

const char *kind_name(int type)
{
  static const char *names[] = {
    "?", "ATTACK", "DEFENSE", "ATTACK_THREAT", "DEFENSE_THREAT", "CONNECTION", "CUT",
    "ANTISUJI", "SEMEAI", "SEMEAI_THREAT", "NON_ATTACK", "NON_DEFENSE", "VITAL_EYE",
    "ATTACK_EITHER", "DEFEND_BOTH", "BLOCK_TERRITORY", "EXPAND_TERRITORY", "EXPAND_MOYO",
    "STRATEGICAL_ATTACK", "STRATEGICAL_DEFENSE", "OWL_ATTACK", "OWL_DEFENSE",
    "OWL_ATTACK_THREAT", "OWL_DEFENSE_THREAT", "OWL_PREVENT_THREAT", "OWL_UNCERTAIN_ATTACK",
    "OWL_UNCERTAIN_DEFENSE", "MY_ATARI_ATARI", "YOUR_ATARI_ATARI"};
  // The names are indexed by reason type, 1 to 28; the check keeps other values from reading
  // outside the table.
  return (type >= 1 && type <= 28) ? names[type] : "?";
}

}  // namespace

std::string reasons_at(const char *point)
{
  Vertex pt = vertex(point);
  std::string text;
  // A negative entry ends the list; testing the bound first keeps a full list from being read past
  // its end.
  for (int k = 0; k < MAX_REASONS && move[pt.i][pt.j].reason[k] >= 0; k++) {
    const move_reason &r = move_reasons[move[pt.i][pt.j].reason[k]];
    if (!text.empty())
      text += ' ';
    text += kind_name(r.type);
    int oi = -1, oj = -1;
    // The type decides which table r.what indexes: worms here, dragons in the next branch. Other
    // types, such as 16, print their name alone because oi stays -1.
    if (r.type <= 4 || r.type == 10 || r.type == 11) {
      oi = wormi[r.what];
      oj = wormj[r.what];
    }
    else if (r.type == 8 || r.type == 9 || (r.type >= 18 && r.type <= 26)) {
      oi = dragoni[r.what];
      oj = dragonj[r.what];
    }
    if (oi >= 0)
      text += std::string(" ") + location_to_string(oi, oj);
  }
  return text;
}

const char *const dame_column =
    ". . X . O . .\n"
    ". . X . O . .\n"
    ". . X . O . .\n"
    ". . X . O . .\n"
    ". . X . O . .\n"
    ". . X . O . .\n"
    ". . X . O . .\n";

const char *const crowded_strings_9 =
    ". O X . X O . . .\n"
    "O X . X O O X . .\n"
    ". O X X O X . X .\n"
    "X O O X . O X O .\n"
    ". X . O X X O . O\n"
    "O . X O . X O X .\n"
    ". X O X O . X O .\n"
    "X O . O X O . X O\n"
    ". X O . X . O . .\n";
