// Move reasons: what the analysis found a move would achieve, stored per
// point for one move generation, and the review, valuation, selection and
// listing that turn them into a chosen move.  All tables are process-wide,
// cleared in place by clear_move_reasons (reset_engine) at the start of
// every generation and left in place afterwards for the front ends.
#pragma once

#include "movegen.h"
#include "owl.h"

// ---------------------------------------------------------------------------
// Kinds of move reasons; `what` says which object a reason is about.
// ---------------------------------------------------------------------------

constexpr int ATTACK_MOVE = 1;                  // worm index
constexpr int DEFENSE_MOVE = 2;                 // worm index
constexpr int ATTACK_THREAT_MOVE = 3;           // worm index
constexpr int DEFENSE_THREAT_MOVE = 4;          // worm index
constexpr int CONNECTION_MOVE = 5;              // connection index (dragon pair)
constexpr int CUT_MOVE = 6;                     // connection index (dragon pair)
constexpr int ANTISUJI_MOVE = 7;                // 0
constexpr int SEMEAI_MOVE = 8;                  // dragon index
constexpr int SEMEAI_THREAT = 9;                // dragon index
constexpr int NON_ATTACK_MOVE = 10;             // worm index
constexpr int NON_DEFENSE_MOVE = 11;            // worm index
constexpr int VITAL_EYE_MOVE = 12;              // eye index
constexpr int ATTACK_EITHER_MOVE = 13;          // worm-pair index
constexpr int DEFEND_BOTH_MOVE = 14;            // worm-pair index
constexpr int BLOCK_TERRITORY_MOVE = 15;        // 0
constexpr int EXPAND_TERRITORY_MOVE = 16;       // 0
constexpr int EXPAND_MOYO_MOVE = 17;            // 0
constexpr int STRATEGICAL_ATTACK_MOVE = 18;     // dragon index
constexpr int STRATEGICAL_DEFENSE_MOVE = 19;    // dragon index
constexpr int OWL_ATTACK_MOVE = 20;             // dragon index
constexpr int OWL_DEFENSE_MOVE = 21;            // dragon index
constexpr int OWL_ATTACK_THREAT_MOVE = 22;      // dragon index
constexpr int OWL_DEFENSE_THREAT_MOVE = 23;     // dragon index
constexpr int OWL_PREVENT_THREAT_MOVE = 24;     // dragon index
constexpr int OWL_UNCERTAIN_ATTACK_MOVE = 25;   // dragon index
constexpr int OWL_UNCERTAIN_DEFENSE_MOVE = 26;  // dragon index
constexpr int MY_ATARI_ATARI_MOVE = 27;         // size of the combination attack
constexpr int YOUR_ATARI_ATARI_MOVE = 28;       // size of the opponent's combination attack

// ---------------------------------------------------------------------------
// Capacities, chosen so that no position can fill a table.  Worm, dragon,
// eye and lunch indices name at most one object per point (eyes: per point
// and colour).  Dragon and worm pairs get an index only when their reason
// can be attached to the move point, and such reasons are never removed,
// so there are at most as many pairs as reason slots on the board.  The
// reason table then holds at most every worm kind for every worm, every
// dragon kind for every dragon, every eye, every combination size and
// every pair reason.
// ---------------------------------------------------------------------------

constexpr int MAX_REASONS = 40;                                 // reasons of one point
constexpr int BOARD_POINTS = MAX_BOARD * MAX_BOARD;
constexpr int MAX_WORMS = BOARD_POINTS;                         // worm index table
constexpr int MAX_DRAGONS = BOARD_POINTS;                       // dragon index table
constexpr int MAX_EYES = 2 * BOARD_POINTS;                      // (eye origin, colour)
constexpr int MAX_LUNCHES = BOARD_POINTS;                       // (dragon, worm) lunch pairs
constexpr int MAX_CONNECTIONS = MAX_REASONS * BOARD_POINTS;     // dragon pairs
constexpr int MAX_WORM_PAIRS = MAX_REASONS * BOARD_POINTS;      // worm pairs
constexpr int MAX_MOVE_REASONS =
    6 * MAX_WORMS + 11 * MAX_DRAGONS + MAX_EYES + 4 + 2 * BOARD_POINTS
    + MAX_REASONS * BOARD_POINTS;

// ---------------------------------------------------------------------------
// The store (move_reasons.cpp)
// ---------------------------------------------------------------------------

struct move_reason {
  int type;                     // kind of reason (ATTACK_MOVE ...), never 0
  int what;                     // index of its object, or a number (see the kinds)
};

// Valuation record of one point; fields beyond board_size are not touched.
struct move_data {
  float value;                  // final value (value_moves); lowered to 0 by the selection
  float additional_ko_value;    // extra value as a ko threat
  float territorial_value;      // territorial part of the value
  float strategical_value;      // strategical part
  float influence_value;        // influence part; 0 until computed
  float maxpos_shape;           // largest positive shape value posted
  float maxneg_shape;           // largest magnitude of a negative shape value posted
  int numpos_shape;             // positive shape values posted
  int numneg_shape;             // negative shape values posted
  float followup_value;         // largest followup value posted
  float reverse_followup_value; // largest reverse followup value posted
  float secondary_value;        // accumulated secondary value
  float min_value;              // largest minimum value posted
  float max_value;              // smallest maximum value posted (4410 after clearing)
  float min_territory;          // largest minimum territorial value posted
  float max_territory;          // smallest maximum territorial value posted (4410)
  int reason[MAX_REASONS];      // indices into move_reasons, used slots first, then -1
  int move_safety;              // 1 when the review judged the move safe
  int worthwhile_threat;        // 1 when marked as a threat worth making
  float random_number;          // drawn in [0, 1) at each clearing
};
extern move_data move[MAX_BOARD][MAX_BOARD];

extern move_reason move_reasons[MAX_MOVE_REASONS];
extern int next_reason;         // entries of move_reasons in use

// Walks the reasons of the point (m, n) in the order they were added,
// binding each as the constant reference r for the body.
#define FOR_EACH_REASON(m, n, r)                                                     \
  for (int qv_r_ = 0; qv_r_ < MAX_REASONS && move[m][n].reason[qv_r_] >= 0; qv_r_++) \
    if (const move_reason &r = move_reasons[move[m][n].reason[qv_r_]]; false)        \
      ;                                                                              \
    else

// The index tables: the object behind each index (origins of worms and
// dragons, pairs of indices, eye origins with their colour, lunch pairs).
extern int wormi[MAX_WORMS], wormj[MAX_WORMS];
extern int next_worm;
extern int dragoni[MAX_DRAGONS], dragonj[MAX_DRAGONS];
extern int next_dragon;
extern int conn_dragon1[MAX_CONNECTIONS], conn_dragon2[MAX_CONNECTIONS];
extern int next_connection;
extern int worm_pair1[MAX_WORM_PAIRS], worm_pair2[MAX_WORM_PAIRS];
extern int next_worm_pair;
extern int eyei[MAX_EYES], eyej[MAX_EYES], eyecolor[MAX_EYES];
extern int next_eye;
extern int lunch_dragon[MAX_LUNCHES], lunch_worm[MAX_LUNCHES];
extern int next_lunch;

void clear_move_reasons();
int find_worm(int ai, int aj);
int find_dragon(int ai, int aj);
int find_connection(int dragon1, int dragon2);
int find_worm_pair(int worm1, int worm2);
int find_eye(int i, int j, int color);
void add_lunch(int ai, int aj, int bi, int bj);
void remove_lunch(int ai, int aj, int bi, int bj);
int find_reason(int type, int what);
void add_move_reason(int ti, int tj, int type, int what);
void remove_move_reason(int ti, int tj, int type, int what);
int move_reason_known(int ti, int tj, int type, int what);

// ---------------------------------------------------------------------------
// Adders, queries and value setters (move_reasons.cpp).  A worm or dragon
// argument may be any stone of it.
// ---------------------------------------------------------------------------

void add_attack_move(int ti, int tj, int ai, int aj);
void add_defense_move(int ti, int tj, int ai, int aj);
void add_attack_threat_move(int ti, int tj, int ai, int aj);
void add_defense_threat_move(int ti, int tj, int ai, int aj);
void remove_attack_move(int ti, int tj, int ai, int aj);
void remove_defense_move(int ti, int tj, int ai, int aj);
void add_connection_move(int ti, int tj, int ai, int aj, int bi, int bj);
void add_cut_move(int ti, int tj, int ai, int aj, int bi, int bj);
void add_antisuji_move(int ti, int tj);
void add_semeai_move(int ti, int tj, int ai, int aj);
void add_semeai_threat(int ti, int tj, int ai, int aj);
void add_vital_eye_move(int ti, int tj, int ai, int aj, int color);
void add_attack_either_move(int ti, int tj, int ai, int aj, int bi, int bj);
void add_defend_both_move(int ti, int tj, int ai, int aj, int bi, int bj);
void add_block_territory_move(int ti, int tj);
void add_expand_territory_move(int ti, int tj);
void add_expand_moyo_move(int ti, int tj);
void add_strategical_attack_move(int ti, int tj, int ai, int aj);
void add_strategical_defense_move(int ti, int tj, int ai, int aj);
void add_owl_attack_move(int ti, int tj, int ai, int aj);
void add_owl_defense_move(int ti, int tj, int ai, int aj);
void add_owl_attack_threat_move(int ti, int tj, int ai, int aj);
void add_owl_defense_threat_move(int ti, int tj, int ai, int aj);
void add_owl_prevent_threat_move(int ti, int tj, int ai, int aj);
void add_owl_uncertain_defense_move(int ti, int tj, int ai, int aj);
void add_owl_uncertain_attack_move(int ti, int tj, int ai, int aj);
void add_my_atari_atari_move(int ti, int tj, int size);
void add_your_atari_atari_move(int ti, int tj, int size);

int attack_move_known(int ti, int tj, int ai, int aj);
int defense_move_known(int ti, int tj, int ai, int aj);
int attack_threat_move_known(int ti, int tj, int ai, int aj);
int defense_threat_move_known(int ti, int tj, int ai, int aj);

void add_shape_value(int ti, int tj, float value);
void add_worthwhile_threat_move(int ti, int tj);
void add_followup_value(int ti, int tj, float value);
void add_reverse_followup_value(int ti, int tj, float value);
void set_minimum_move_value(int ti, int tj, float value);
void set_maximum_move_value(int ti, int tj, float value);
void set_minimum_territorial_value(int ti, int tj, float value);
void set_maximum_territorial_value(int ti, int tj, float value);
float compute_shape_factor(int m, int n);

// ---------------------------------------------------------------------------
// Review of move reasons (review_moves.cpp)
// ---------------------------------------------------------------------------

void find_more_attack_and_defense_moves(int color);
void remove_opponent_attack_and_defense_moves(int color);
void do_remove_false_attack_and_defense_moves();
void find_more_owl_attack_and_defense_moves(int color);
void induce_secondary_move_reasons(int color);
void examine_move_safety(int color);
int strategically_sound_defense(int ai, int aj, int ti, int tj);

// ---------------------------------------------------------------------------
// Move valuation (value_moves.cpp)
// ---------------------------------------------------------------------------

void value_moves(int color, float pure_threat_value, float score_estimate);
float value_move_reasons(int m, int n, int color, float pure_threat_value, float score_estimate);
void find_stones_saved_by_move(int m, int n, int color,
                               char saved_stones[MAX_BOARD][MAX_BOARD]);
void estimate_territorial_value(int m, int n, int color,
                                char saved_stones[MAX_BOARD][MAX_BOARD], float score_estimate);
void estimate_strategical_value(int m, int n, int color, float score_estimate);
void estimate_influence_value(int m, int n, int color,
                              char saved_stones[MAX_BOARD][MAX_BOARD]);
float dragon_safety(int ai, int aj, int ignore_dead_dragons);
float connection_value(int ai, int aj, int bi, int bj, int ti, int tj, float margin);
int move_connects_strings(int m, int n, int color);
int is_antisuji_move(int m, int n);
int compare_move_reasons(const void *p1, const void *p2);

// ---------------------------------------------------------------------------
// Move selection (select_moves.cpp) and listing (list_moves.cpp)
// ---------------------------------------------------------------------------

int review_move_reasons(int *i, int *j, float *val, int color, float pure_threat_value,
                        float score_estimate);
void print_top_moves();
void reevaluate_ko_threats();
void list_move_reasons(int color);
