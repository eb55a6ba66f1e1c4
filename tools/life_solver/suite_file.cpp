// Reading the suite's cases.
#include "suite_file.h"

#include <fstream>
#include <sstream>

namespace lds {

namespace {

// Turns the text of a suite file into cases, one line at a time. read_suite_file cuts the '#'
// comment and outer blanks, lets a title open a case, and puts what follows into the last case
// opened. How a line is read depends on the board size and the rows met so far, so boardsize has
// to come before the rows, and the rows before the to_move, checked and query lines. Reading goes
// on after an error, but the first message is the one kept.
std::string trim(const std::string &s) {
  size_t begin = s.find_first_not_of(" \t\r");
  if (begin == std::string::npos)
    return "";
  size_t end = s.find_last_not_of(" \t\r");
  return s.substr(begin, end - begin + 1);
}

std::vector<std::string> words_of(const std::string &s) {
  std::istringstream in(s);
  std::vector<std::string> words;
  for (std::string w; in >> w;)
    words.push_back(w);
  return words;
}

// "routine argument -> answer | answer".
bool read_query(const std::string &text, int line, SuiteQuery *q) {
  size_t arrow = text.find("->");
  std::vector<std::string> head = words_of(text.substr(0, arrow));
  if (arrow == std::string::npos || head.size() != 2)
    return false;
  q->line = line;
  q->routine = head[0];
  q->argument = head[1];
  std::string rest = text.substr(arrow + 2);
  // The bound is <= so that a bar at the end still yields one more, empty, answer, which is
  // refused: "1 D4 |" fails, while "1 D4 | 1 E5" gives two answers.
  for (size_t start = 0; start <= rest.size();) {
    size_t bar = rest.find('|', start);
    std::string answer = trim(rest.substr(start, bar == std::string::npos ? bar : bar - start));
    if (answer.empty())
      return false;
    q->answers.push_back(answer);
    if (bar == std::string::npos)
      break;
    start = bar + 1;
  }
  return true;
}

}  // namespace

std::vector<SuiteCase> read_suite_file(const std::string &path, std::string *error) {
  std::vector<SuiteCase> cases;
  std::ifstream in(path);
  if (!in) {
    *error = path + ": cannot be read";
    return cases;
  }
  int size = 0;
  int number = 0;
  // The caller's string must start empty, or no message from here is stored.
  auto fail = [&](const std::string &why) {
    if (error->empty())
      *error = path + ":" + std::to_string(number) + ": " + why;
  };
  for (std::string raw; std::getline(in, raw);) {
    number++;
    std::string text = trim(raw.substr(0, raw.find('#')));
    if (text.empty())
      continue;
    std::vector<std::string> words = words_of(text);
    if (words[0] == "title") {
      cases.push_back(SuiteCase{});
      cases.back().file = path;
      cases.back().line = number;
      cases.back().title = trim(text.substr(5));
      size = 0;
      continue;
    }
    if (cases.empty()) {
      fail("text before the first title");
      continue;
    }
    SuiteCase &c = cases.back();
    if (words[0] == "boardsize" && words.size() == 2) {
      size = std::atoi(words[1].c_str());
    } else if (size > 0 && (int)c.rows.size() < size) {
      // Until the board has its rows, a line that is neither a title nor a well-formed boardsize
      // lands here. A bad row is stored too, so the row count still moves on.
      std::string row;
      for (char ch : text)
        if (ch != ' ')
          row += ch;
      if ((int)row.size() != size || row.find_first_not_of("XO.") != std::string::npos)
        fail("a row of " + std::to_string(size) + " points of X, O and . expected");
      c.rows.push_back(row);
    } else if (words[0] == "to_move" && words.size() == 2) {
      c.to_move = words[1];
    } else if (words[0] == "checked" && words.size() >= 2) {
      c.checked = words[1];
      c.group.assign(words.begin() + 2, words.end());
    } else {
      SuiteQuery q;
      if (!read_query(text, number, &q))
        fail("unknown line");
      c.queries.push_back(q);
    }
  }
  for (const SuiteCase &c : cases)
    if (c.rows.empty() || c.to_move.empty() || c.checked.empty())
      fail("case \"" + c.title + "\" lacks its board, to_move or checked line");
  return cases;
}

}  // namespace lds
