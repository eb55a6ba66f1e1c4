// Reading a pattern source into entries of keyword sections.
//
// A source is a sequence of lines.  Everything from "#" to the end of a
// line is a comment; blank lines are ignored.  A line that starts in the
// first column is a keyword line ("keyword rest"); an indented line
// continues the keyword line above it (diagram rows, long constraints).
// The keywords "pattern", "entry" and "graph" open an entry; the sections
// before the first entry form the source's header.
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "patcompile.h"

namespace patc {

std::string trim(const std::string &s)
{
  size_t b = 0;
  while (b < s.size() && std::isspace((unsigned char)s[b]))
    b++;
  size_t e = s.size();
  while (e > b && std::isspace((unsigned char)s[e - 1]))
    e--;
  return s.substr(b, e - b);
}

std::vector<std::string> split_words(const std::string &s)
{
  std::vector<std::string> words;
  size_t k = 0;
  while (k < s.size()) {
    while (k < s.size() && std::isspace((unsigned char)s[k]))
      k++;
    size_t b = k;
    while (k < s.size() && !std::isspace((unsigned char)s[k]))
      k++;
    if (k > b)
      words.push_back(s.substr(b, k - b));
  }
  return words;
}

bool parse_int(const std::string &s, int *value)
{
  if (s.empty())
    return false;
  errno = 0;
  char *end = nullptr;
  long v = std::strtol(s.c_str(), &end, 0);
  if (errno != 0 || *end != '\0' || v < -1000000000L || v > 1000000000L)
    return false;
  *value = (int)v;
  return true;
}

bool parse_float(const std::string &s, double *value)
{
  if (s.empty())
    return false;
  errno = 0;
  char *end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (errno != 0 || *end != '\0')
    return false;
  *value = v;
  return true;
}

namespace {

bool opens_entry(const std::string &keyword)
{
  return keyword == "pattern" || keyword == "entry" || keyword == "graph";
}

std::string strip_comment(const std::string &line)
{
  size_t hash = line.find('#');
  return hash == std::string::npos ? line : line.substr(0, hash);
}

}  // namespace

Source read_source(const std::string &file)
{
  std::ifstream in(file);
  if (!in)
    throw SourceError(file, 0, "cannot open the file");

  Source src;
  src.file = file;
  Section *current = nullptr;
  std::string raw;
  int lineno = 0;
  while (std::getline(in, raw)) {
    lineno++;
    if (!raw.empty() && raw.back() == '\r')
      raw.pop_back();
    std::string line = strip_comment(raw);
    std::string text = trim(line);
    if (text.empty())
      continue;

    if (std::isspace((unsigned char)line[0])) {
      if (!current)
        throw SourceError(file, lineno, "indented line without a keyword line above it");
      current->lines.push_back(text);
      current->line_numbers.push_back(lineno);
      continue;
    }

    Section sec;
    sec.line = lineno;
    size_t space = 0;
    while (space < text.size() && !std::isspace((unsigned char)text[space]))
      space++;
    sec.keyword = text.substr(0, space);
    sec.rest = trim(text.substr(space));

    if (opens_entry(sec.keyword)) {
      src.entries.push_back(Entry{sec, {}});
      current = &src.entries.back().head;
    } else if (src.entries.empty()) {
      src.header.push_back(sec);
      current = &src.header.back();
    } else {
      src.entries.back().sections.push_back(sec);
      current = &src.entries.back().sections.back();
    }
  }
  return src;
}

SourceKind source_kind(const Source &src, std::string *name)
{
  for (const Section &sec : src.header) {
    SourceKind kind;
    if (sec.keyword == "database")
      kind = SourceKind::Local;
    else if (sec.keyword == "book")
      kind = SourceKind::Book;
    else if (sec.keyword == "eyes")
      kind = SourceKind::Eyes;
    else
      continue;
    std::vector<std::string> words = split_words(sec.rest);
    if (words.size() != 1)
      throw SourceError(src.file, sec.line, "'" + sec.keyword + "' takes one table name");
    const std::string &n = words[0];
    bool ok = !n.empty() && (std::isalpha((unsigned char)n[0]) || n[0] == '_');
    for (char c : n)
      ok = ok && (std::isalnum((unsigned char)c) || c == '_');
    if (!ok)
      throw SourceError(src.file, sec.line, "table name '" + n + "' is not an identifier");
    *name = n;
    return kind;
  }
  throw SourceError(src.file, 1, "the source names no table ('database', 'book' or 'eyes')");
}

}  // namespace patc
