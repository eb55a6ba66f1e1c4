/*
 * Reads commands from standard input line by line, splits each into an id, a command word and its
 * arguments, and calls the handler found in a table that ends at a null name. Handlers read their
 * arguments with the decoders, which return the number of characters consumed, 0 meaning failure,
 * and write an answer that opens with a status character and closes with a blank line. The vertex
 * decoders and printers depend on the shared gtp_boardsize, so gtp_internal_set_boardsize has to
 * run before them.
 */
#include "gtp.h"

#include <cassert>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "directives.h"
#include "quorvin.h"
#include "vertex_text.h"
#include "whole_number.h"

namespace {

// Starts at -1 so that the asserts in the decoders and in gtp_print_vertices catch a use before
// the size is set.
int gtp_boardsize = -1;   // the protocol's own copy of the board size

// Lines of any real command fit many times over; a longer one (an endless
// stream without line ends) is not kept whole, so memory stays bounded.
constexpr std::string::size_type MAX_LINE = 1 << 20;

// Reads one line without its line end (LF, with any CR before it); false
// at end of input.  A line longer than MAX_LINE is read to its end and
// dropped: it comes back empty with *too_long set.
bool read_line(std::string &line, bool *too_long)
{
  line.clear();
  *too_long = false;
  int c;
  // Tells an empty line from end of input; a last line without a line end still counts as read.
  bool any = false;
  while ((c = std::getc(stdin)) != EOF) {
    any = true;
    if (c == '\n')
      break;
    if (line.size() < MAX_LINE)
      line.push_back((char)c);
    else
      *too_long = true;
  }
  if (*too_long)
    line.clear();
  while (!line.empty() && line.back() == '\r')
    line.pop_back();
  return any;
}

const char *skip_blanks(const char *s)
{
  // The cast matters: isspace is undefined for negative char values, which bytes above 127 can be.
  while (*s && std::isspace((unsigned char)*s))
    s++;
  return s;
}

void print_vertex_text(FILE *out, int i, int j)
{
  // Row 0 is the top of the board, so on a 19x19 board i = 3 prints as row 16 (19 - 3). A pass is
  // the pair -1, -1.
  if (i == -1 && j == -1)
    std::fputs("PASS", out);
  else if (i < 0 || i >= gtp_boardsize || j < 0 || j >= gtp_boardsize)
    std::fputs("??", out);
  else
    std::fprintf(out, "%c%d", column_letter(j), gtp_boardsize - i);
}

// The answers' own directives: %f as printf writes it, %m (a vertex) and
// %C (white, black or empty).
bool gtp_directive(FILE *out, char directive, va_list *ap)
{
  switch (directive) {
  case 'f':
    std::fprintf(out, "%f", va_arg(*ap, double));
    return true;
  case 'm': {
    // Row and column are fetched in separate statements because the evaluation order of function
    // arguments is unspecified.
    int i = va_arg(*ap, int);
    int j = va_arg(*ap, int);
    print_vertex_text(out, i, j);
    return true;
  }
  case 'C': {
    int color = va_arg(*ap, int);
    std::fputs(color == WHITE ? "white" : color == BLACK ? "black" : "empty", out);
    return true;
  }
  default:
    return false;
  }
}

}  // namespace

gtp_line gtp_split_line(std::string line)
{
  gtp_line split;
  // The comment is cut off before parsing: "12play b D4#x" gives id 12, command "play" and rest "b
  // D4".
  std::string::size_type hash = line.find('#');
  if (hash != std::string::npos)
    line.erase(hash);

  const char *p = line.c_str();
  int value;
  bool overflow;
  int n = read_whole_number(p, &value, &overflow);
  if (n > 0) {
    p += n;
    split.id_overflow = overflow;
    split.id = overflow ? -1 : value;
  }

  p = skip_blanks(p);
  const char *word = p;
  while (*p && !std::isspace((unsigned char)*p))
    p++;
  split.command.assign(word, p);
  split.rest = skip_blanks(p);
  return split;
}

void gtp_main_loop(const gtp_command commands[])
{
  std::string line;
  bool too_long;
  int status = GTP_OK;
  while (read_line(line, &too_long)) {
    if (too_long) {
      gtp_failure(-1, "line too long");
      continue;
    }
    gtp_line split = gtp_split_line(line);
    if (split.id_overflow) {
      gtp_failure(-1, "invalid id");
      continue;
    }
    // A blank line, a comment or a lone id gets no answer at all.
    if (split.command.empty())
      continue;

    // Handlers may write into their argument: the split holds a copy.
    const gtp_command *entry = commands;
    while (entry->name && split.command != entry->name)
      entry++;
    if (entry->name)
      status = entry->function(split.rest.data(), split.id);
    else
      status = gtp_failure(split.id, "unknown command: '%s'", split.command.c_str());

    // After the panic text the loop ends through the status test below, as for GTP_QUIT. An
    // unknown command goes on, since gtp_failure returns GTP_OK.
    if (status == GTP_FATAL)
      gtp_panic();
    std::fflush(stdout);
    if (status != GTP_OK)
      return;
  }
}

void gtp_internal_set_boardsize(int size)
{
  gtp_boardsize = size;
}

void gtp_printid(int id, int status)
{
  // Success with id 5 starts "=5 ", a failure without an id "? ".
  std::putchar(status == 0 ? '=' : '?');
  if (id >= 0)
    std::printf("%d ", id);
  else
    std::putchar(' ');
}

int gtp_finish_response()
{
  // The first line end closes the answer's text, the second makes the blank line that ends the
  // response.
  std::fputs("\n\n", stdout);
  std::fflush(stdout);
  return GTP_OK;
}

static int gtp_answer(int id, int status, const char *format, va_list ap)
{
  gtp_printid(id, status);
  std::vprintf(format, ap);
  return gtp_finish_response();
}

int gtp_success(int id, const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  int result = gtp_answer(id, 0, format, ap);
  va_end(ap);
  return result;
}

int gtp_failure(int id, const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  int result = gtp_answer(id, 1, format, ap);
  va_end(ap);
  return result;
}

void gtp_panic()
{
  std::fputs("! panic\n\n", stdout);
  std::fflush(stdout);
}

void gtp_printf(const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  std::vprintf(format, ap);
  va_end(ap);
}

void gtp_mprintf(const char *format, ...)
{
  va_list ap;
  va_start(ap, format);
  // An unknown directive is reported on the error stream: a message in
  // the answer would break the protocol's framing.
  write_directives(stdout, format, ap, gtp_directive, stderr);
  va_end(ap);
}

int gtp_decode_color(const char *s, int *color)
{
  assert(gtp_boardsize > 0);
  const char *start = s;
  s = skip_blanks(s);
  // Room for six characters and the NUL: a longer word is cut to six, which matches none of the
  // four names.
  char word[7];
  int n = 0;
  while (s[n] && !std::isspace((unsigned char)s[n]) && n < 6) {
    word[n] = (char)std::tolower((unsigned char)s[n]);
    n++;
  }
  word[n] = '\0';
  if (n == 0)
    return 0;
  if (std::strcmp(word, "b") == 0 || std::strcmp(word, "black") == 0)
    *color = BLACK;
  else if (std::strcmp(word, "w") == 0 || std::strcmp(word, "white") == 0)
    *color = WHITE;
  else
    return 0;
  // Leading blanks are counted too, so gtp_decode_move can add this to s to reach the vertex.
  return (int)(s + n - start);
}

int gtp_decode_coord(const char *s, int *i, int *j)
{
  assert(gtp_boardsize > 0);
  const char *start = s;
  s = skip_blanks(s);
  // Without this test the step past the letter would run beyond the NUL.
  if (*s == '\0')
    return 0;
  char letter = *s++;
  int number;
  bool overflow;
  int n = read_whole_number(s, &number, &overflow);
  if (n == 0 || overflow)
    return 0;
  s += n;
  int col = letter_column((unsigned char)letter);
  // On a 19x19 board "D16" gives row 3; a number of 0 gives row 19, which the range check refuses.
  long row = gtp_boardsize - (long)number;
  if (row < 0 || row >= gtp_boardsize || col < 0 || col >= gtp_boardsize)
    return 0;
  *i = (int)row;
  *j = col;
  return (int)(s - start);
}

// When the vertex fails, *color has already been written; callers must go by the 0.
int gtp_decode_move(const char *s, int *color, int *i, int *j)
{
  int n1 = gtp_decode_color(s, color);
  if (n1 == 0)
    return 0;
  int n2 = gtp_decode_coord(s + n1, i, j);
  if (n2 == 0)
    return 0;
  return n1 + n2;
}

// Orders by row, then column, swapping both arrays together so that each pair stays intact.
void sort_moves(int n, int movei[], int movej[])
{
  for (int a = 0; a < n; a++)
    for (int b = a + 1; b < n; b++)
      if (movei[b] < movei[a] || (movei[b] == movei[a] && movej[b] < movej[a])) {
        int ti = movei[a];
        int tj = movej[a];
        movei[a] = movei[b];
        movej[a] = movej[b];
        movei[b] = ti;
        movej[b] = tj;
      }
}

// Reorders the caller's arrays. A pass sorts first, and n = 0 prints nothing.
void gtp_print_vertices(int n, int movei[], int movej[])
{
  assert(gtp_boardsize > 0);
  sort_moves(n, movei, movej);
  for (int k = 0; k < n; k++) {
    if (k > 0)
      std::putchar(' ');
    print_vertex_text(stdout, movei[k], movej[k]);
  }
}

void gtp_print_vertex(int i, int j)
{
  gtp_print_vertices(1, &i, &j);
}
