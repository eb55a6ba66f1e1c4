// Reading-trace hooks: the move stack appends its trial moves to the open
// trace tree, and the readers their result comments.  They are reached
// only while a trace tree is open (sgf_dumptree set, sgffile.cpp).
#include <string>

#include "cache.h"
#include "io.h"
#include "qv_utils.h"
#include "vertex_text.h"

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
  char buf[64];
  std::string comment = func;
  qv_snprintf(buf, sizeof buf, " %c%d: ", column_letter(sj), board_size - si);
  comment += buf;
  if (result == 0)
    comment += "0";
  else if (ON_BOARD(i, j)) {
    qv_snprintf(buf, sizeof buf, "%s %c%d", result_to_string(result), column_letter(j),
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
