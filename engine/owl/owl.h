// The owl: life and death of whole dragons by reading.  The reader
// (owl_reader.cpp, owl_nodes.cpp, owl_life.cpp) alternates attacker and
// defender moves around a goal, judging each position by the eye spaces
// the goal can make and taking its candidates from its own eye analysis,
// the owl pattern databases and tactical reading.  Its answers are kept
// across moves in the persistent owl cache (owl_persistent.cpp).
//
// The entry points work on the global board with the worms and dragons of
// the game position made (examine_position), and leave the board as they
// found it.  They share module statics (the reading in progress that the
// pattern predicates consult), so they are not reentrant: an entry point
// must not be called while a reading through it is in progress.
#pragma once

#include "analysis.h"
#include "cache.h"

// ---------------------------------------------------------------------------
// Life and death of a dragon (owl_reader.cpp, owl_threats.cpp).  Codes 0,
// KO_B, KO_A, WIN; the move goes to the non-null outputs, (-1, -1) when
// none is needed or known.  *certain (when given) is always written: 0
// when the node limit cut the reading short somewhere, else 1.
// ---------------------------------------------------------------------------

// Can the dragon at (m, n) be killed with the opponent moving first?
int owl_attack(int m, int n, int *ui, int *uj, int *certain);
// Can the dragon at (m, n) be saved with its own side moving first?
int owl_defend(int m, int n, int *ui, int *uj, int *certain);
// For a dragon the owl finds alive: a move u of the opponent after which
// the dragon can be killed (by v).  1 when found, else 0.  Asked at an
// empty move stack only.
int owl_threaten_attack(int m, int n, int *ui, int *uj, int *vi, int *vj);
// For a dragon the owl finds dead: a move u of its own side after which
// it can be saved (by v).  WIN when found, else 0.  Asked at an empty
// move stack only.
int owl_threaten_defense(int m, int n, int *ui, int *uj, int *vi, int *vj);

// The capturing race of the dragon at (ai, aj) against the adjacent one of
// the other colour at (bi, bj), (ai, aj)'s side to move: prints the verdict
// for both and the first move on the error stream (owl_semeai.cpp).
// Asked at an empty move stack; the variation count bounds the reading.
void owl_analyze_semeai(int ai, int aj, int bi, int bj);

// The dragon pipeline's owl reading of the dragon with origin (m, n) at
// stack level 0: writes owl_status, owl_threat_status, the owl points and
// their certainties in the origin's record (owl_dragons.cpp).
void owl_examine_dragon(int m, int n);

// Whether capturing the string at (i, j) would give the surrounding stones
// a living group (1) or not (0).  Asked at an empty move stack only
// (owl_substantial.cpp).
int owl_substantial(int i, int j);

// ---------------------------------------------------------------------------
// Views of the reading in progress (owl_lunches.cpp, owl_predicates.cpp).
// The predicates are asked by the owl patterns' constraints while a
// reading runs; before any reading they see an empty goal.
// ---------------------------------------------------------------------------

// Whether the stone at (i, j) is lively in the owl reading in progress:
// the eye spaces of that reading cannot take it.  An empty point is not.
int owl_lively(int i, int j);
// Marks with 1 in `unlively` (left as it is elsewhere) every stone for
// which owl_lively answers 0, a string at a time: the eye-space code asks
// for all stones at once.
void owl_mark_unlively_stones(char unlively[MAX_BOARD][MAX_BOARD]);
// Whether (i, j) is an obvious false eye for color: its diagonals held by
// uncapturable opponent stones or beyond the edge.
int obvious_false_eye(int i, int j, int color);
// -10 in or next to the goal, else the point's escape value.
int owl_escape_value(int m, int n);
int owl_goal_dragon(int m, int n);
// Whether (ai, aj) lies in an eye space, of the colour of the stone at
// (bi, bj), worth at least one eye (owl_eyespace) or exactly two
// (owl_big_eyespace) in the reading's eye arrays.
int owl_eyespace(int ai, int aj, int bi, int bj);
int owl_big_eyespace(int ai, int aj, int bi, int bj);
// The diagonal sum of (m, n) for color in the reading's eye arrays.
int owl_topological_eye(int m, int n, int color);
// Whether capturing the string at (m, n) would give the goal eye potential.
int vital_chain(int m, int n);

// ---------------------------------------------------------------------------
// Persistent owl cache, hotspots and the node counter (owl_persistent.cpp)
// ---------------------------------------------------------------------------

// Question ids of the persistent cache; OWL_ATTACK and OWL_DEFEND are the
// reading cache's ids (cache.h).
constexpr int OWL_THREATEN_ATTACK = 0;
constexpr int OWL_THREATEN_DEFENSE = 1;
constexpr int OWL_DOES_DEFEND = 2;
constexpr int OWL_CONNECTION_DEFENDS = 4;
constexpr int OWL_SUBSTANTIAL = 5;

// 1 on a hit, writing the result and the non-null outputs.  Asked at stack
// level 0 or 1.
int search_persistent_owl_cache(int routine, int ai, int aj, int bi, int bj, int ci, int cj,
                                int *result, int *ui, int *uj, int *vi, int *vj, int *certain);
// Stores an answer with the image of the board around the goal (a mark
// per point, nonzero in the goal).  Stored at stack level 0 only; when
// the cache is full of valid answers, the answer is kept for the current
// board only, until the game position changes.
void store_persistent_owl_cache(int routine, int ai, int aj, int bi, int bj, int ci, int cj,
                                int result, int ui, int uj, int vi, int vj, int certain,
                                int tactical_nodes, const char goal[MAX_BOARD][MAX_BOARD],
                                int goal_color);
// Drops the answers the board no longer supports, once per position.
void purge_persistent_owl_cache();
// Forgets every answer (the reset between test cases).
void clear_persistent_owl_cache();
// The share of owl reading effort near each point.
void owl_hotspots(float values[MAX_BOARD][MAX_BOARD]);
// Adds one answer's share around the dragon of the stone at (m, n).
void mark_dragon_hotspot_values(float values[MAX_BOARD][MAX_BOARD], int m, int n,
                                float contribution);
// Debugging print of entry k on the error stream; nothing calls it.
void print_persistent_owl_cache_entry(int k);

// Owl nodes read by all owl readings since the last reset.
void reset_owl_node_counter();
int get_owl_node_counter();

// ---------------------------------------------------------------------------
// Owl queries for move generation (owl_reasons.cpp, owl_queries.cpp).
// owl_reasons posts the move reasons of the dragons' owl statuses for the
// side to move.  The others play the move at (ti, tj) and read the dragon
// from there: WIN or 0.  Each must be asked with an empty move stack (a
// caller inside a reading gets 0 and a line on the error stream) and
// leaves the board unchanged.
// ---------------------------------------------------------------------------

void owl_reasons(int color);
int owl_does_defend(int ti, int tj, int m, int n);
int owl_confirm_safety(int ti, int tj, int m, int n, int *di, int *dj);
int owl_does_attack(int ti, int tj, int m, int n);
int owl_connection_defends(int ti, int tj, int ai, int aj, int bi, int bj);
