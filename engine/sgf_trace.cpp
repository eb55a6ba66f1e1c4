// Reading-trace hooks: the move stack appends its trial moves to the open
// trace tree, and the readers their result comments.  They are reached
// only while a trace tree is open (sgf_dumptree set, sgffile.cpp).
#include "liberty.h"
#include "qv_utils.h"

namespace {

// Trace comments are at most this long.
constexpr int MAX_TRACE_COMMENT = 99;

char trace_column(int j)
{
  return (char)('A' + j + (j >= 8));
}

}  // namespace

void sgf_trace_trial_move(int color, int i, int j, const char *comment)
{
  sgftreeAddPlayLast(sgf_dumptree, nullptr, color, i, j);
  sgf_trace_comment(comment);
}

// The node before the move becomes current; the two pass nodes in front of
// a ko capture are left together with it.
void sgf_trace_pop()
{
  SGFNode *node = sgftreeNodeCheck(sgf_dumptree, nullptr)->parent;
  while (node && is_pass_node(node, board_size))
    node = node->parent;
  sgftreeSetLastNode(sgf_dumptree, node ? node : sgf_dumptree->root);
}

void sgf_trace_comment(const char *comment)
{
  sgftreeAddComment(sgf_dumptree, nullptr, comment);
}

void sgf_trace(const char *func, int si, int sj, int i, int j, int result,
               const char *message)
{
  char comment[MAX_TRACE_COMMENT + 1];
  char answer[64];
  if (result == 0)
    qv_snprintf(answer, sizeof answer, "0");
  else if (ON_BOARD(i, j))
    qv_snprintf(answer, sizeof answer, "%s %c%d", result_to_string(result), trace_column(j),
                board_size - i);
  else if (i == -1 && j == -1)
    qv_snprintf(answer, sizeof answer, "%s PASS", result_to_string(result));
  else
    qv_snprintf(answer, sizeof answer, "%s [%d,%d]", result_to_string(result), i, j);

  if (message)
    qv_snprintf(comment, sizeof comment, "%s %c%d: %s (%s)", func, trace_column(sj),
                board_size - si, answer, message);
  else
    qv_snprintf(comment, sizeof comment, "%s %c%d: %s", func, trace_column(sj),
                board_size - si, answer);
  sgf_trace_comment(comment);
}
