// The reading cache: per position, the answers of the reading routines
// about one string under one ko master state at one stack level.  One
// table, allocated at start-up from a byte budget, shared by tactical
// reading and the owl reader.
#pragma once

#include <cstdint>

#include "hash.h"

// ---------------------------------------------------------------------------
// Routines whose results are cached (4 bits in the key) and their bits in
// `hashflags`.
// ---------------------------------------------------------------------------

constexpr int FIND_DEFENSE = 0;
constexpr int DEFEND1 = 1;
constexpr int DEFEND2 = 2;
constexpr int DEFEND3 = 3;
constexpr int DEFEND4 = 4;
constexpr int ATTACK = 5;
constexpr int ATTACK2 = 6;
constexpr int ATTACK3 = 7;
constexpr int OWL_ATTACK = 8;
constexpr int OWL_DEFEND = 9;
constexpr int NUM_CACHED_ROUTINES = 10;

constexpr int HASH_FIND_DEFENSE = 1 << FIND_DEFENSE;
constexpr int HASH_DEFEND1 = 1 << DEFEND1;
constexpr int HASH_DEFEND2 = 1 << DEFEND2;
constexpr int HASH_DEFEND3 = 1 << DEFEND3;
constexpr int HASH_DEFEND4 = 1 << DEFEND4;
constexpr int HASH_ATTACK = 1 << ATTACK;
constexpr int HASH_ATTACK2 = 1 << ATTACK2;
constexpr int HASH_ATTACK3 = 1 << ATTACK3;
constexpr int HASH_OWL_ATTACK = 1 << OWL_ATTACK;
constexpr int HASH_OWL_DEFEND = 1 << OWL_DEFEND;

// The key packs the stack level in 5 bits, so questions are told apart
// only below this level; nothing is cached from it on.
constexpr int MAX_CACHED_STACKP = 32;

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

// One cached answer.
struct read_result_t {
  // The question, from the most significant bit down: ko master (3 bits),
  // ko point row + 1 (5), ko point column + 1 (5), routine (4), string
  // row (5), string column (5), stack level (5).
  uint32_t compressed_data;
  // Status in the top byte (0 vacant, 1 open, 2 closed), the result code
  // in the next, then the answer's row and column (meaningful only with a
  // nonzero result).
  int result_ri_rj;
  read_result_t *next;          // next result of the same position
  // Number of the top-level read during which the entry was made (see
  // reading_cache_begin_read); tells a hit on an earlier read's work.
  unsigned read_serial;
  // Index of the node whose list holds the entry, while it is not vacant;
  // lets the partial clear rebuild the lists in one pass over the results.
  int owner;
};
using Read_result = read_result_t;

// A link of a bucket's chain: the node it leads to, whether that node has
// a successor, and that node's hash value, so that a walk reads a node
// only when its value matches and the link out of it only when there is
// one (a lookup that misses a chain of one node reads the bucket alone).
struct hashlink {
  int node : 31;                // index into all_nodes; -1 ends the chain
  unsigned more : 1;            // whether that node links to a further node
  Hashvalue hashval;            // the hash value of that node's key
};

// One position.  Its link to the next node of its bucket lies in the
// table's compact link array, not here.
struct hashnode_t {
  Read_result *results;         // first result; null while the node is vacant
  Hash_data key;                // the position
};
using Hashnode = hashnode_t;

struct hashtable {
  int hashtablesize;            // number of buckets
  // 2^64 / hashtablesize rounded up (0 without buckets): turns the bucket
  // modulo into two multiplications (see bucket_of in cache.cpp).
  uint64_t bucket_multiplier;
  hashlink *hashtable;          // bucket heads
  int num_nodes;
  Hashnode *all_nodes;
  hashlink *node_links;         // per node, the link to the next node of its bucket
  int free_node;                // where the search for a vacant node starts
  int num_results;
  Read_result *all_results;
  int free_result;              // where the search for a vacant result starts
  // Nodes and results are taken from the front of their arrays, so that
  // since the last clear only these first ones have been used; a clear
  // empties just them.
  int nodes_used;
  int results_used;
};
using Hashtable = hashtable;

// The reading cache (cache.cpp); null when it could not be allocated.
extern Hashtable *movehash;

// ---------------------------------------------------------------------------
// Packing of the question and the answer
// ---------------------------------------------------------------------------

constexpr uint32_t rr_key(int komaster, int kom_i, int kom_j, int routine, int i, int j,
                       int stack_level)
{
  return ((uint32_t)komaster << 29) | ((uint32_t)(kom_i + 1) << 24)
         | ((uint32_t)(kom_j + 1) << 19) | ((uint32_t)routine << 15) | ((uint32_t)i << 10)
         | ((uint32_t)j << 5) | (uint32_t)stack_level;
}
inline int rr_get_stackp(const Read_result *rr) { return (int)(rr->compressed_data & 0x1f); }
inline int rr_get_routine(const Read_result *rr)
{
  return (int)((rr->compressed_data >> 15) & 0xf);
}
inline int rr_get_komaster(const Read_result *rr) { return (int)(rr->compressed_data >> 29); }
inline int rr_get_kom_i(const Read_result *rr)
{
  return (int)((rr->compressed_data >> 24) & 0x1f) - 1;
}
inline int rr_get_kom_j(const Read_result *rr)
{
  return (int)((rr->compressed_data >> 19) & 0x1f) - 1;
}
inline int rr_get_str_i(const Read_result *rr)
{
  return (int)((rr->compressed_data >> 10) & 0x1f);
}
inline int rr_get_str_j(const Read_result *rr)
{
  return (int)((rr->compressed_data >> 5) & 0x1f);
}

inline int rr_get_status(const Read_result *rr) { return (rr->result_ri_rj >> 24) & 0xff; }
inline int rr_get_result(const Read_result *rr) { return (rr->result_ri_rj >> 16) & 0xff; }
// The move bytes read back as signed, so a stored (-1, -1) survives.
inline int rr_get_result_i(const Read_result *rr)
{
  return (int)(int8_t)((rr->result_ri_rj >> 8) & 0xff);
}
inline int rr_get_result_j(const Read_result *rr)
{
  return (int)(int8_t)(rr->result_ri_rj & 0xff);
}
// Closes the entry with its answer; a failure is stored without a move.
inline void rr_set_result_ri_rj(Read_result *rr, int result, int i, int j)
{
  if (result == 0)
    rr->result_ri_rj = 2 << 24;
  else
    rr->result_ri_rj = (2 << 24) | (result << 16) | ((i & 0xff) << 8) | (j & 0xff);
}

// Closes the entry without an answer: its key names a string off every
// board, so no question finds it, and its stack level is one that the
// next clear frees (it stays linked to its position until then, so it
// must not be made vacant).
constexpr uint32_t RR_DISCARDED_KEY = rr_key(0, -1, -1, FIND_DEFENSE, 31, 31, 31);
inline void rr_discard(Read_result *rr)
{
  rr->compressed_data = RR_DISCARDED_KEY;
  rr->result_ri_rj = 2 << 24;
}

// ---------------------------------------------------------------------------
// Interface (cache.cpp)
// ---------------------------------------------------------------------------

// Sizes and allocates the cache for a budget in bytes.  A budget too small
// for one node (also a negative or undefined one) disables caching; one
// too large to represent or allocate disables it with a warning.
void reading_cache_init(double bytes);
void reading_cache_clear();

// 1 with *read_result set to the stored answer if the question was asked
// before in this position; 0 with *read_result set to a fresh open entry,
// or null when none can be had.  (*si, *sj) are moved to the string's
// origin.
int get_read_result(int routine, int komaster, int kom_i, int kom_j, int *si, int *sj,
                    Read_result **read_result);

// Top-level reads (attack, find_defense) bracket their reading with these.
// reading_cache_end_read answers 1 when every cache hit of the read was on
// work done during the same read, so that the reading shadow shows every
// point the answer depends on; a read that ran nested inside another one
// cleared that one's shadow, which then answers 0 as well.
struct read_token {
  unsigned serial;              // the enclosing read's number
  int foreign_hit;              // the enclosing read's verdict so far
};
read_token reading_cache_begin_read();
int reading_cache_end_read(const read_token &outer);

// Debugging aids.
void read_result_dump(const Read_result *result, FILE *outfile);
void hashnode_dump(const Hashnode *node, FILE *outfile);
void hashtable_dump(const Hashtable *table, FILE *outfile);

// Name of a cached routine for traces.
const char *routine_name(int routine);

// Result comment on the current node of the reading-trace tree
// (sgf_trace.cpp); callers call it only while sgf_dumptree is set.
void sgf_trace(const char *func, int si, int sj, int i, int j, int result,
               const char *message);

// hashval modulo the number of buckets.  A lookup waits for this index
// before it can load the bucket, so it uses the multiplications that give
// the remainder of a 32-bit value exactly, instead of a division.
inline int bucket_of(const Hashtable *table, Hashvalue hashval)
{
  uint64_t fraction = table->bucket_multiplier * (uint64_t)hashval;
  return (int)(((unsigned __int128)fraction * (uint64_t)table->hashtablesize) >> 64);
}

// Starts loading the bucket a lookup of a position with this value reads
// first.  The board calls it when a trial move has set the new stone's
// key, so that the load overlaps the rest of the move's bookkeeping and
// the reader's first steps.
inline void reading_cache_prefetch(Hashvalue hashval)
{
  if (movehash && movehash->bucket_multiplier)
    __builtin_prefetch(&movehash->hashtable[bucket_of(movehash, hashval)]);
}
