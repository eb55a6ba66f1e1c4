// The SGF writer: a node tree as SGF text, with the well-known properties
// in a fixed order so that a game record reads naturally, and the header
// and result properties of a root.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

#include "qv_utils.h"
#include "colors.h"
#include "sgf_properties.h"
#include "sgftree.h"

namespace {

// The properties of the node being written that a printer has already
// written; sgfPrintAllProperties writes the others and starts afresh.
std::vector<const SGFProperty *> written;

short stored_name(const char *name)
{
  return sgf_packed_name(name[0], name[1] ? name[1] : ' ');
}

bool has_property(SGFNode *node, short name)
{
  for (SGFProperty *prop = node->props; prop; prop = prop->next)
    if (prop->name == name)
      return true;
  return false;
}

// The name as it appears in the file: one letter for one-letter names.
void write_name(FILE *file, short name)
{
  std::fputc(name & 0xff, file);
  if (((name >> 8) & 0xff) != ' ')
    std::fputc((name >> 8) & 0xff, file);
}

// A value with "]" and "\" escaped, so that it reads back as stored; in a
// composed value every ":" after the first, which separates the parts, is
// escaped too.
void write_value_text(FILE *file, const SGFProperty *prop)
{
  bool composed = sgf_is_composed(prop->name);
  bool separator_seen = false;
  for (const char *s = prop->value; *s; s++) {
    if (*s == ']' || *s == '\\')
      std::fputc('\\', file);
    else if (*s == ':' && composed) {
      if (separator_seen)
        std::fputc('\\', file);
      separator_seen = true;
    }
    std::fputc(*s, file);
  }
}

void write_value(FILE *file, const SGFProperty *prop)
{
  std::fputc('[', file);
  write_value_text(file, prop);
  std::fputc(']', file);
}

void start_node()
{
  written.clear();
}

// PB, or BR when there is no PB (and the same for PW and WR), then a newline
// when either was written.
void print_player(FILE *file, SGFNode *node, const char *player, const char *rank)
{
  if (sgfPrintCommentProperty(file, node, player) || sgfPrintCommentProperty(file, node, rank))
    std::fputc('\n', file);
}

}  // namespace

// ---------------------------------------------------------------------------
// Property printers
// ---------------------------------------------------------------------------

int sgfPrintCharProperty(FILE *file, SGFNode *node, const char *name)
{
  short packed = stored_name(name);
  int found = 0;
  for (SGFProperty *prop = node->props; prop; prop = prop->next) {
    if (prop->name != packed)
      continue;
    if (!found)
      write_name(file, packed);
    found = 1;
    write_value(file, prop);
    written.push_back(prop);
  }
  return found;
}

int sgfPrintCommentProperty(FILE *file, SGFNode *node, const char *name)
{
  short packed = stored_name(name);
  int found = 0;
  for (SGFProperty *prop = node->props; prop; prop = prop->next) {
    if (prop->name != packed)
      continue;
    if (!found) {
      write_name(file, packed);
      std::fputc('[', file);
    }
    else
      std::fputc('\n', file);
    found = 1;
    write_value_text(file, prop);
    written.push_back(prop);
  }
  if (found)
    std::fputc(']', file);
  return found;
}

// The properties are taken in node order; a local flag per property marks
// those written, so a node with thousands of setup stones is written in
// time linear in its size (times the number of distinct names).
void sgfPrintAllProperties(FILE *file, SGFNode *node)
{
  std::less<const SGFProperty *> before;
  std::sort(written.begin(), written.end(), before);
  std::vector<const SGFProperty *> props;
  for (const SGFProperty *prop = node->props; prop; prop = prop->next)
    props.push_back(prop);
  std::vector<char> done(props.size());
  for (size_t k = 0; k < props.size(); k++)
    done[k] = std::binary_search(written.begin(), written.end(), props[k], before);

  for (size_t k = 0; k < props.size(); k++) {
    if (done[k])
      continue;
    short name = props[k]->name;
    std::fprintf(file, "%c%c", name & 0xff, (name >> 8) & 0xff);
    for (size_t m = k; m < props.size(); m++)
      if (!done[m] && props[m]->name == name) {
        write_value(file, props[m]);
        done[m] = 1;
      }
  }
  written.clear();
}

// ---------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------

void unparse_root(FILE *file, SGFNode *node, int root)
{
  start_node();
  std::fputc(';', file);
  sgfPrintCharProperty(file, node, "FF");
  if (sgfPrintCharProperty(file, node, "GM"))
    std::fputc('\n', file);
  else if (root)
    std::fputs("GM[1]\n", file);
  for (const char *name : {"SZ", "GN", "DT"})
    if (sgfPrintCharProperty(file, node, name))
      std::fputc('\n', file);
  print_player(file, node, "PB", "BR");
  print_player(file, node, "PW", "WR");
  sgfPrintCharProperty(file, node, "B");
  sgfPrintCharProperty(file, node, "W");
  sgfPrintCommentProperty(file, node, "N");
  sgfPrintCommentProperty(file, node, "C");
  sgfPrintAllProperties(file, node);
}

void unparse_node(FILE *file, SGFNode *node)
{
  start_node();
  std::fputs("\n ;", file);
  sgfPrintCharProperty(file, node, "B");
  sgfPrintCharProperty(file, node, "W");
  sgfPrintCommentProperty(file, node, "N");
  sgfPrintCommentProperty(file, node, "C");
  print_player(file, node, "PB", "BR");
  print_player(file, node, "PW", "WR");
  sgfPrintAllProperties(file, node);
}

// The node, then its main line; at the first node with siblings, that node
// and each sibling become nested game trees and the line ends.
void unparse_game(FILE *file, SGFNode *node, int root)
{
  if (!root)
    std::fputc('\n', file);
  std::fputc('(', file);
  unparse_root(file, node, root);
  for (SGFNode *line = node->child; line; line = line->child) {
    if (line->next) {
      for (SGFNode *variation = line; variation; variation = variation->next)
        unparse_game(file, variation, 0);
      break;
    }
    unparse_node(file, line);
  }
  std::fputc(')', file);
}

// Output errors are caught by the stream's error flag and by fclose, which
// also reports what could not be flushed (a full disk).
int writesgf(SGFNode *root, const char *filename)
{
  bool to_stdout = std::strcmp(filename, "-") == 0;
  FILE *file = to_stdout ? stdout : std::fopen(filename, "w");
  if (!file) {
    std::fprintf(stderr, "Can not open %s\n", filename);
    return 0;
  }
  unparse_game(file, root, 1);
  bool ok;
  if (to_stdout)
    ok = std::fflush(file) == 0 && !std::ferror(file);
  else {
    ok = !std::ferror(file);
    if (std::fclose(file) != 0)
      ok = false;
  }
  if (!ok)
    std::fprintf(stderr, "Can not write %s\n", filename);
  return ok;
}

// ---------------------------------------------------------------------------
// Header and result
// ---------------------------------------------------------------------------

void sgf_write_header(SGFNode *root, int overwrite, int seed, float komi, int level,
                      int chinese_rules)
{
  char text[128];
  if (overwrite || !has_property(root, SGFGN)) {
    qv_snprintf(text, sizeof text, "Quorvin %s Random Seed %d level %d", qv_version(), seed,
                level);
    sgfOverwriteProperty(root, "GN", text);
  }
  if (overwrite || !has_property(root, SGFDT)) {
    std::time_t now = std::time(nullptr);
    const std::tm *date = std::localtime(&now);
    if (date)
      qv_snprintf(text, sizeof text, "%4.4i-%2.2i-%2.2i", date->tm_year + 1900,
                  date->tm_mon + 1, date->tm_mday);
    else
      qv_snprintf(text, sizeof text, "0000-00-00");
    sgfOverwriteProperty(root, "DT", text);
  }
  if (overwrite || !has_property(root, SGFAP)) {
    qv_snprintf(text, sizeof text, "quorvin:%s", qv_version());
    sgfOverwriteProperty(root, "AP", text);
  }
  if (overwrite || !has_property(root, SGFRU))
    sgfOverwriteProperty(root, "RU", chinese_rules ? "Chinese" : "Japanese");
  sgfOverwriteProperty(root, "FF", "4");
  sgfOverwritePropertyFloat(root, "KM", komi);
}

// The score is white minus black; a margin of 1000 or more is a win by
// resignation.
void sgfWriteResult(SGFNode *node, float game_score, int overwrite)
{
  if (!node)
    return;
  if (!overwrite && has_property(node, SGFRE))
    return;
  char text[8];
  if (game_score >= 1000.0f || game_score <= -1000.0f)
    qv_snprintf(text, sizeof text, "%c+%c", game_score > 0 ? 'W' : 'B', 'R');
  else if (game_score > 0.0f)
    qv_snprintf(text, sizeof text, "%c+%3.1f", 'W', game_score);
  else if (game_score < 0.0f)
    qv_snprintf(text, sizeof text, "%c+%3.1f", 'B', -game_score);
  else
    qv_snprintf(text, sizeof text, "0");
  sgfOverwriteProperty(node, "RE", text);
}
