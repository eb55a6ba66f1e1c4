// Stand-in for the owl reader's node counter and hotspots until the owl
// reader is built: no owl reading runs yet, so the count stays 0 and no
// point has owl effort near it.  This file goes when the owl unit defines
// them.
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

void owl_hotspots(float values[MAX_BOARD][MAX_BOARD])
{
  for (int i = 0; i < MAX_BOARD; i++)
    for (int j = 0; j < MAX_BOARD; j++)
      values[i][j] = 0.0f;
}
