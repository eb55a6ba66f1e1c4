// The reading cache: a table of positions, each with the list of answers
// the readers stored for it.  Nodes and results are preallocated arrays;
// when the table is full, closed results deep in the tree are dropped.
#include "cache.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "reading.h"

Hashtable *movehash = nullptr;

namespace {

// Board size the cached images were packed for; the packing depends on it.
int cached_board_size = -1;

// Serial numbers of top-level reads (see reading_cache_begin_read).
unsigned current_read_serial = 0;
unsigned last_read_serial = 0;
int foreign_hit = 0;
int active_reads = 0;

const char *const routine_names[NUM_CACHED_ROUTINES] = {
  "find_defense", "defend1", "defend2", "defend3", "defend4",
  "attack", "attack2", "attack3", "owl_attack", "owl_defend",
};

constexpr hashlink END_OF_CHAIN = {-1, 0, 0};

void hashtable_free(Hashtable *table)
{
  if (!table)
    return;
  delete[] table->hashtable;
  delete[] table->all_nodes;
  delete[] table->node_links;
  delete[] table->all_results;
  delete table;
}

void clear_results(Hashtable *table, int count)
{
  for (int k = 0; k < count; k++) {
    table->all_results[k].compressed_data = 0;
    table->all_results[k].result_ri_rj = 0;
    table->all_results[k].next = nullptr;
    table->all_results[k].read_serial = 0;
    table->all_results[k].owner = -1;
  }
}

// Empties the whole table: the start of a new one, whose arrays hold
// nothing yet.
void hashtable_clear_all(Hashtable *table)
{
  // A node's link is read only while the node is on a chain, and entering
  // the node sets it, so the links need no clearing.
  for (int k = 0; k < table->hashtablesize; k++)
    table->hashtable[k] = END_OF_CHAIN;
  for (int k = 0; k < table->num_nodes; k++)
    table->all_nodes[k].results = nullptr;
  clear_results(table, table->num_results);
  table->free_node = 0;
  table->free_result = 0;
  table->nodes_used = 0;
  table->results_used = 0;
}

// Empties the table by what was used since the last clear: every node
// on a chain is one of the nodes used, and its key names its bucket, so
// emptying the buckets of those nodes empties every bucket.  Nodes past
// them are vacant and results past them vacant and unlinked already.
void hashtable_clear(Hashtable *table)
{
  for (int k = 0; k < table->nodes_used; k++) {
    table->hashtable[bucket_of(table, table->all_nodes[k].key.hashval)] = END_OF_CHAIN;
    table->all_nodes[k].results = nullptr;
  }
  clear_results(table, table->results_used);
  table->free_node = 0;
  table->free_result = 0;
  table->nodes_used = 0;
  table->results_used = 0;
}

void hashtable_init(Hashtable *table, int tablesize, int num_nodes, int num_results)
{
  table->hashtablesize = tablesize;
  table->bucket_multiplier = tablesize > 0 ? UINT64_MAX / (uint64_t)tablesize + 1 : 0;
  table->num_nodes = num_nodes;
  table->num_results = num_results;
  hashtable_clear_all(table);
}

// Allocates the record, the buckets, the nodes (with their links) and the
// results in that order; null if any allocation fails.
Hashtable *hashtable_new(int tablesize, int num_nodes, int num_results)
{
  Hashtable *table = new (std::nothrow) Hashtable();
  if (!table)
    return nullptr;
  table->hashtable = new (std::nothrow) hashlink[tablesize > 0 ? tablesize : 1];
  table->all_nodes = table->hashtable ? new (std::nothrow) Hashnode[num_nodes > 0 ? num_nodes : 1]
                                      : nullptr;
  table->node_links = table->all_nodes
                          ? new (std::nothrow) hashlink[num_nodes > 0 ? num_nodes : 1]
                          : nullptr;
  table->all_results = table->node_links
                           ? new (std::nothrow) Read_result[num_results > 0 ? num_results : 1]
                           : nullptr;
  if (!table->all_results) {
    hashtable_free(table);
    return nullptr;
  }
  hashtable_init(table, tablesize, num_nodes, num_results);
  return table;
}

Hashnode *hashtable_search(Hashtable *table, const Hash_data *hd)
{
  hashlink link = table->hashtable[bucket_of(table, hd->hashval)];
  while (link.node >= 0) {
    if (link.hashval == hd->hashval) {
      Hashnode *node = &table->all_nodes[link.node];
      if (hashposition_compare(&node->key.hashpos, &hd->hashpos) == 0)
        return node;
    }
    if (!link.more)
      break;
    link = table->node_links[link.node];
  }
  return nullptr;
}

Hashnode *hashtable_enter_position(Hashtable *table, const Hash_data *hd)
{
  while (table->free_node < table->num_nodes
         && table->all_nodes[table->free_node].results != nullptr)
    table->free_node++;
  if (table->free_node >= table->num_nodes)
    return nullptr;

  int k = table->free_node++;
  if (table->free_node > table->nodes_used)
    table->nodes_used = table->free_node;
  Hashnode *node = &table->all_nodes[k];
  node->key = *hd;
  node->results = nullptr;
  hashlink &head = table->hashtable[bucket_of(table, hd->hashval)];
  table->node_links[k] = head;
  head = {k, head.node >= 0 ? 1u : 0u, hd->hashval};
  stats.position_entered++;
  return node;
}

Read_result *hashnode_search(Hashnode *node, uint32_t key)
{
  for (Read_result *r = node->results; r; r = r->next)
    if (r->compressed_data == key)
      return r;
  return nullptr;
}

Read_result *hashnode_new_result(Hashtable *table, Hashnode *node, uint32_t key)
{
  while (table->free_result < table->num_results
         && rr_get_status(&table->all_results[table->free_result]) != 0)
    table->free_result++;
  if (table->free_result >= table->num_results)
    return nullptr;

  Read_result *r = &table->all_results[table->free_result++];
  if (table->free_result > table->results_used)
    table->results_used = table->free_result;
  r->compressed_data = key;
  r->result_ri_rj = 1 << 24;
  r->read_serial = current_read_serial;
  r->owner = (int)(node - table->all_nodes);
  r->next = node->results;
  node->results = r;
  return r;
}

// Whether the partial clear drops a result: closed tactical results at
// stack level 3 and deeper.
bool released_by_partial_clear(const Read_result *r)
{
  int routine = rr_get_routine(r);
  return rr_get_status(r) == 2 && rr_get_stackp(r) >= 3 && routine != OWL_ATTACK
         && routine != OWL_DEFEND;
}

// Frees the results the clear drops and links every other result in use
// back to its node, in one pass over the result array: every result in use
// is on its node's list and every vacant one on none, so the pass sees
// exactly the results a walk of the lists would, without chasing the
// scattered links.  The order of a node's results does not matter: a
// question has at most one entry per position.  The lists are built in
// `first` (the first result of each node, -1 for none), a compact array,
// and written to the nodes in one sequential pass.  Returns the number of
// results freed and, given `counts`, counts every result seen.
int hashtable_unlink_closed_results(Hashtable *table, int counts[][20], std::vector<int> &first)
{
  first.assign((size_t)table->num_nodes, -1);
  int released = 0;
  for (int k = table->num_results - 1; k >= 0; k--) {
    Read_result *r = &table->all_results[k];
    if (rr_get_status(r) == 0)
      continue;
    if (counts) {
      int level = rr_get_stackp(r);
      counts[rr_get_routine(r)][level < 19 ? level : 19]++;
    }
    if (released_by_partial_clear(r)) {
      r->result_ri_rj = 0;
      r->next = nullptr;
      r->owner = -1;
      released++;
      continue;
    }
    int &head = first[(size_t)r->owner];
    r->next = head >= 0 ? &table->all_results[head] : nullptr;
    head = k;
  }
  for (int k = 0; k < table->num_nodes; k++)
    table->all_nodes[k].results = first[(size_t)k] >= 0 ? &table->all_results[first[(size_t)k]]
                                                        : nullptr;
  return released;
}

void print_clear_statistics(int counts[][20])
{
  std::fprintf(stderr, "routine        total     0     1     2     3     4     5     6     7"
                       "     8     9    10    11    12    13    14    15    16    17    18"
                       "    19\n");
  for (int routine = 0; routine < NUM_CACHED_ROUTINES; routine++) {
    int total = 0;
    for (int level = 0; level < 20; level++)
      total += counts[routine][level];
    if (total == 0)
      continue;
    std::fprintf(stderr, "%-14s%6d", routine_names[routine], total);
    for (int level = 0; level < 20; level++)
      std::fprintf(stderr, "%6d", counts[routine][level]);
    std::fprintf(stderr, "\n");
  }
}

// The bucket walk below is bound by memory latency: the links it follows
// lie scattered over the link array.  The first link of a bucket a little
// ahead is fetched, so that the loads overlap.
constexpr int LINK_PREFETCH_DISTANCE = 16;

inline void prefetch_ahead(const Hashtable *table, int bucket)
{
  if (bucket + LINK_PREFETCH_DISTANCE < table->hashtablesize) {
    int node = table->hashtable[bucket + LINK_PREFETCH_DISTANCE].node;
    if (node >= 0)
      __builtin_prefetch(&table->node_links[node]);
  }
}

// Walks every bucket, so that every linked node is seen, including one
// that was entered without getting a result; whether a node keeps any
// result is read from the compact array the unlinking built, not from
// the node.  Returns the number of results freed.
int hashtable_partially_clear(Hashtable *table)
{
  DEBUG(DEBUG_READING_PERFORMANCE, "Hashtable cleared because it was full.\n");
  int counts[NUM_CACHED_ROUTINES][20] = {};
  // The counts are only printed, so they are only kept for the printout.
  bool print_counts = debug & DEBUG_READING_PERFORMANCE;
  static std::vector<int> first;
  int released = hashtable_unlink_closed_results(table, print_counts ? counts : nullptr, first);
  for (int bucket = 0; bucket < table->hashtablesize; bucket++) {
    prefetch_ahead(table, bucket);
    hashlink *link = &table->hashtable[bucket];
    bool unlinked = false;
    while (link->node >= 0) {
      int k = link->node;
      if (first[(size_t)k] < 0) {
        *link = table->node_links[k];
        table->node_links[k] = END_OF_CHAIN;
        unlinked = true;
      }
      else
        link = &table->node_links[k];
    }
    // A node whose successor went may now end the chain.
    if (unlinked)
      for (link = &table->hashtable[bucket]; link->node >= 0; link = &table->node_links[link->node])
        link->more = table->node_links[link->node].node >= 0;
  }
  if (print_counts)
    print_clear_statistics(counts);
  table->free_node = 0;
  table->free_result = 0;
  return released;
}

// Inline in get_read_result: every lookup of the readers comes here.
[[gnu::always_inline]] inline int do_get_read_result(int routine, int komaster, int kom_i,
                                                     int kom_j, int si, int sj,
                                                     Read_result **read_result)
{
  Hashnode *node = hashtable_search(movehash, &hashdata);
  if (node) {
    stats.position_hits++;
    if (verbose >= 3)
      gprintf("We found position %H in the hash table...\n", (unsigned long)hashdata.hashval);
  }
  else {
    node = hashtable_enter_position(movehash, &hashdata);
    if (node && verbose >= 3)
      gprintf("Created position %H in the hash table...\n", (unsigned long)hashdata.hashval);
  }
  if (!node) {
    *read_result = nullptr;
    return 0;
  }

  uint32_t key = rr_key(komaster, kom_i, kom_j, routine, si, sj, stackp);
  Read_result *result = hashnode_search(node, key);
  if (result) {
    stats.read_result_hits++;
    if (result->read_serial != current_read_serial)
      foreign_hit = 1;
    *read_result = result;
    return 1;
  }

  if (verbose >= 3)
    gprintf("...but no previous result for routine %d and (%m)...", routine, si, sj);
  result = hashnode_new_result(movehash, node, key);
  if (result) {
    stats.read_result_entered++;
    if (verbose >= 3)
      gprintf("%o...so we allocate a new one.\n");
  }
  else if (verbose >= 3)
    gprintf("%o...and unfortunately there was no room for one.\n");
  *read_result = result;
  return 0;
}

// Converts a count computed in double precision; false when it does not
// fit an int.
bool fits_int(double value, int *out)
{
  if (!(value >= 0.0) || value > (double)INT_MAX)
    return false;
  *out = (int)value;
  return true;
}

}  // namespace

void reading_cache_init(double bytes)
{
  hashtable_free(movehash);
  movehash = nullptr;
  cached_board_size = -1;

  float f = (float)(bytes / 154.8);
  if (!(f >= 1.0f)) {
    hashflags = 0;
    f = 0.0f;
  }

  int tablesize = 0;
  int nodes = 0;
  int results = 0;
  if (fits_int(std::trunc(1.5 * (double)f), &tablesize) && fits_int(std::trunc((double)f), &nodes)
      && fits_int(std::trunc(1.4 * (double)f), &results))
    movehash = hashtable_new(tablesize, nodes, results);

  if (!movehash) {
    std::fprintf(stderr, "Warning: failed to allocate hashtable, caching disabled.\n");
    hashflags = 0;
  }
}

// A partial clear walks the whole table.  When one frees almost nothing
// (the table is full of open or shallow results), the lookups that follow
// would each walk the table again for nothing, so that many lookups read
// without an entry before the next clear is tried.
static int lookups_before_next_clear = 0;

void reading_cache_clear()
{
  if (movehash)
    hashtable_clear(movehash);
  cached_board_size = board_size;
  lookups_before_next_clear = 0;
}

int get_read_result(int routine, int komaster, int kom_i, int kom_j, int *si, int *sj,
                    Read_result **read_result)
{
  if (stackp > depth || stackp >= MAX_CACHED_STACKP || !movehash || movehash->hashtablesize == 0) {
    *read_result = nullptr;
    return 0;
  }
  // Images packed for another board size could compare equal to this one's.
  if (cached_board_size != board_size)
    reading_cache_clear();

  find_origin(*si, *sj, si, sj);
  int found = do_get_read_result(routine, komaster, kom_i, kom_j, *si, *sj, read_result);
  if (*read_result == nullptr) {
    if (lookups_before_next_clear > 0) {
      lookups_before_next_clear--;
      return found;
    }
    int released = hashtable_partially_clear(movehash);
    if (released < movehash->num_results / 64)
      lookups_before_next_clear = movehash->num_results / 16;
    found = do_get_read_result(routine, komaster, kom_i, kom_j, *si, *sj, read_result);
  }
  return found;
}

read_token reading_cache_begin_read()
{
  read_token outer = {current_read_serial, foreign_hit};
  active_reads++;
  current_read_serial = ++last_read_serial;
  foreign_hit = 0;
  return outer;
}

int reading_cache_end_read(const read_token &outer)
{
  int clean = !foreign_hit;
  active_reads--;
  current_read_serial = outer.serial;
  // A nested read cleared the enclosing read's shadow.
  foreign_hit = active_reads > 0 ? 1 : outer.foreign_hit;
  return clean;
}

const char *routine_name(int routine)
{
  if (routine < 0 || routine >= NUM_CACHED_ROUTINES)
    return "unknown";
  return routine_names[routine];
}

void read_result_dump(const Read_result *result, FILE *outfile)
{
  std::fprintf(outfile, "Komaster %d (%d, %d) Routine %d, (%d, %d), depth: %d ",
               rr_get_komaster(result), rr_get_kom_i(result), rr_get_kom_j(result),
               rr_get_routine(result), rr_get_str_i(result), rr_get_str_j(result),
               rr_get_stackp(result));
  std::fprintf(outfile, "Result: %d %d, (%d, %d)\n", rr_get_status(result),
               rr_get_result(result), rr_get_result_i(result), rr_get_result_j(result));
}

void hashnode_dump(const Hashnode *node, FILE *outfile)
{
  std::fprintf(outfile, "Hash value: %lx\n", (unsigned long)node->key.hashval);
  hashposition_dump(&node->key.hashpos, outfile);
  for (const Read_result *r = node->results; r; r = r->next)
    read_result_dump(r, outfile);
}

void hashtable_dump(const Hashtable *table, FILE *outfile)
{
  int positions = 0;
  for (int k = 0; k < table->num_nodes; k++)
    if (table->all_nodes[k].results)
      positions++;
  std::fprintf(outfile, "Dump of hashtable\n");
  std::fprintf(outfile, "Total size: %d\n", table->num_nodes);
  std::fprintf(outfile, "Size of hash table: %d\n", table->hashtablesize);
  std::fprintf(outfile, "Number of positions in table: %d\n", positions);
  for (int bucket = 0; bucket < table->hashtablesize; bucket++) {
    std::fprintf(outfile, "Bucket %5d: ", bucket);
    if (table->hashtable[bucket].node < 0)
      std::fprintf(outfile, "empty");
    for (int k = table->hashtable[bucket].node; k >= 0; k = table->node_links[k].node)
      hashnode_dump(&table->all_nodes[k], outfile);
    std::fprintf(outfile, "\n");
  }
}
