// Private machinery of the pattern matcher: the index that narrows a
// database to the records whose prefilter can pass at an anchor.  Only the
// matcher units include this header.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include <cstdint>

#include "patterns.h"

// One record under one transformation, with that transformation's
// prefilter copied beside it so that the matcher's first test reads only
// the candidate.
struct match_candidate {
  uint32_t and_mask;            // the record's and_mask[ll]
  uint32_t val_mask;            // the record's val_mask[ll]
  uint32_t record;              // index of the record in its table
  uint32_t ll;                  // the transformation
};

// The candidates of one anchor kind and one neighbourhood, in the order
// the plain scan of the table would try them (records in table order, each
// record's transformations in increasing order).
struct candidate_range {
  const match_candidate *begin;
  const match_candidate *end;
};

// The candidates of pdb at an anchor of kind anchor (ANCHOR_OWN or
// ANCHOR_OPPONENT) whose window word is window: every record and
// transformation whose prefilter agrees with the window on the anchor's
// four orthogonal neighbours, and no other.  The index of a table is
// built at its first use and kept for the run: the databases are static
// tables whose elements never change.
candidate_range match_candidates(const struct pattern_db *pdb, int anchor, uint32_t window);

// The largest row or column distance of an element of a record of pdb
// from the record's anchor; no transformation changes it.
int pattern_reach(const struct pattern_db *pdb);
