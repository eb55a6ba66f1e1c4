// Opening books: whole-board positions, each with one recommended move and
// a weight.  An entry gives its position either as a diagram of the whole
// board or as a list of stones with offsets from the centre point.
#include <algorithm>
#include <cctype>
#include <set>

#include "patcompile.h"

namespace patc {

namespace {

// Turns the parsed source of an opening book into a Book, or throws a SourceError at the first
// thing wrong. build_book reads the header first, because the board size fixes the centre and the
// range of the offsets. It then has one BookBuilder build the entries in turn, each from a diagram
// or a list of stones, and refuses doubled stones and repeated entries. The builder works on a
// single entry_ that each build resets, and it refers to the caller's file name and book, which
// must outlive it.
class BookBuilder {
public:
  BookBuilder(const std::string &file, Book &book) : file_(file), book_(book) {}
  BookEntry build(const Entry &entry);

private:
  [[noreturn]] void fail(int line, const std::string &msg) const
  {
    throw SourceError(file_, line, "entry " + entry_.name + ": " + msg);
  }
  void from_diagram(const Section &sec);
  void from_list(const Section &stones, const Section *move);
  void check_offset(int line, int x, int y) const;

  const std::string &file_;
  Book &book_;
  BookEntry entry_;
};

void BookBuilder::check_offset(int line, int x, int y) const
{
  // The size is odd, so the centre is a real point: size 9 gives half 4 and offsets from -4 to 4.
  int half = (book_.size - 1) / 2;
  if (x < -half || x > half || y < -half || y > half)
    fail(line, "offset (" + std::to_string(x) + "," + std::to_string(y) +
                   ") lies off a board of size " + std::to_string(book_.size));
}

void BookBuilder::from_diagram(const Section &sec)
{
  Diagram d = read_diagram(file_, sec, "diagram");
  int n = book_.size;
  if ((int)d.rows.size() != n || (int)d.rows[0].size() != n)
    fail(sec.line, "the diagram must show the whole board of size " + std::to_string(n));
  int half = (n - 1) / 2;
  int moves = 0;
  // Own stones are held back and appended after the loop, so a diagram gives X stones first and O
  // stones after, the order that from_list demands.
  std::vector<Element> own;
  for (int r = 0; r < n; r++)
    for (int c = 0; c < n; c++) {
      char cell = d.rows[r][c];
      if (cell == 'X')
        entry_.stones.push_back({r - half, c - half, ATT_OPPONENT});
      else if (cell == 'O')
        own.push_back({r - half, c - half, ATT_OWN});
      else if (cell == '*') {
        moves++;
        // Rows and columns become offsets from the centre: on size 9, row 2 and column 6 give (-2,
        // 2).
        entry_.movei = r - half;
        entry_.movej = c - half;
      } else if (cell != '.')
        fail(d.line + r, std::string("unknown board character '") + cell + "'");
    }
  if (moves != 1)
    fail(sec.line, "the diagram needs exactly one move '*'");
  entry_.stones.insert(entry_.stones.end(), own.begin(), own.end());
}

// Parses "(row,column)" at position k of text.
bool parse_offset(const std::string &text, size_t &k, int *x, int *y)
{
  // The cast matters: isspace and isdigit are undefined for negative char values.
  auto skip = [&] { while (k < text.size() && std::isspace((unsigned char)text[k])) k++; };
  auto number = [&](int *v) {
    skip();
    size_t b = k;
    if (k < text.size() && text[k] == '-')
      k++;
    while (k < text.size() && std::isdigit((unsigned char)text[k]))
      k++;
    return parse_int(text.substr(b, k - b), v);
  };
  auto punct = [&](char ch) {
    skip();
    if (k >= text.size() || text[k] != ch)
      return false;
    k++;
    return true;
  };
  // The chain stops at the first part that does not fit. On success k stands just past the ')',
  // where from_list goes on with the next stone or looks for stray text.
  return punct('(') && number(x) && punct(',') && number(y) && punct(')');
}

void BookBuilder::from_list(const Section &stones, const Section *move)
{
  // The lines are joined by blanks, so a list may run over several lines; errors in it therefore
  // name the line of the section.
  std::string text = stones.rest;
  for (const std::string &l : stones.lines)
    text += " " + l;
  size_t k = 0;
  bool own_seen = false;
  while (true) {
    while (k < text.size() && std::isspace((unsigned char)text[k]))
      k++;
    if (k >= text.size())
      break;
    char c = text[k++];
    int x, y;
    if ((c != 'X' && c != 'O') || !parse_offset(text, k, &x, &y))
      fail(stones.line, "stones are written X(row,column) or O(row,column)");
    if (c == 'X' && own_seen)
      fail(stones.line, "list the X stones before the O stones");
    own_seen = own_seen || c == 'O';
    check_offset(stones.line, x, y);
    entry_.stones.push_back({x, y, c == 'X' ? ATT_OPPONENT : ATT_OWN});
  }
  if (!move)
    fail(stones.line, "a list of stones needs a 'move (row,column)'");
  // m ends behind the ')', and anything but blanks after it is an error.
  size_t m = 0;
  if (!parse_offset(move->rest, m, &entry_.movei, &entry_.movej) ||
      trim(move->rest.substr(m)) != "")
    fail(move->line, "write the move as (row,column)");
  check_offset(move->line, entry_.movei, entry_.movej);
}

BookEntry BookBuilder::build(const Entry &entry)
{
  // Without this reset the stones of the previous entry would stay in the list.
  entry_ = BookEntry();
  entry_.line = entry.head.line;
  std::vector<std::string> head = split_words(entry.head.rest);
  // fail() quotes entry_.name, which is not set yet, so this error is thrown directly.
  if (head.size() != 1)
    throw SourceError(file_, entry.head.line, "'entry' takes one name");
  entry_.name = head[0];

  const Section *diagram = nullptr, *stones = nullptr, *move = nullptr, *weight = nullptr;
  for (const Section &sec : entry.sections) {
    // slot points at the variable that belongs to the keyword, so one test finds unknown keywords
    // and one finds repeated ones.
    const Section **slot = sec.keyword == "diagram" ? &diagram
                           : sec.keyword == "stones" ? &stones
                           : sec.keyword == "move"   ? &move
                           : sec.keyword == "weight" ? &weight
                                                     : nullptr;
    if (!slot)
      fail(sec.line, "unknown keyword '" + sec.keyword + "'");
    if (*slot)
      fail(sec.line, "'" + sec.keyword + "' given twice");
    *slot = &sec;
  }
  // Equal tests mean both or neither were given, and both cases are refused.
  if ((diagram != nullptr) == (stones != nullptr))
    fail(entry.head.line, "give either a diagram or a list of stones");
  if (diagram) {
    if (move)
      fail(move->line, "the move of a diagram is its '*'");
    from_diagram(*diagram);
  } else {
    from_list(*stones, move);
  }
  // Only a list can fail here, since a diagram cell holds a single character.
  for (const Element &s : entry_.stones)
    if (s.x == entry_.movei && s.y == entry_.movej)
      fail(entry.head.line, "the move lies on a stone");
  // w has no starting value; the order of the tests below keeps it from being read unless
  // parse_int succeeded.
  int w;
  if (!weight || !parse_int(weight->rest, &w) || w <= 0)
    fail(weight ? weight->line : entry.head.line, "needs a positive whole 'weight'");
  entry_.value = w;
  return entry_;
}

}  // namespace

Book build_book(const Source &src)
{
  Book book;
  if (source_kind(src, &book.name) != SourceKind::Book)
    throw SourceError(src.file, 1, "not an opening book");
  for (const Section &sec : src.header) {
    if (sec.keyword == "book")
      continue;
    if (sec.keyword != "size")
      throw SourceError(src.file, sec.line, "unknown header keyword '" + sec.keyword + "'");
    if (!parse_int(sec.rest, &book.size) || book.size < 3 || book.size > 21 || book.size % 2 == 0)
      throw SourceError(src.file, sec.line, "a book's size is odd, from 3 to 21");
  }
  // An accepted size line leaves at least 3, so 0 means there was none.
  if (book.size == 0)
    throw SourceError(src.file, 1, "the book needs a 'size'");

  // Each position and move appears once.
  std::set<std::pair<std::vector<std::tuple<int, int, int>>, std::pair<int, int>>> seen;
  BookBuilder builder(src.file, book);
  for (const Entry &e : src.entries) {
    if (e.head.keyword != "entry")
      throw SourceError(src.file, e.head.line, "a book holds 'entry' entries only");
    BookEntry entry = builder.build(e);
    std::vector<std::tuple<int, int, int>> position;
    for (const Element &s : entry.stones)
      position.emplace_back(s.x, s.y, s.att);
    // Sorting a copy makes the key independent of the order in which the stones were written,
    // while the entry keeps its own order. It also puts stones on one point side by side, whatever
    // their colour, as the tuples compare row and column first; adjacent_find relies on that.
    std::sort(position.begin(), position.end());
    if (std::adjacent_find(position.begin(), position.end(),
                           [](const auto &a, const auto &b) {
                             return std::get<0>(a) == std::get<0>(b) &&
                                    std::get<1>(a) == std::get<1>(b);
                           }) != position.end())
      throw SourceError(src.file, e.head.line, "entry " + entry.name + ": two stones on one point");
    // The move is part of the key, so one position may have several entries with different moves.
    // The weight is not: the same move with weight 5 and again with weight 10 is refused.
    if (!seen.insert({position, {entry.movei, entry.movej}}).second)
      throw SourceError(src.file, e.head.line,
                        "entry " + entry.name + " repeats the position and move of an earlier entry");
    book.entries.push_back(entry);
  }
  if (book.entries.empty())
    throw SourceError(src.file, 1, "the book holds no entry");
  return book;
}

}  // namespace patc
