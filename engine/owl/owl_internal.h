// Private to the owl units: the record of one owl reading, the candidate
// list, the module state the whole recursion shares, and the operations
// the units call in each other.  The names live in their own namespace:
// the move reasons have a move_data too.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include <cstdint>

#include "owl.h"

struct pattern;
struct pattern_db;

namespace owl_reader {

constexpr int MAX_LUNCHES = 10;     // lunch slots of a reading
constexpr int MAX_OWL_MOVES = 3;    // candidates a list keeps

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

// The state of one owl reading.  Each entry point owns one record for the
// whole run; every call marks the goal and the boundary anew and resets
// the node counter.
struct local_owl_data {
  char goal[MAX_BOARD][MAX_BOARD];      // 0 outside; 1 a stone of the dragon as marked at the
                                        // start; 2 a stone added during the reading
  char boundary[MAX_BOARD][MAX_BOARD];  // 0 none; 1 an opponent string next to the goal;
                                        // 2 one also in contact with friendly stones outside
  int escape_values[MAX_BOARD][MAX_BOARD]; // escape value of each point for color
  int color;                            // colour of the dragon being read
  eye_data black_eye[MAX_BOARD][MAX_BOARD]; // eye spaces computed for this reading; only
  eye_data white_eye[MAX_BOARD][MAX_BOARD]; // color's spaces next to the goal are joined
                                        // (the other points keep no origin, no eye value)
  half_eye_data half_eye[MAX_BOARD][MAX_BOARD]; // half and false eyes of this reading
  point_sequence typed_half_eyes;       // the points whose half-eye type the last eye
                                        // evaluation set; every other type is 0
  int lunchi[MAX_LUNCHES], lunchj[MAX_LUNCHES]; // origin of each lunch, -1 unused
  int lunch_attack_code[MAX_LUNCHES];   // its tactical attack code
  int lunch_attacki[MAX_LUNCHES], lunch_attackj[MAX_LUNCHES]; // the capturing move
  int lunch_defend_code[MAX_LUNCHES];   // its defence code, 0 when it cannot be saved
  int lunch_defendi[MAX_LUNCHES], lunch_defendj[MAX_LUNCHES]; // the saving move, -1 none
  int inessential[MAX_BOARD][MAX_BOARD]; // 1 on opponent stones sealed inside the goal
  int inessential_strings;              // superstrings marked in inessential, 0 when
                                        // it holds no mark
  int lunches_are_current;              // 1 while the lunch tables match the board
  int local_owl_node_counter;           // nodes read since the entry point started
};

// One candidate move.  Lists hold MAX_OWL_MOVES entries sorted by falling
// value; an unused slot has point (-1, -1) and value -1 and ends the list.
struct move_data {
  int i, j;
  int value;
  const char *name;                     // reason or pattern name, the trial move's label
  int same_dragon;                      // 0 does not join the goal, 1 its superstring joins,
                                        // 2 it joins only if it touches the goal
};

// Sets every slot of the list unused.
void clear_owl_move_data(move_data moves[MAX_OWL_MOVES]);

// ---------------------------------------------------------------------------
// Module state shared by the whole recursion (owl_reader.cpp)
// ---------------------------------------------------------------------------

extern int result_certain;              // 1 from each entry point on; 0 once the node
                                        // limit cut a line short
extern local_owl_data *current_owl_data; // the reading the pattern predicates consult
extern local_owl_data *other_owl_data;  // a second reading (semeai), else null
extern int owl_safe_move_cache[MAX_BOARD][MAX_BOARD]; // 0 unknown, else 1 + owl_safe_move
extern int matches_found;               // distinct points given candidates since the reset
extern char found_matches[MAX_BOARD][MAX_BOARD]; // the marks of those points
extern int global_owl_node_counter;     // nodes of all readings since the last reset
                                        // (owl_persistent.cpp)

// Clears matches_found and found_matches.
void reset_found_matches();

// While it lives, the reading trace and the variation count are off; both
// are restored however the scope ends.
class quiet_trace {
public:
  quiet_trace();
  ~quiet_trace();
  quiet_trace(const quiet_trace &) = delete;
  quiet_trace &operator=(const quiet_trace &) = delete;

private:
  SGFTree *saved_tree;
  int saved_count;
};

// ---------------------------------------------------------------------------
// Goal and boundary (owl_goal.cpp)
// ---------------------------------------------------------------------------

// Goal = the dragon of (ai, aj), and of (bi, bj) when bi != -1 (a stone of
// the same colour); the record's colour; then the boundary.
void owl_mark_dragon(int ai, int aj, int bi, int bj, local_owl_data *owl);
// The boundary recomputed from the goal.
void owl_mark_boundary(local_owl_data *owl);
// After a defender's stone at (m, n): its superstring joins the goal
// (same_dragon 1), or only if it touches the goal (2), or not at all (0).
void owl_update_goal(int m, int n, int same_dragon, local_owl_data *owl);
// After an attacker's stone at (i, j): the stone inherits the largest mark
// of its neighbours and passes it to its neighbouring strings.
void owl_update_boundary_marks(int i, int j, local_owl_data *owl);
// Debugging print of the goal; nothing calls it.
void goaldump(const char goal[MAX_BOARD][MAX_BOARD]);
// No point of row i is in the goal.  Most rows hold no goal point, so the
// scans over the goal pass them over at once.
bool goal_row_empty(const char goal[MAX_BOARD][MAX_BOARD], int i);
// The goal points, one bit mask per row (bit j of rows[i] for (i, j)).
void goal_rows(const char goal[MAX_BOARD][MAX_BOARD], uint32_t rows[MAX_BOARD]);
// The string origin of the first stone of color, in row-major order, whose
// goal mark is 1; false when none is left.
bool first_original_stone(const local_owl_data *owl, int color, int *oi, int *oj);

// ---------------------------------------------------------------------------
// Pattern moves (owl_shapes.cpp)
// ---------------------------------------------------------------------------

// Matches the database for color over the whole board into moves; 1 when
// the best move has a positive value.
int owl_shapes(move_data moves[MAX_OWL_MOVES], int color, local_owl_data *owl,
               struct pattern_db *type);
// The matcher's callback of the owl databases; data is the candidate list.
void owl_shapes_callback(int m, int n, int color, struct pattern *pattern, int ll, void *data);
// Matches the vital-point attack patterns for color over the whole board
// into moves (the owl nodes above level 8).
void match_vital_patterns(move_data moves[MAX_OWL_MOVES], int color, local_owl_data *owl);
void owl_add_move(move_data moves[MAX_OWL_MOVES], int ti, int tj, int value, const char *reason,
                  int same_dragon);

// ---------------------------------------------------------------------------
// Lunches (owl_lunches.cpp)
// ---------------------------------------------------------------------------

void owl_find_lunches(local_owl_data *owl);
// The eyes capturing the string at (i, j) would bring.
void sniff_lunch(int i, int j, int *min, int *probable, int *max, const local_owl_data *owl);
// 1 on the first line next to a corner point along the edge.
int one_two_point(int i, int j);

// ---------------------------------------------------------------------------
// Eye domains, escape and safety of the reading (owl_predicates.cpp)
// ---------------------------------------------------------------------------

// current_owl_data = owla, other_owl_data = owlb (may be null); the eye
// spaces of each with its lunches current.
void owl_make_domains(local_owl_data *owla, local_owl_data *owlb);
void compute_owl_escape_values(local_owl_data *owl);
int owl_escape_route(local_owl_data *owl);
// 1 if color can play (i, j) and the stone cannot be captured outright;
// cached per point until clear_owl_safe_move_cache.
int owl_safe_move(int i, int j, int color);
// Whether owl_safe_move has already answered 0 at (i, j) since the cache
// was cleared (no reading).  Inline: the pattern callback asks it of most
// matches.
inline bool owl_move_known_unsafe(int i, int j)
{
  return owl_safe_move_cache[i][j] == 1;
}
void clear_owl_safe_move_cache();

// ---------------------------------------------------------------------------
// The recursion (owl_nodes.cpp, owl_life.cpp)
// ---------------------------------------------------------------------------

int do_owl_attack(int m, int n, int *ui, int *uj, local_owl_data *owl, int komaster,
                  int kom_i, int kom_j);
int do_owl_defend(int m, int n, int *ui, int *uj, local_owl_data *owl, int komaster,
                  int kom_i, int kom_j);
// The eyes the goal has for sure; moves gets the vital and lunch moves of
// the side given by does_attack, probable_min and probable_max the eyes
// each side gets moving first.
int owl_determine_life(local_owl_data *owl, row_of_eye_data *eye, int color, int komaster,
                       int does_attack, move_data moves[MAX_OWL_MOVES], int *probable_min,
                       int *probable_max);
// 1 if an orthogonal neighbour of (i, j) is in the goal.
int liberty_of_goal(int i, int j, const local_owl_data *owl);

}  // namespace owl_reader
