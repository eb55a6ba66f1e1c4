// Stand-in for the owl reader's node counter until the owl reader is built:
// no owl reading runs yet, so the count stays 0.  This file goes when the
// owl unit defines the counter.
#include "owl.h"

namespace {

int owl_nodes = 0;      // owl nodes since the last reset; nothing raises it yet

}  // namespace

void reset_owl_node_counter()
{
  owl_nodes = 0;
}

int get_owl_node_counter()
{
  return owl_nodes;
}
