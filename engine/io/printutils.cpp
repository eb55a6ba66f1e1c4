// The trace printer with its Go directives, the names of the engine's
// codes, vertex parsing and the assertion failure path.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "io.h"
#include "directives.h"
#include "qv_utils.h"
#include "vertex_text.h"
#include "whole_number.h"

namespace {

// Rows count from the top but vertices from the bottom, so i = 3 on a 19x19 board prints as 16.
// The pass test comes first because (-1, -1) is also off the board and would otherwise print in
// brackets.
void print_vertex(FILE *outfile, int i, int j, bool aligned)
{
  if (i == -1 && j == -1)
    std::fputs("PASS", outfile);
  else if (!ON_BOARD(i, j))
    std::fprintf(outfile, "[%d,%d]", i, j);
  else if (aligned)
    std::fprintf(outfile, "%c%-2d", column_letter(j), board_size - i);
  else
    std::fprintf(outfile, "%c%d", column_letter(j), board_size - i);
}

// The trace printer's own directives: %x, %f (two decimals), %H (a hash
// value), %C (a colour name), %m and %M (a vertex, %M padded to three).
bool trace_directive(FILE *outfile, char directive, va_list *ap)
{
  // The list comes by pointer so that each argument taken here is also consumed for the caller. An
  // unknown directive returns false with nothing consumed.
  switch (directive) {
  case 'x':
    std::fprintf(outfile, "%x", va_arg(*ap, unsigned int));
    return true;
  case 'f':
    std::fprintf(outfile, "%.2f", va_arg(*ap, double));
    return true;
  case 'H':
    // The argument must be passed as unsigned long; a 32-bit hash value needs a cast at the call.
    std::fprintf(outfile, "%lx", va_arg(*ap, unsigned long));
    return true;
  case 'C':
    std::fputs(color_to_string(va_arg(*ap, int)), outfile);
    return true;
  case 'm':
  case 'M': {
    // Two separate statements fix the order, row before column; as arguments of one call they
    // could be read in either order.
    int i = va_arg(*ap, int);
    int j = va_arg(*ap, int);
    print_vertex(outfile, i, j, directive == 'M');
    return true;
  }
  default:
    return false;
  }
}

}  // namespace

void vgprintf(FILE *outfile, const char *fmt, va_list ap)
{
  // A leading "%o" suppresses the indentation and is skipped; it has this effect only at the very
  // start of the format.
  if (fmt[0] == '%' && fmt[1] == 'o')
    fmt += 2;
  else if (stackp > 0) {
    // Two blanks per trial move on the stack, so depth 5 indents by 10; from depth 16 on the
    // indentation stays at 32.
    int indent = 2 * stackp;
    if (indent > 32)
      indent = 32;
    std::fprintf(outfile, "%*s", indent, "");
  }

  write_directives(outfile, fmt, ap, trace_directive, outfile);
}

void gprintf(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  vgprintf(stderr, fmt, ap);
  va_end(ap);
}

void mprintf(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  // When the protocol uses standard output, messages go to stderr so that they do not mix with the
  // replies.
  vgprintf(protocol_on_stdout ? stderr : stdout, fmt, ap);
  va_end(ap);
}

// The banner names the source file as the engine's sources are known:
// without directory, with the extension ".c".
static void source_name(const char *file, char *out, size_t len)
{
  const char *base = std::strrchr(file, '/');
  base = base ? base + 1 : file;
  qv_snprintf(out, len, "%s", base);
  // Cutting two characters after the dot keeps ".c", so "hash.cpp" becomes "hash.c". Names with
  // another extension stay as they are.
  char *dot = std::strrchr(out, '.');
  if (dot && std::strcmp(dot, ".cpp") == 0)
    dot[2] = '\0';
}

void abortgo(const char *file, int line, const char *msg, int x, int y)
{
  char name[128];
  source_name(file, name, sizeof name);
  verbose = 4;
  // A caller without a point passes (-1, -1), which %m prints as PASS.
  gprintf("%o\n\n***assertion failure:\n%s:%d - %s near %m***\n\n", name, line, msg, x, y);
  dump_stack();
  showboard(0);
  // The trial moves are taken back one at a time with a board after each, which shows the whole
  // line of reading down to the game position.
  while (stackp > 0) {
    popgo();
    showboard(0);
  }
  std::fprintf(stderr, "\nquorvin %s: You stepped on a bug.\n", qv_version());
  std::fprintf(stderr,
               "Please save this game as an SGF file and report the problem to the\n"
               "Quorvin developers, together with the file abortgo.sgf if one was written.\n\n");
  // abort need not flush open streams, so the report is pushed out first.
  std::fflush(stderr);
  std::abort();
}

const char *color_to_string(int color)
{
  switch (color) {
  case EMPTY: return "empty";
  case WHITE: return "white";
  case BLACK: return "black";
  case GRAY: return "gray";
  case WHITE_BORDER: return "white border";
  case BLACK_BORDER: return "black border";
  default: return "purple?";
  }
}

const char *status_to_string(int status)
{
  switch (status) {
  case DEAD: return "DEAD";
  case ALIVE: return "ALIVE";
  case CRITICAL: return "CRITICAL";
  case UNKNOWN: return "UNKNOWN";
  case UNCHECKED: return "UNCHECKED";
  case CAN_THREATEN_ATTACK: return "CAN_THREATEN_ATTACK";
  case CAN_THREATEN_DEFENSE: return "CAN_THREATEN_DEFENSE";
  default: return "ERROR";
  }
}

// Covers more codes than status_to_string, but has no case for UNKNOWN or UNCHECKED.
const char *safety_to_string(int status)
{
  switch (status) {
  case DEAD: return "DEAD";
  case ALIVE: return "ALIVE";
  case CRITICAL: return "CRITICAL";
  case INESSENTIAL: return "INESSENTIAL";
  case TACTICALLY_DEAD: return "TACTICALLY_DEAD";
  case WEAK: return "WEAK";
  case WEAKLY_ALIVE: return "WEAKLY_ALIVE";
  case ALIVE_IN_SEKI: return "ALIVE_IN_SEKI";
  case STRONGLY_ALIVE: return "STRONGLY_ALIVE";
  case INVINCIBLE: return "INVINCIBLE";
  case INSUBSTANTIAL: return "INSUBSTANTIAL";
  case CAN_THREATEN_ATTACK: return "CAN_THREATEN_ATTACK";
  case CAN_THREATEN_DEFENSE: return "CAN_THREATEN_DEFENSE";
  default: return "ERROR";
  }
}

const char *result_to_string(int result)
{
  switch (result) {
  case 0: return "0";
  case KO_B: return "KO_B";
  case KO_A: return "KO_A";
  case WIN: return "WIN";
  default: return "ERROR";
  }
}

const char *location_to_string(int i, int j)
{
  // The next call overwrites this buffer, so two results used in one print call would show the
  // same text; copy the first if both are needed.
  static char buf[32];
  if (i < 0)
    qv_snprintf(buf, sizeof buf, "Pass");
  else
    qv_snprintf(buf, sizeof buf, "%c%d", column_letter(j), board_size - i);
  return buf;
}

// Unlike letter_column, this reader takes the letter I too, as column H.
int string_to_location(int boardsize, const char *str, int *m, int *n)
{
  if (!std::isalpha((unsigned char)str[0]))
    return 0;
  int col = std::tolower((unsigned char)str[0]) - 'a';
  if (std::tolower((unsigned char)str[0]) > 'h')
    col--;
  if (col < 0 || col >= boardsize)
    return 0;
  if (!std::isdigit((unsigned char)str[1]))
    return 0;
  int number;
  read_whole_number(str + 1, &number);
  // "D4" on a 19x19 board gives column 3 and row 15. The number 0 gives a row equal to boardsize,
  // which the next test rejects.
  int row = boardsize - number;
  if (row < 0 || row >= boardsize)
    return 0;
  *n = col;
  *m = row;
  // The outputs are written only on success; after a return of 0 the caller's values are
  // unchanged.
  return 1;
}
