// Reading-trace hooks: the move stack appends its trial moves here, and the
// readers their result comments.  They are only reached while a trace tree
// is open (sgf_dumptree set).  Until the trace tree exists they format what
// they would write and write nothing.
#include <string>

#include "cache.h"
#include "liberty.h"
#include "qv_utils.h"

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

void sgf_trace_comment(const char *comment)
{
  (void)comment;
}

namespace {

char trace_column(int j)
{
  return (char)('A' + j + (j >= 8));
}

}  // namespace

void sgf_trace(const char *func, int si, int sj, int i, int j, int result,
               const char *message)
{
  char buf[64];
  std::string comment;
  qv_snprintf(buf, sizeof buf, " %c%d: ", trace_column(sj), board_size - si);
  comment = func;
  comment += buf;
  if (result == 0)
    comment += "0";
  else if (ON_BOARD(i, j)) {
    qv_snprintf(buf, sizeof buf, "%s %c%d", result_to_string(result), trace_column(j),
                board_size - i);
    comment += buf;
  }
  else if (i == -1 && j == -1) {
    comment += result_to_string(result);
    comment += " PASS";
  }
  else {
    qv_snprintf(buf, sizeof buf, "%s [%d,%d]", result_to_string(result), i, j);
    comment += buf;
  }
  if (message) {
    comment += " (";
    comment += message;
    comment += ")";
  }
  sgf_trace_comment(comment.c_str());
}
