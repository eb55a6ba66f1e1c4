// Pattern records and databases, the matchers and the pattern profile.
//
// Every pattern database is static data compiled from its source under
// patterns/ by the pattern compiler (tools/); the generated units live in
// the build tree.  The codes of the records (attributes, class bits, edge
// bits, the transformations...) are in pattern_codes.h, which the compiler
// shares.  The matcher (engine/matcher/matchpat.cpp) finds the records of
// one database around an anchor stone under the eight symmetries; the
// whole-board matcher looks up opening books.
#pragma once

#include <cstdint>

#include "pattern_codes.h"
#include "quorvin.h"

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

// One element of a pattern.
struct patval {
  int x;                        // row offset from the anchor, untransformed (down positive)
  int y;                        // column offset from the anchor, untransformed (right positive)
  int att;                      // ATT_* code
};
typedef struct patval Patval;

struct pattern;

// A hand-written helper named by a record: nonzero accepts the match.
typedef int (*pattern_helper_fn_ptr)(struct pattern *patt, int transformation, int ti, int tj,
                                     int color);
// A generated function: action 0 evaluates the constraint (nonzero
// accepts), action 1 performs the action (result 0).
typedef int (*autohelper_fn_ptr)(struct pattern *patt, int transformation, int ti, int tj,
                                 int color, int action);

// One compiled pattern.  The compiled tables are initialised data; the
// matcher rewrites the extent of edge-constrained records when the board
// size changes (height and width keep the compiled spans) and counts hits
// and reading nodes.
struct pattern {
  const struct patval *patn;    // the elements, grouped by attribute; null only in the end marker
  int patlen;                   // number of elements
  int trfno;                    // transformations tried: 8, 4, 2, 1 (0..trfno-1) or 5 (2..5)
  const char *name;             // name for traces and the profile
  int mini, minj, maxi, maxj;   // extent relative to the anchor, untransformed
  int height, width;            // compiled maxi - mini and maxj - minj
  int edge_constraints;         // EDGE_* bits: the edges the extent touches
  int movei, movej;             // move offset; (-1, -1) also in records without a move
  uint32_t and_mask[8];         // prefilter mask per transformation
  uint32_t val_mask[8];         // prefilter value per transformation
  int class_;                   // CLASS_* bits
  float value;                  // with CLASS_VALUE
  float maxvalue;               // with CLASS_MAX_VALUE
  float minterritory;           // with CLASS_MIN_TERRITORY
  float maxterritory;           // with CLASS_MAX_TERRITORY
  float shape;                  // with CLASS_SHAPE
  float followup;               // with CLASS_FOLLOWUP
  float reverse_followup;       // with CLASS_REVERSE_FOLLOWUP
  int autohelper_flag;          // AUTOHELPER_CONSTRAINT, AUTOHELPER_ACTION bits
  pattern_helper_fn_ptr helper; // hand-written helper or null
  autohelper_fn_ptr autohelper; // generated function; non-null exactly when autohelper_flag is
  int anchored_at_X;            // ANCHOR_OWN or ANCHOR_OPPONENT
  int hits;                     // matches counted by the matcher
  int reading_nodes;            // reading nodes spent in the callbacks of those matches
};

// One database: its table closed by an all-zero end marker.
struct pattern_db {
  int fixed_for_size;           // board size the extents were last fitted to; -1 at start
  struct pattern *patterns;
};

// ---------------------------------------------------------------------------
// The eight symmetries applied (engine/matcher/matchpat.cpp); the table
// `transformations` is in pattern_codes.h.
// ---------------------------------------------------------------------------

// Writes basei + T00 i + T01 j to *ti and basej + T10 i + T11 j to *tj.
void offset(int i, int j, int basei, int basej, int *ti, int *tj, int trans);
// The same without a base point.
void transform(int i, int j, int *ti, int *tj, int trans);

// ---------------------------------------------------------------------------
// The matcher (engine/matcher/matchpat.cpp)
// ---------------------------------------------------------------------------

// Called once per match: the anchor, the colour matched for, the record,
// the transformation and the caller's data.
typedef void (*matchpat_callback_fn_ptr)(int m, int n, int color, struct pattern *pattern,
                                         int ll, void *callback_data);

// Matches every record of pdb with the anchor at (m, n) for color (WHITE or
// BLACK).  With a goal, a match must touch a goal point, and a
// CLASS_CONNECTION record must also have an own stone outside the goal.
void matchpat(int m, int n, matchpat_callback_fn_ptr callback, int color,
              struct pattern_db *pdb, void *callback_data, char goal[MAX_BOARD][MAX_BOARD]);

// Puts the edge-constrained extents of pdb back as compiled, as before the
// matcher met any board size (a reset for tests that inspect the records).
void unfit_pattern_db(struct pattern_db *pdb);

// ---------------------------------------------------------------------------
// Whole-board matcher and opening books (engine/matcher/matchpat.cpp)
// ---------------------------------------------------------------------------

// One book entry: a whole position with offsets from the centre point.
struct fullboard_pattern {
  const struct patval *patn;    // the stones: ATT_OPPONENT of the colour to move, ATT_OWN its own
  int patlen;                   // number of stones; 0 for the empty board
  const char *name;             // "Fuseki" and the entry's number
  int movei, movej;             // the recommended move, from the centre
  float value;                  // the entry's weight
};

typedef void (*fullboard_matchpat_callback_fn_ptr)(int ti, int tj,
                                                   struct fullboard_pattern *pattern, int ll);

// Reports every entry of the book that equals the board under a symmetry,
// with color to move.  The board size must be odd.
void fullboard_matchpat(fullboard_matchpat_callback_fn_ptr callback, int color,
                        struct fullboard_pattern *pattern);

// ---------------------------------------------------------------------------
// Pattern profile (engine/matcher/matchpat_profile.cpp)
// ---------------------------------------------------------------------------

// Zeroes the match and node counters of the profiled databases.
void prepare_pattern_profiling();
// Prints the matched patterns of the profiled databases on the error stream.
void report_pattern_profiling();

// The local databases compiled into this program that the profile reports,
// in the profile's order (generated from the list of pattern sources);
// closed by an entry with a null name.
struct profiled_pattern_db {
  const char *name;             // table name
  struct pattern_db *pdb;
};
extern const struct profiled_pattern_db profiled_pattern_dbs[];

// ---------------------------------------------------------------------------
// The compiled databases.  Each exists once its source is in patterns/.
// ---------------------------------------------------------------------------

extern struct pattern pat[];
extern struct pattern_db pat_db;
extern struct pattern joseki[];
extern struct pattern_db joseki_db;
extern struct pattern endpat[];
extern struct pattern_db endpat_db;
extern struct pattern attpat[];
extern struct pattern_db attpat_db;
extern struct pattern defpat[];
extern struct pattern_db defpat_db;
extern struct pattern conn[];
extern struct pattern_db conn_db;
extern struct pattern influencepat[];
extern struct pattern_db influencepat_db;
extern struct pattern barrierspat[];
extern struct pattern_db barrierspat_db;
extern struct pattern owl_attackpat[];
extern struct pattern_db owl_attackpat_db;
extern struct pattern owl_vital_apat[];
extern struct pattern_db owl_vital_apat_db;
extern struct pattern owl_defendpat[];
extern struct pattern_db owl_defendpat_db;

extern struct fullboard_pattern fuseki9[];
extern struct fullboard_pattern fuseki19[];

// ---------------------------------------------------------------------------
// Hand-written pattern helpers (patterns/helpers.cpp)
// ---------------------------------------------------------------------------

// Named in a record's helper field.
int basic_cut_helper(struct pattern *patt, int transformation, int ti, int tj, int color);
int jump_out_helper(struct pattern *patt, int transformation, int ti, int tj, int color);
int jump_out_far_helper(struct pattern *patt, int transformation, int ti, int tj, int color);
int high_handicap_helper(struct pattern *patt, int transformation, int ti, int tj, int color);
int reinforce_helper(struct pattern *patt, int transformation, int ti, int tj, int color);
int throw_in_atari_helper(struct pattern *patt, int transformation, int ti, int tj, int color);
int edge_double_sente_helper(struct pattern *patt, int transformation, int ti, int tj, int color);
int indirect_helper(struct pattern *patt, int transformation, int ti, int tj, int color);
int ugly_cutstone_helper(struct pattern *patt, int transformation, int ti, int tj, int color);
int cutstone2_helper(struct pattern *patt, int transformation, int ti, int tj, int color);

// Called from generated constraints and actions.
int seki_helper(int ai, int aj);
int finish_ko_helper(int ai, int aj);
int squeeze_ko_helper(int ai, int aj);
int owl_threatens_attack(int ai, int aj, int bi, int bj);
int backfill_helper(int ai, int aj, int bi, int bj, int ci, int cj);
int not_lunch_helper(int ai, int aj, int bi, int bj);
void threaten_to_save_helper(int ti, int tj, int ai, int aj);
void threaten_to_capture_helper(int ti, int tj, int ai, int aj);
void defend_against_atari_helper(int ti, int tj, int ai, int aj);
void amalgamate_most_valuable_helper(int ai, int aj, int bi, int bj, int ci, int cj);
