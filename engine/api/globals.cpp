// The engine's configuration globals and their start values.  Option
// parsing writes them before the engine starts; see quorvin.h.
#include "quorvin.h"

// Plain storage with constant start values, shared across the engine and changed during a run too:
// the decide tools, for instance, silence debug and verbose for a while and restart
// count_variations between readings.
int level = 10;
int verbose = 0;
int debug = 0;
int quiet = 0;
int hashflags = 801;    // find_defense, attack, owl_attack, owl_defend
int fusekidb = 1;
int josekidb = 1;
int life = 0;
int life_eyesize = 0;
int chinese_rules = 0;
int allow_suicide = 0;
int capture_all_dead = 0;
int play_out_aftermath = 0;

int showstack = 0;
int showstatistics = 0;
int showtime = 0;
int showscore = 0;
int printworms = 0;
int printmoyo = 0;
int printboard = 0;
int allpats = 0;
int profile_patterns = 0;

int urgent = 0;
int disable_threat_computation = 0;
int disable_endgame_patterns = 0;
int doing_scoring = 0;

// Zero switches counting off: count_trial_move adds only to a nonzero value, so a caller that
// wants a count starts it at 1.
int count_variations = 0;
// While this is null, trymove, tryko and popgo record no trace.
SGFTree *sgf_dumptree = nullptr;

float game_komi = 0.0;
int protocol_on_stdout = 0;

float score = 0.0;
float lower_bound = 0.0;
float upper_bound = 0.0;

int mandated_depth = -1;
int mandated_backfill_depth = -1;
int mandated_backfill2_depth = -1;
int mandated_superstring_depth = -1;
int mandated_fourlib_depth = -1;
int mandated_ko_depth = -1;
int mandated_branch_depth = -1;
int mandated_aa_depth = -1;
int mandated_owl_distrust_depth = -1;
int mandated_owl_branch_depth = -1;
int mandated_owl_reading_depth = -1;
int mandated_owl_node_limit = -1;

// Gives the nearest bound for a level out of range; the caller must store the result, as level
// itself is not touched.
int clamp_level(int new_level)
{
  if (new_level < MIN_LEVEL)
    return MIN_LEVEL;
  if (new_level > MAX_LEVEL)
    return MAX_LEVEL;
  return new_level;
}
