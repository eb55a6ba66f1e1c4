// The SGF reader: a recursive-descent parser over one character of
// lookahead that reads the first game tree of a file into nodes.  It
// tolerates junk before the game and lower-case letters in property names,
// and is strict about brackets and parentheses inside the game.  A syntax
// error prints its message, frees what was read and makes readsgffile
// return null; the process goes on.  Only regular files are read, and at
// most SGF_MAX_INPUT_BYTES of any input, so that every read ends soon.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sgf_properties.h"
#include "sgftree.h"

namespace {

// Parser state: one parse at a time.
FILE *sgffile;                  // the input stream, null between parses
int lookahead;                  // the current character, EOF at end of input
int nesting;                    // game trees open, the outermost counting 1
long bytes_read;                // characters taken from the input so far
int nodes_made;                 // nodes built from the input so far

constexpr int VALUE_BUFFER = 4000;      // a value keeps at most 3999 characters
char value_buffer[VALUE_BUFFER];

enum GametreeMode { LAX, STRICT };

// Thrown by parse_error and caught by readsgffile, which frees the partial
// tree; it unwinds the recursion of gametree.
struct ParseFailure {};

[[noreturn]] void parse_error(const char *format, int arg)
{
  std::fprintf(stderr, format, arg);
  std::fputc('\n', stderr);
  throw ParseFailure();
}

[[noreturn]] void too_long()
{
  parse_error("input longer than %d MB", SGF_MAX_INPUT_MB);
}

// A new node of the tree being read, within the reader's node cap.
SGFNode *new_node()
{
  if (++nodes_made > SGF_MAX_NODES)
    parse_error("more than %d nodes", SGF_MAX_NODES);
  return sgfNewNode();
}

// The next character of the input, EOF at its end.
int next_char()
{
  int c = std::getc(sgffile);
  if (c != EOF && ++bytes_read > SGF_MAX_INPUT_BYTES)
    too_long();
  return c;
}

// The next character that is not white space.
void nexttoken()
{
  do
    lookahead = next_char();
  while (std::isspace(lookahead));
}

void match(int expected)
{
  if (lookahead != expected)
    parse_error("expected: %c", expected);
  nexttoken();
}

// Letters of the identifier: the upper-case ones are kept, at most two, the
// lower-case ones dropped (so "AddBlack" reads as AB).  A name without any
// upper-case letter comes out empty.
void propident(char name[3])
{
  int len = 0;
  while (std::isalpha(lookahead)) {
    if (std::isupper(lookahead) && len < 2)
      name[len++] = (char)lookahead;
    nexttoken();
  }
  name[len] = '\0';
}

// Reads "[...]" into value_buffer.  A backslash takes the next character as
// it is; an escaped line break (CR, LF, CR LF or LF CR) is a soft line
// break: it is dropped and reading goes on with the character after it as
// with any other (so "\" LF "]" still ends the value, as SGF editors that
// wrap long lines expect).  Trailing white space is removed, never the
// first character.
void propvalue()
{
  match('[');
  int len = 0;
  while (lookahead != ']' && lookahead != '\0' && lookahead != EOF) {
    if (lookahead == '\\') {
      lookahead = next_char();
      if (lookahead == '\r' || lookahead == '\n') {
        int other = lookahead == '\r' ? '\n' : '\r';
        lookahead = next_char();
        if (lookahead == other)
          lookahead = next_char();
        continue;
      }
      if (lookahead == EOF || lookahead == '\0')
        break;
    }
    if (len < VALUE_BUFFER - 1)
      value_buffer[len++] = (char)lookahead;
    lookahead = next_char();
  }
  match(']');
  while (len > 1 && std::isspace((unsigned char)value_buffer[len - 1]))
    len--;
  value_buffer[len] = '\0';
}

// Index of an SGF coordinate letter ("a" to "z", then "A" to "Z"), -1 for
// anything else, and back.
int letter_index(char c)
{
  if (c >= 'a' && c <= 'z')
    return c - 'a';
  if (c >= 'A' && c <= 'Z')
    return c - 'A' + 26;
  return -1;
}

char index_letter(int index)
{
  return (char)(index < 26 ? 'a' + index : 'A' + index - 26);
}

// Appends the value as one property behind `last`; a compressed list of
// points ("aa:cc", the rectangle between two corners) of a point-list
// property becomes one property per point, row by row.
SGFProperty *add_value(SGFNode *n, const char *name, SGFProperty *last)
{
  const char *v = value_buffer;
  int c1, r1, c2, r2;
  if (!sgf_is_point_list(sgf_packed_name(name[0], name[1] ? name[1] : ' '))
      || std::strlen(v) != 5 || v[2] != ':' || (c1 = letter_index(v[0])) < 0
      || (r1 = letter_index(v[1])) < 0 || (c2 = letter_index(v[3])) < 0
      || (r2 = letter_index(v[4])) < 0)
    return sgfMkProperty(name, v, n, last);

  if (c1 > c2)
    std::swap(c1, c2);
  if (r1 > r2)
    std::swap(r1, r2);
  for (int r = r1; r <= r2; r++)
    for (int c = c1; c <= c2; c++) {
      char point[3] = {index_letter(c), index_letter(r), '\0'};
      last = sgfMkProperty(name, point, n, last);
    }
  return last;
}

// A name and its values, each value its own property, in order.  A name
// without upper-case letters is not stored: its values are read and
// dropped.
SGFProperty *property(SGFNode *n, SGFProperty *last)
{
  char name[3];
  propident(name);
  do {
    propvalue();
    if (name[0] != '\0')
      last = add_value(n, name, last);
  } while (lookahead == '[');
  return last;
}

void node(SGFNode *n)
{
  match(';');
  SGFProperty *last = nullptr;
  while (std::isalpha(lookahead))
    last = property(n, last);
}

// Nodes joined by ";", each the child of the one before; returns the last.
SGFNode *sequence(SGFNode *n)
{
  node(n);
  while (lookahead == ';') {
    SGFNode *child = new_node();
    child->parent = n;
    n->child = child;
    n = child;
    node(n);
  }
  return n;
}

// Skips junk up to a "(" that is followed, after any further "(", by ";".
// A zero character ends the junk as the end of input does: the input is
// not text.
void skip_to_game()
{
  for (;;) {
    if (lookahead == EOF || lookahead == '\0')
      parse_error("Empty file?", 0);
    if (lookahead == '(') {
      while (lookahead == '(')
        nexttoken();
      if (lookahead == ';')
        return;
    }
    else
      nexttoken();
  }
}

// A game tree into *slot.  The new node is linked before anything is read
// into it, so the partial tree is always reachable from the root.
void gametree(SGFNode **slot, SGFNode *parent, GametreeMode mode)
{
  if (++nesting > SGF_MAX_NESTING)
    parse_error("variations nested deeper than %d levels", SGF_MAX_NESTING);
  if (mode == LAX)
    skip_to_game();
  else
    match('(');

  SGFNode *head = new_node();
  head->parent = parent;
  *slot = head;
  SGFNode *last = sequence(head);

  SGFNode **variation = &last->child;
  while (lookahead == '(') {
    gametree(variation, last, STRICT);
    variation = &(*variation)->next;
  }
  if (mode == STRICT)
    match(')');
  nesting--;
}

void check_game_type(SGFNode *root)
{
  int gametype = 0;
  if (!sgfGetIntProperty(root, "GM", &gametype))
    std::fprintf(stderr, "Couldn't find the game type (GM) attribute!\n");
  if (gametype != 1) {
    std::fprintf(stderr, "SGF file might be for game other than go: %d\n", gametype);
    std::fprintf(stderr, "Trying to load anyway.\n");
  }
}

// Opens a regular file for reading; null for anything else.  The type is
// checked before the file is opened, so that opening has no effect on a
// device and cannot wait for a pipe's writer, and again on the open file,
// which is what is read.
FILE *open_regular_file(const char *filename)
{
  struct stat st;
  if (stat(filename, &st) != 0 || !S_ISREG(st.st_mode))
    return nullptr;
  int fd = open(filename, O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0)
    return nullptr;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return nullptr;
  }
  FILE *file = fdopen(fd, "r");
  if (!file)
    close(fd);
  return file;
}

// The parse of one input; null after a syntax error or an input too long.
SGFNode *parse_input(FILE *file)
{
  sgffile = file;
  nesting = 0;
  bytes_read = 0;
  nodes_made = 0;
  SGFNode *root = nullptr;
  try {
    nexttoken();
    gametree(&root, nullptr, LAX);
  }
  catch (const ParseFailure &) {
    sgfFreeNode(root);
    root = nullptr;
  }
  sgffile = nullptr;
  return root;
}

}  // namespace

SGFNode *readsgffile(const char *filename)
{
  bool from_stdin = std::strcmp(filename, "-") == 0;
  FILE *file = from_stdin ? stdin : open_regular_file(filename);
  if (!file)
    return nullptr;
  SGFNode *root = parse_input(file);
  if (!from_stdin)
    std::fclose(file);
  if (root)
    check_game_type(root);
  return root;
}
