// Dragons: the worms of one colour that the analysis treats as one group
// (strings joined by the connection patterns and by shared eye spaces),
// and the caves, the empty regions.  One record per point, a copy of its
// dragon origin's record, and one dragon2 record per dragon of stones.
//
// Made once per position at stack level 0 by make_dragons (the staged
// examine_position); valid while position_number is unchanged.  The ids,
// dragon2 and number_of_dragons hold only until the next make_dragons.
// Only the dragon units (dragon*.cpp, connections.cpp) and the helpers
// that change a dragon's status or lunch (change_defense,
// change_matcher_status, not_lunch_helper, the semeai) write the tables.
#pragma once

#include "eye_spaces.h"

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

struct dragon_data {
  int color;                    // the dragon's colour; for a cave its region's colour
                                // (GRAY, WHITE_BORDER or BLACK_BORDER)
  int id;                       // index of the dragon2 record, -1 for caves
  int origini, originj;         // the dragon's origin
  int borderi, borderj;         // shown by the data protocols, never set: 0
  int size;                     // stones of all joined worms (points for caves)
  float effective_size;         // sum of the joined worms' effective sizes
  int heyes;                    // half eyes: sum of maxeye - mineye over its eye spaces
  int heyei, heyej;             // attack point of the last such eye space, (-1, -1) none
  int genus;                    // sure eyes: sum of mineye over its eye spaces
  int escape_route;             // escape measure
  int lunchi, lunchj;           // origin of the dragon's lunch worm, (-1, -1) none
  int status;                   // first status: DEAD, ALIVE, CRITICAL or UNKNOWN
  int owl_threat_status;        // UNCHECKED, ALIVE, DEAD, CAN_THREATEN_ATTACK or _DEFENSE
  int owl_status;               // UNCHECKED, ALIVE, DEAD or CRITICAL
  int owl_attacki, owl_attackj; // owl attack point, (-1, -1) none
  int owl_attack_certain;       // 0 when the attack reading was cut short
  int owl_second_attacki, owl_second_attackj;
  int owl_defendi, owl_defendj; // owl defence point, (-1, -1) none
  int owl_defend_certain;       // 0 when the defence reading was cut short
  int owl_second_defendi, owl_second_defendj;
  int matcher_status;           // the status pattern matching and move valuation use
  int old_safety;               // copy of status when it was computed
  int semeai;                   // 1 in a capturing race found by the semeai analysis
  int semeai_margin_of_safety;  // shown by the report, never set: 0
};
extern dragon_data dragon[MAX_BOARD][MAX_BOARD];

// What belongs to a dragon of stones as a whole.
constexpr int MAX_NEIGHBOR_DRAGONS = 10;

struct dragon_data2 {
  int origini, originj;         // the dragon's origin
  int adjacent[MAX_NEIGHBOR_DRAGONS]; // ids of neighbouring dragons, in the order found
  int neighbors;                // valid entries of adjacent
  int moyo;                     // moyo size from the initial influence, -1 until set
  int safety;                   // safety code, -1 until set
};
extern dragon_data2 *dragon2;   // number_of_dragons records, null before the first dragons
extern int number_of_dragons;

// The dragon2 record of the dragon at (i, j), or null when the point has
// none: a cave, a stone placed since the analysis, or no dragons made.
dragon_data2 *dragon2_of(int i, int j);
// The dragon2 safety of the stone at (i, j), -1 when dragon2_of has no
// record for it.
inline int dragon_safety_at(int i, int j)
{
  const dragon_data2 *d = dragon2_of(i, j);
  return d ? d->safety : -1;
}

// ---------------------------------------------------------------------------
// The pipeline (dragon.cpp)
// ---------------------------------------------------------------------------

// Makes the dragons of the position.  color is the side the analysis
// serves (0 posts no move reasons); stop_before_owl ends after the
// neighbours, with every owl status UNCHECKED, matcher status UNKNOWN and
// no safety.
void make_dragons(int color, int stop_before_owl);
// The dragon table as make_dragons starts it, one cave or dragon per
// worm, and no dragon2 records: what a position without stones has.
void clear_dragons();

// ---------------------------------------------------------------------------
// Amalgamation, escape and status (dragon_join.cpp, dragon_escape.cpp,
// dragon_status.cpp)
// ---------------------------------------------------------------------------

// Merges the dragons of the two points; only before the ids exist.
void join_dragons(int ai, int aj, int bi, int bj);
// Joins the caves around the string at (m, n); the joined cave's origin.
void dragon_ring(int m, int n, int *di, int *dj);
// Joins the stone dragons around the eye space with origin (m, n) of the
// array and records the joined dragon in the space.
void dragon_eye(int m, int n, row_of_eye_data eye[MAX_BOARD]);
// 1 if both points are in one dragon; with a coordinate -1, 1 only when
// the pairs are identical.
int same_dragon(int ai, int aj, int bi, int bj);

// Escape measure of the dragon at the stone (m, n).
int compute_escape(int m, int n, int dragon_status_known);
// The escape values of the points reachable from the goal in exactly four
// steps through color's stones and safe empty points, summed.
int dragon_escape(char goal[MAX_BOARD][MAX_BOARD], int color,
                  int escape_value[MAX_BOARD][MAX_BOARD]);

// The first status of the dragon with origin (i, j), before owl reading.
int compute_dragon_status(int i, int j);
// The safety of dragon k from its statuses, eyes, escape and moyo.
int compute_dragon_safety(int k);

// ---------------------------------------------------------------------------
// Records, neighbours and queries (dragon_records.cpp)
// ---------------------------------------------------------------------------

void initialize_supplementary_dragon_data();
void find_neighbor_dragons();
void add_adjacent_dragons(int a, int b);
void add_adjacent_dragon(int a, int b);
int dragon_invincible(int m, int n);
int dragon_status(int i, int j);
int matcher_status(int i, int j);
// 1 if the last full make_dragons counted a dragon of color (WHITE, else
// black) that is not DEAD.
int lively_dragon_exists(int color);
// Sets the lively counts from the statuses (the end of a full analysis).
void count_lively_dragons();

// ---------------------------------------------------------------------------
// The connection patterns' scans (connections.cpp)
// ---------------------------------------------------------------------------

// Marks the cutting points in the eye arrays (from make_domains).
void find_cuts();
// Joins the dragons the connection patterns join.
void find_connections();
// Corrects eye spaces and lunches after the half eyes are known.
void modify_eye_spaces();

// ---------------------------------------------------------------------------
// Reports on the error stream (reports.cpp)
// ---------------------------------------------------------------------------

// Every worm, cave and dragon of the last analysis.
void show_dragons();
// Every field of one worm or dragon record.
void report_worm(int m, int n);
void report_dragon(int m, int n);
// The same for a vertex given as text.
void ascii_report_worm(const char *string);
void ascii_report_dragon(const char *string);
