// Reading-trace hooks of the move stack.  They are only reached while a
// trace tree is open (sgf_dumptree set), which nothing does yet.
#include "liberty.h"

void sgf_trace_trial_move(int color, int i, int j, const char *comment)
{
  (void)color;
  (void)i;
  (void)j;
  (void)comment;
}

void sgf_trace_pop()
{
}
