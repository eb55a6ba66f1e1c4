// The eye-shape graphs: small eye spaces with their eye counts and vital
// points, compiled from their source under patterns/ by the pattern
// compiler.  Read by the eye-space evaluation.  The vertex types are in
// pattern_codes.h, which the compiler shares.
#pragma once

#include "pattern_codes.h"

// One vertex of a shape.
struct eye_vertex {
  int i, j;                     // row and column in the shape's drawing (not read by the matcher)
  char type;                    // one of EYE_VERTEX_TYPES: what the point must be, whether it is vital
  int neighbors;                // adjacent vertices, 0..4
  int n1, n2, n3, n4;           // their indices, the used ones first, -1 for the rest
  int edge;                     // board edges the point must lie on at least (0, 1, 2)
};

// One shape.
struct eye_graph {
  struct eye_vertex *vertex;    // the vertices; null in the terminator
  int id;                       // 100 x size + serial number
  int esize;                    // vertices
  int msize;                    // marginal vertices (types ! @ ( ))
  int ends;                     // vertices with one neighbour
  int two_neighbors;            // vertices with two neighbours
  int three_neighbors;          // vertices with three neighbours
  int max;                      // eyes when the owner moves first
  int min;                      // eyes when the opponent moves first
  int vital;                    // index of the vital vertex, -1 for none
  int num_vital;                // vertices of a vital type
};

// The shapes in increasing id order, closed by a terminator (null vertex).
extern struct eye_graph graphs[];
