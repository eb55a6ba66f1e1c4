// PENDING VOCABULARY: declarations of the analysis that the pattern
// databases and the matcher use but whose units have not landed yet.
//
// Each group names the unit that will own it.  When that unit lands with
// its own declarations (in liberty.h or its own header), delete the group
// here; the compiler reports a redefined struct until that is done.  When
// this file is empty, delete it and its include in pattern_vocabulary.h.
#pragma once

#include "liberty.h"

// ---------------------------------------------------------------------------
// Combination attacks (combination.cpp)
// ---------------------------------------------------------------------------

int atari_atari_try_combination(int color, int ai, int aj, int bi, int bj);
