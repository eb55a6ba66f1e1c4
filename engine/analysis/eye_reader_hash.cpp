// The transposition table of the eye-space reader: the configurations of
// the working space met in one search phase, keyed by the contents of its
// points, each with the results of both sides' searches.
#define QV_ASSERT_UNIT "life.c"

#include "eye_reader_internal.h"

namespace eye_reader {

namespace {

constexpr int EYEHASH_BUCKETS = 24999;
constexpr int EYEHASH_NODES = 75000;

eyehash_node *eyehash_table[EYEHASH_BUCKETS];
eyehash_node eyehash_node_table[EYEHASH_NODES];
int next_eyehash_node = 0;

// Two bits per point of the working space: its colour (0 empty, 1 white,
// 2 black).
uint32_t compute_hashvalue()
{
  uint32_t key = 0;
  for (int k = 0; k < eyesize; k++)
    key |= (uint32_t)p[eyei[k]][eyej[k]] << (2 * k);
  return key;
}

}  // namespace

void eyehash_clear()
{
  for (eyehash_node *&bucket : eyehash_table)
    bucket = nullptr;
  next_eyehash_node = 0;
}

eyehash_node *get_eyehash_node(int attack)
{
  int in_progress = attack ? MIN_IN_PROGRESS : MAX_IN_PROGRESS;
  int stored = attack ? MIN_RESULT_STORED : MAX_RESULT_STORED;

  uint32_t key = compute_hashvalue();
  // A ko point inside the space marks the configuration apart.
  if (board_ko_i != -1 && eyeindex[board_ko_i][board_ko_j] >= 0)
    key |= (uint32_t)3 << (2 * eyeindex[board_ko_i][board_ko_j]);

  eyehash_node **link = &eyehash_table[key % EYEHASH_BUCKETS];
  for (eyehash_node *node = *link; node; node = node->next) {
    link = &node->next;
    if (node->hash != key)
      continue;
    if (node->result & in_progress)
      return nullptr;
    if (!(node->result & stored))
      node->result |= in_progress;
    return node;
  }

  if (next_eyehash_node == EYEHASH_NODES)
    return nullptr;
  eyehash_node *node = &eyehash_node_table[next_eyehash_node++];
  node->hash = key;
  node->result = in_progress;
  node->next = nullptr;
  *link = node;
  return node;
}

}  // namespace eye_reader
