// The engine's tables and codes, one header per subsystem: the board and
// its move stack, the trace printer and assertions, tactical reading, the
// strategic analysis, the owl and move generation.  Units include the
// subsystem headers they use; this umbrella is for code that uses them all.
#pragma once

#include "analysis.h"
#include "board.h"
#include "eye_spaces.h"
#include "io.h"
#include "movegen.h"
#include "owl.h"
#include "reading.h"
