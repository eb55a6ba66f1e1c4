// The owl: life-and-death questions about whole dragons.
#pragma once

#include "analysis.h"

// ---------------------------------------------------------------------------
// Owl queries for move generation (until the owl reader is built,
// interim.cpp answers them by tactical reading).  Each must be asked with
// an empty move stack and leaves the board unchanged.
// ---------------------------------------------------------------------------

void owl_reasons(int color);
int owl_does_defend(int ti, int tj, int m, int n);
int owl_confirm_safety(int ti, int tj, int m, int n, int *di, int *dj);
int owl_does_attack(int ti, int tj, int m, int n);
int owl_connection_defends(int ti, int tj, int ai, int aj, int bi, int bj);
// Whether the stone at (i, j) is lively in the owl reading in progress:
// the eye spaces of that reading cannot take it.
int owl_lively(int i, int j);

// ---------------------------------------------------------------------------
// Owl node counter: owl reading nodes since the last reset.  Until the owl
// reader is built, owl_interim.cpp keeps a counter that nothing raises.
// ---------------------------------------------------------------------------

void reset_owl_node_counter();
int get_owl_node_counter();
