// Link stubs for the vocabulary that the waiting databases of this folder
// name but that is not built yet: the combination attack, the owl threat
// test and the hand-written helpers of the general move patterns.  They let the compiled tables link into the tests and the
// shape miner, which read the records and match their shapes but never run
// these functions.  Each stub is a weak symbol, so the real function
// replaces it as soon as its unit is linked; called before that, a stub
// stops the program with the name of what is missing.  Delete each stub
// when its function lands, and this file with the last one.
#include <cstdio>
#include <cstdlib>

#include "pattern_vocabulary.h"

namespace {

[[noreturn]] void missing(const char *name)
{
  std::fprintf(stderr, "%s is not built yet: a waiting pattern function called it\n", name);
  std::abort();
}

}  // namespace

// Combination attacks.
__attribute__((weak)) int atari_atari_try_combination(int, int, int, int, int)
{
  missing("atari_atari_try_combination");
}

// Helpers called from generated functions (patterns/helpers.cpp).
__attribute__((weak)) int owl_threatens_attack(int, int, int, int)
{
  missing("owl_threatens_attack");
}
__attribute__((weak)) int backfill_helper(int, int, int, int, int, int)
{
  missing("backfill_helper");
}
__attribute__((weak)) void threaten_to_save_helper(int, int, int, int)
{
  missing("threaten_to_save_helper");
}
__attribute__((weak)) void threaten_to_capture_helper(int, int, int, int)
{
  missing("threaten_to_capture_helper");
}
__attribute__((weak)) void defend_against_atari_helper(int, int, int, int)
{
  missing("defend_against_atari_helper");
}

// Helpers named in records (patterns/helpers.cpp).
__attribute__((weak)) int jump_out_helper(struct pattern *, int, int, int, int)
{
  missing("jump_out_helper");
}
__attribute__((weak)) int jump_out_far_helper(struct pattern *, int, int, int, int)
{
  missing("jump_out_far_helper");
}
__attribute__((weak)) int high_handicap_helper(struct pattern *, int, int, int, int)
{
  missing("high_handicap_helper");
}
__attribute__((weak)) int reinforce_helper(struct pattern *, int, int, int, int)
{
  missing("reinforce_helper");
}
__attribute__((weak)) int throw_in_atari_helper(struct pattern *, int, int, int, int)
{
  missing("throw_in_atari_helper");
}
__attribute__((weak)) int edge_double_sente_helper(struct pattern *, int, int, int, int)
{
  missing("edge_double_sente_helper");
}
