// State the dragon units share: whether the dragon ids exist yet.  Only
// the dragon units (dragon*.cpp, connections.cpp) and their tests include
// this header.
#pragma once

#ifndef QV_ENGINE_INTERNAL
#error "a private header of the engine: include the subsystem headers instead"
#endif

// 0 while dragons may still be joined, 1 once ids and dragon2 exist
// (from initialize_supplementary_dragon_data to the next make_dragons).
extern int dragon2_initialized;
