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
// Whether capturing the string at (i, j) would give the surrounding stones
// a living group (1) or not (0).
int owl_substantial(int i, int j);
// Whether the stone at (i, j) is lively in the owl reading in progress:
// the eye spaces of that reading cannot take it.
int owl_lively(int i, int j);

// ---------------------------------------------------------------------------
// Owl node counter: owl reading nodes since the last reset, and the
// hotspots of the stored owl answers.  Until the owl reader is built,
// owl_interim.cpp keeps a counter that nothing raises and no answers.
// ---------------------------------------------------------------------------

void reset_owl_node_counter();
int get_owl_node_counter();
// The share of the owl's reading effort near each point (all 0 while no
// owl reading runs: the stand-in records none).
void owl_hotspots(float values[MAX_BOARD][MAX_BOARD]);
