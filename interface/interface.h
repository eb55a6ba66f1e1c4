// The front ends: the modes main dispatches to and the process-wide values
// the entry owns.
#pragma once

#include <csignal>

// Reading-cache budget in megabytes (set by -M), 16 at start.
extern float memory;
// Set by the SIGTERM handler; the ASCII, GMP and solo loops poll it.
extern volatile sig_atomic_t time_to_die;

void play_gtp();
