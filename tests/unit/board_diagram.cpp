// The one diagram notation of the unit tests and the loader of the
// position files; see board_diagram.h.
#include "board_diagram.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "liberty.h"
#include "test_support.h"
#include "vertex_text.h"

namespace {

// Drops carriage returns too, so lines with CRLF endings read like the others; a blank line gives
// an empty string.
std::string trim(const std::string &s)
{
  size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos)
    return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::vector<std::string> split_words(const std::string &s)
{
  std::istringstream in(s);
  std::vector<std::string> words;
  std::string w;
  while (in >> w)
    words.push_back(w);
  return words;
}

// A line of column letters from A on, as a board display prints above and
// below the board.
bool is_column_header(const std::string &line)
{
  // Word k must be exactly the letter of column k, so "A B C" passes while "A C" fails at its
  // second word. The number of letters is not compared with the board size.
  std::vector<std::string> words = split_words(line);
  if (words.empty())
    return false;
  for (size_t k = 0; k < words.size(); k++)
    if (words[k].size() != 1 || words[k][0] != column_letter((int)k))
      return false;
  return true;
}

bool is_digit(char c)
{
  // The cast matters: isdigit is undefined for negative values, which a plain char can hold.
  return std::isdigit((unsigned char)c) != 0;
}

// The points of a board row as "X", "O" and ".", or false when the line
// is none: an optional row number, the points (blanks and the parentheses
// of a last move between them), then nothing, or a row number and notes.
bool board_row(const std::string &line, std::string *row)
{
  // For "9 . X (O) . 9" the leading 9 is skipped, the cells become ".XO." and the scan stops at
  // the second 9, which is accepted. "ko D4" stops at once with no cells and is refused.
  size_t k = line.find_first_not_of(" \t");
  if (k == std::string::npos)
    return false;
  while (k < line.size() && is_digit(line[k]))
    k++;
  std::string cells;
  for (; k < line.size(); k++) {
    char c = line[k];
    if (c == ' ' || c == '\t' || c == '\r' || c == '(' || c == ')')
      continue;
    if (c == 'X' || c == 'x')
      cells += 'X';
    else if (c == 'O' || c == 'o')
      cells += 'O';
    else if (c == '.' || c == '+' || c == ',')
      cells += '.';
    else
      break;
  }
  // Only a digit may end the points early; whatever follows it is ignored as notes.
  if (cells.empty() || (k < line.size() && !is_digit(line[k])))
    return false;
  *row = cells;
  return true;
}

// Adds the line to the diagram's rows, or says why it is no row.
bool take_row(Diagram *d, const std::string &line, std::string *error)
{
  // Column letters count as accepted but add no row, so callers need not filter them out.
  if (is_column_header(line))
    return true;
  std::string row;
  if (!board_row(line, &row)) {
    *error = "not a board row: \"" + trim(line) + "\"";
    return false;
  }
  d->rows.push_back(row);
  return true;
}

// Whether the rows make a square board of the given size.
bool is_square(const Diagram &d, int size, std::string *error)
{
  // The lower bound matters for parse_diagram, which passes the row count as the size: an empty
  // text gives 0 and is refused here.
  bool ok = size >= 1 && size <= MAX_BOARD && (int)d.rows.size() == size;
  for (const std::string &r : d.rows)
    ok = ok && (int)r.size() == size;
  if (!ok)
    *error = "the diagram is not a " + std::to_string(size) + "x" + std::to_string(size)
             + " board";
  return ok;
}

// A query "routine args -> answer | answer".
bool parse_query(const std::string &line, int number, PositionQuery *q)
{
  size_t arrow = line.find("->");
  if (arrow == std::string::npos)
    return false;
  std::vector<std::string> words = split_words(line.substr(0, arrow));
  if (words.empty())
    return false;
  q->line = number;
  q->routine = words[0];
  q->args.assign(words.begin() + 1, words.end());
  std::string rest = line.substr(arrow + 2);
  size_t start = 0;
  while (true) {
    size_t bar = rest.find('|', start);
    // With no further bar, substr takes the rest of the line. " A1 | B2" gives "A1" and "B2", and
    // nothing after the arrow gives one empty answer, so expected always gets an entry.
    q->expected.push_back(trim(rest.substr(start, bar == std::string::npos ? bar : bar - start)));
    if (bar == std::string::npos)
      return true;
    start = bar + 1;
  }
}

// The reader of one position file.
class FileReader {
public:
  explicit FileReader(const std::string &name) : name_(name) {}

  std::vector<PositionCase> read(std::istream &in)
  {
    std::string line;
    while (std::getline(in, line)) {
      // Counted before blank and comment lines are skipped, so messages carry the real line number
      // in the file.
      number_++;
      std::string t = trim(line);
      if (t.empty() || t[0] == '#')
        continue;
      take(line, t);
    }
    // The last case has no following title to trigger its check.
    finish_case();
    return cases_;
  }

private:
  void fail(const std::string &message) const
  {
    ADD_FAILURE() << name_ << ":" << number_ << ": " << message;
  }

  // The diagram itself tells which part of a case is due: boardsize 0 waits for the size, -1 skips
  // a case whose size was refused, fewer rows than boardsize means board rows, and after that come
  // the ko point and the queries.
  void take(const std::string &line, const std::string &t)
  {
    std::vector<std::string> words = split_words(t);
    if (words[0] == "title") {
      // Must run before the new case is appended, since it checks the last one in the list.
      finish_case();
      cases_.emplace_back();
      PositionCase &c = cases_.back();
      c.file = name_;
      c.title = trim(t.substr(5));
      c.line = number_;
      return;
    }
    if (cases_.empty()) {
      fail("text before the first title");
      return;
    }
    PositionCase &c = cases_.back();
    Diagram &d = c.diagram;
    if (d.boardsize < 0)
      return;                   // a case without a size: reported once
    if (d.boardsize == 0) {
      // The word count is tested first so that words[1] exists. The size is stored within the
      // condition, and atoi gives 0 for text without digits, which fails the range test.
      if (words[0] != "boardsize" || words.size() != 2
          || (d.boardsize = std::atoi(words[1].c_str())) < 1 || d.boardsize > MAX_BOARD) {
        fail("expected \"boardsize N\" (N from 1 to " + std::to_string(MAX_BOARD)
             + ") after the title");
        d.boardsize = -1;
      }
      return;
    }
    std::string error;
    if ((int)d.rows.size() < d.boardsize) {
      // A refused line adds no row, so the next line is still read as part of the board.
      if (!take_row(&d, line, &error))
        fail(error);
      return;
    }
    PositionQuery q;
    // Letters printed below the board arrive once the rows are complete, so they are skipped here
    // as well.
    if (is_column_header(t))
      return;
    if (words[0] == "ko" && words.size() == 2) {
      if (string_to_location(d.boardsize, words[1].c_str(), &d.ko_i, &d.ko_j) != 1)
        fail("bad ko point");
    }
    else if (parse_query(t, number_, &q))
      c.queries.push_back(q);
    else
      fail("neither a ko point nor a query: \"" + t + "\"");
  }

  // The case before the next title, or the last one, must be complete.
  void finish_case() const
  {
    if (cases_.empty())
      return;
    const PositionCase &c = cases_.back();
    std::string error;
    if (c.diagram.boardsize < 0)
      return;
    // Reports at most one problem per case; the case stays in the returned list either way.
    if (!is_square(c.diagram, c.diagram.boardsize, &error))
      ADD_FAILURE() << name_ << ":" << c.line << ": case \"" << c.title << "\": " << error;
    else if (c.queries.empty())
      ADD_FAILURE() << name_ << ":" << c.line << ": case \"" << c.title << "\" has no query";
  }

  std::string name_;
  int number_ = 0;
  std::vector<PositionCase> cases_;
};

}  // namespace

bool PositionQuery::accepts(const std::string &answer) const
{
  // Any one alternative is enough, but it must match the whole answer exactly.
  for (const std::string &e : expected)
    if (e == answer)
      return true;
  return false;
}

std::string PositionQuery::expected_text() const
{
  std::string text;
  for (const std::string &e : expected)
    text += (text.empty() ? "" : " | ") + e;
  return text;
}

std::string PositionCase::where(int query_line) const
{
  return file + ":" + std::to_string(query_line) + " (" + title + ")";
}

std::string test_data_dir()
{
  const char *env = std::getenv("QV_TEST_DATA");
  // The environment variable, when set, takes precedence over the compiled-in directory.
  return env ? env : QV_TEST_DATA;
}

Diagram parse_diagram(const std::string &text)
{
  Diagram d;
  std::istringstream in(text);
  std::string line, error;
  bool rows_read = true;
  // Reading stops at the first refused line, leaving its message in error.
  while (rows_read && std::getline(in, line))
    rows_read = trim(line).empty() || take_row(&d, line, &error);
  d.boardsize = (int)d.rows.size();
  // The order keeps that message: is_square, which would overwrite it, is not called after a
  // refused line.
  if (!rows_read || !is_square(d, d.boardsize, &error))
    ADD_FAILURE() << error;
  return d;
}

std::vector<PositionCase> load_position_file(const std::string &name)
{
  std::string path = test_data_dir() + "/positions/" + name;
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "cannot open " << path;
    return {};
  }
  return FileReader(name).read(in);
}

std::string empty_diagram(int size)
{
  std::string text;
  for (int i = 0; i < size; i++)
    text += std::string(size, '.') + "\n";
  return text;
}

void setup_position(const Diagram &diagram)
{
  if (diagram.boardsize < 1 || diagram.boardsize > MAX_BOARD) {
    ADD_FAILURE() << "no board of size " << diagram.boardsize;
    // The failure does not stop the test, so the engine is still given a board to go on with.
    reset_engine_state(19);
    return;
  }
  reset_engine_state(diagram.boardsize);
  Intersection board[MAX_BOARD][MAX_BOARD] = {};
  // Bounded by the actual rows as well as the size, because a diagram already reported as not
  // square can still get here.
  for (int i = 0; i < diagram.boardsize && i < (int)diagram.rows.size(); i++)
    for (int j = 0; j < diagram.boardsize && j < (int)diagram.rows[i].size(); j++)
      board[i][j] = diagram.rows[i][j] == 'X' ? BLACK
                    : diagram.rows[i][j] == 'O' ? WHITE
                                                : EMPTY;
  int last[2] = {-1, -1};
  setup_board(board, diagram.ko_i, diagram.ko_j, last, last, 0, 0);
  reset_engine();
}

void load_position(const std::string &text, const char *ko)
{
  Diagram d = parse_diagram(text);
  // The text is parsed first because reading the ko point needs the board size.
  if (ko && string_to_location(d.boardsize, ko, &d.ko_i, &d.ko_j) != 1)
    ADD_FAILURE() << "bad ko point " << ko;
  setup_position(d);
}

std::string grid(const std::function<char(int i, int j)> &cell)
{
  std::string text;
  // Covers the engine's current board_size, so a position must be set up before the call.
  for (int i = 0; i < board_size; i++) {
    for (int j = 0; j < board_size; j++)
      text.push_back(cell(i, j));
    text.push_back('\n');
  }
  return text;
}

std::string expected_grid(const std::string &text)
{
  std::string out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::string row;
    // Removes the blanks between points, so ". X O" compares equal to the ".XO" that grid
    // produces.
    for (char c : line)
      if (c != ' ' && c != '\t' && c != '\r')
        row.push_back(c);
    if (!row.empty())
      out += row + "\n";
  }
  return out;
}
