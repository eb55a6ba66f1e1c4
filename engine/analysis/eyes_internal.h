// Private to the eye analysis (and its white-box tests): the table of
// eye-shape graphs the evaluation matches.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

#include "eyes.h"

// The shapes recognize_eye tries, in table order up to the terminator: the
// compiled database `graphs`, unless a test puts its own table here.
extern const eye_graph *eye_shapes;
