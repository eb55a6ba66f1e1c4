// Private to the eye analysis (and its white-box tests): the table of
// eye-shape graphs the evaluation matches, and the drawing of eye points
// its traces share.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include "eye_spaces.h"
#include "eyes.h"

// The shapes recognize_eye tries, in table order up to the terminator: the
// compiled database `graphs`, unless a test puts its own table here.
extern const eye_graph *eye_shapes;

// Draws the smallest rectangle around the points marked in in_space, one
// mark per point: blank outside; an empty point "!" if marginal, "h" if a
// half eye, else "."; a stone "H" if a half eye, else "X" (eye_domains.cpp).
void print_eye_points(const bool in_space[MAX_BOARD][MAX_BOARD], const row_of_eye_data *eye,
                      const half_eye_data heye[MAX_BOARD][MAX_BOARD]);
