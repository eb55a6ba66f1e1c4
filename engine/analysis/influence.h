// Influence: how strongly each colour's stones radiate into every point,
// the territory, moyo and area regions that follow from it, the queries
// the move valuation and the dragons ask, the score estimate made from
// it, and its displays.
//
// Three records exist (influence.cpp): the initial influence of the game
// position, the influence after one hypothetical move and the escape
// influence of the dragon analysis.  Each is rebuilt completely by
// compute_influence; the queries below say which one they read.
#pragma once

#include "board.h"

// ---------------------------------------------------------------------------
// One influence record.  Every table is indexed by board point; only the
// points of the board in use are written.
// ---------------------------------------------------------------------------

struct influence_data {
  float white_influence[MAX_BOARD][MAX_BOARD];  // accumulated white influence
  float black_influence[MAX_BOARD][MAX_BOARD];  // accumulated black influence
  int p[MAX_BOARD][MAX_BOARD];                  // the board as the influence sees it:
                                                // stones judged dead are EMPTY
  float white_strength[MAX_BOARD][MAX_BOARD];   // strength of the white source, 0 none
  float black_strength[MAX_BOARD][MAX_BOARD];   // strength of the black source, 0 none
  float white_attenuation[MAX_BOARD][MAX_BOARD]; // divisor per step of the white source
  float black_attenuation[MAX_BOARD][MAX_BOARD]; // divisor per step of the black source
  float white_permeability[MAX_BOARD][MAX_BOARD]; // share of white influence that passes
                                                  // (1.0 all, 0 none)
  float black_permeability[MAX_BOARD][MAX_BOARD]; // the same for black influence
  int territory_segmentation[MAX_BOARD][MAX_BOARD]; // territory region of each point, 0 none
  int moyo_segmentation[MAX_BOARD][MAX_BOARD];      // moyo region of each point, 0 none
  int area_segmentation[MAX_BOARD][MAX_BOARD];      // area region of each point, 0 none
  int region_type[3 * MAX_BOARD * MAX_BOARD + 1];   // REGION_* code of each region number
  int region_size[3 * MAX_BOARD * MAX_BOARD + 1];   // points of each region that do not hold
                                                    // a stone of its owner
  int number_of_regions;                        // regions numbered so far, from 1
  int color_to_move;                            // the side to move in this computation;
                                                // EMPTY when nobody is (escape influence)
  float w[MAX_BOARD][MAX_BOARD];                // work buffer of one propagation; all 0
                                                // between propagations
  int queuei[MAX_BOARD * MAX_BOARD];            // the propagation and flood-fill queue
  int queuej[MAX_BOARD * MAX_BOARD];
};

// Region types (region_type): the kind of region plus one for a black
// owner.
constexpr int REGION_WHITE_TERRITORY = 2;
constexpr int REGION_BLACK_TERRITORY = 3;
constexpr int REGION_WHITE_MOYO = 4;
constexpr int REGION_BLACK_MOYO = 5;
constexpr int REGION_WHITE_AREA = 8;
constexpr int REGION_BLACK_AREA = 9;

// Bits of printmoyo (set by -m): the maps of print_moyo, and what the
// influence computations print.
constexpr int PRINTMOYO_TERRITORY = 0x1;         // print_moyo: the territory map
constexpr int PRINTMOYO_MOYO = 0x2;              // print_moyo: the moyo map
constexpr int PRINTMOYO_AREA = 0x4;              // print_moyo: the area map
constexpr int PRINTMOYO_INFLUENCE_RECORDS = 0x8; // every initial influence as computed
constexpr int PRINTMOYO_REGIONS = 0x10;          // sections of an influence print
constexpr int PRINTMOYO_VALUES = 0x20;
constexpr int PRINTMOYO_PERMEABILITY = 0x40;
constexpr int PRINTMOYO_STRENGTH = 0x80;
constexpr int PRINTMOYO_ATTENUATION = 0x100;

// ---------------------------------------------------------------------------
// The influence function (influence.cpp)
// ---------------------------------------------------------------------------

// Fills q for the position on the board with color to move (EMPTY: nobody
// is to move).  (m, n) is a move just played, whose stone becomes a full
// source, or (-1, -1).  dragons_known takes the stones' strengths from the
// safety of their dragons.  saved_stones (null for none) marks with 1 the
// stones a move saves or captures: saved stones of the other colour than
// color keep blocking, marked stones of color radiate nothing.
void compute_influence(struct influence_data *q, int color, int m, int n, int dragons_known,
                       char saved_stones[MAX_BOARD][MAX_BOARD]);

// ---------------------------------------------------------------------------
// Owners and regions (influence_regions.cpp).  Each owner function answers
// WHITE, BLACK or EMPTY from the record's two influence values at a point.
// ---------------------------------------------------------------------------

int whose_territory(const struct influence_data *q, int m, int n);
int whose_moyo(const struct influence_data *q, int m, int n);
// The owner the moyo regions are built with: stricter than whose_moyo, and
// never a point whose worm can be attacked and defended or that the cut
// patterns marked in the owner's eye space.
int whose_moyo_restricted(const struct influence_data *q, int m, int n);
int whose_area(const struct influence_data *q, int m, int n);
// Numbers the territory, moyo and area regions of q (in that order).
void segment_influence(struct influence_data *q);

// ---------------------------------------------------------------------------
// Queries and the score estimate (influence_queries.cpp).  "Initial" is
// the influence of the game position, computed once per position and
// colour stage by the analysis; the move queries compute the influence
// after a move on demand and keep the last one.
// ---------------------------------------------------------------------------

// Computes the initial influence for the analysis of color's moves (the
// opponent to move; EMPTY: nobody to move) and forgets the move influence
// and the territory deltas.
void compute_initial_influence(int color, int dragons_known);
// Re-segments the initial influence after the eye spaces changed.
void resegment_initial_influence();
// Forgets the move influence, the territory deltas and the spreads kept
// for later computations: the next queries compute them afresh.
void clear_influence_caches();
// The influence after color plays (m, n), kept until another move is
// asked or the initial influence is recomputed.  0 when the move is
// illegal: the record is then left as it was and describes no move.
int compute_move_influence(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);
// The escape values of a dragon of color (the dragon's points, goal, do
// not change them): 4 in color's moyo, 2 in its area, 1 in nobody's area,
// 0 in the opponent's.  Computed afresh on every call: they read the
// worms' tactical codes and the dragon statuses, which change on an
// unchanged board.
void compute_escape_influence(char goal[MAX_BOARD][MAX_BOARD], int color,
                              int escape_value[MAX_BOARD][MAX_BOARD], int dragons_known);
// While a hold lives, compute_escape_influence computes the values of each
// colour once and answers later calls on the same position from them: for
// a caller that asks for every dragon of a position and changes nothing
// the values read in between.  Holds do not nest.
class escape_values_hold {
public:
  escape_values_hold();
  ~escape_values_hold();
  escape_values_hold(const escape_values_hold &) = delete;
  escape_values_hold &operator=(const escape_values_hold &) = delete;
};

// The owner of a point in the initial influence: WHITE, BLACK or EMPTY.
int influence_territory_color(int m, int n);
int influence_moyo_color(int m, int n);
int influence_area_color(int m, int n);
// The size of color's moyo region at (m, n) in the initial influence
// (initial nonzero) or the move influence; 0 outside such a region.
int influence_get_moyo_size(int m, int n, int color, int initial);

// Points of q owned by color: territory, moyo, moyo but not territory,
// area, area but not moyo.  Only empty points and stones that radiate
// nothing count.
int sum_territory(const struct influence_data *q, int color);
int sum_moyo(const struct influence_data *q, int color);
int sum_strict_moyo(const struct influence_data *q, int color);
int sum_area(const struct influence_data *q, int color);
int sum_strict_area(const struct influence_data *q, int color);

// What color playing (m, n) gains against the initial influence, own gain
// minus the opponent's; saved_stones marks (1) the stones the move saves or
// captures.  0 for an illegal move.  The territory delta is kept per point
// and colour until the initial influence is recomputed.
int influence_delta_territory(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);
int influence_delta_moyo(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);
int influence_delta_strict_moyo(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);
int influence_delta_area(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);
int influence_delta_strict_area(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);

// A quick score from the initial influence, positive when White leads:
// territory counts whole, moyo and area with the coefficients.
float influence_estimate_score(float moyo_coeff, float area_coeff);

// Chooses the move whose influence computation is printed: i is the row
// the vertex has on a 19x19 board, so that the row counted from the bottom
// carries over to the board in use; a row beyond that board never prints.
void debug_influence_move(int i, int j);

// ---------------------------------------------------------------------------
// Maps and prints (influence_display.cpp)
// ---------------------------------------------------------------------------

// Region codes of the copied maps.
constexpr int INFLUENCE_WHITE_TERRITORY = 3;
constexpr int INFLUENCE_BLACK_TERRITORY = -3;
constexpr int INFLUENCE_WHITE_MOYO = 2;
constexpr int INFLUENCE_BLACK_MOYO = -2;
constexpr int INFLUENCE_WHITE_AREA = 1;
constexpr int INFLUENCE_BLACK_AREA = -1;

// Computes the initial influence and copies its two influence maps and
// the region code of every point.
void get_initial_influence(int color, int dragons_known,
                           float white_influence[MAX_BOARD][MAX_BOARD],
                           float black_influence[MAX_BOARD][MAX_BOARD],
                           int influence_regions[MAX_BOARD][MAX_BOARD]);
// The same for the influence after color plays (i, j); 0 (nothing copied)
// when the move is illegal.
int get_move_influence(int i, int j, int color, char saved_stones[MAX_BOARD][MAX_BOARD],
                       float white_influence[MAX_BOARD][MAX_BOARD],
                       float black_influence[MAX_BOARD][MAX_BOARD],
                       int influence_regions[MAX_BOARD][MAX_BOARD]);
// Compute and print, on the error stream, the sections printmoyo selects
// (0x100 attenuation, 0x40 permeability, 0x80 strength, 0x20 influence,
// 0x10 regions).  print_move_influence answers 0 (printing nothing) for an
// illegal move.
void print_initial_influence(int color, int dragons_known);
int print_move_influence(int m, int n, int color, char saved_stones[MAX_BOARD][MAX_BOARD]);
