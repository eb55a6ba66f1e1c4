// The mining records and the replay of their main lines.
#include "game_records.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>

#include "liberty.h"
#include "sgf_properties.h"
#include "sgftree.h"

namespace shapemine {

// rfind with position 0 can match only at the start, so these are prefix tests. They are
// case-sensitive: "M12.sgf" passes and "m12.sgf" does not.
bool is_mining_file(const std::string &name)
{
  if (name.rfind("T-", 0) == 0)
    return false;
  for (const char *prefix : {"Hon", "hon", "M", "Nih"})
    if (name.rfind(prefix, 0) == 0)
      return true;
  return false;
}

std::vector<std::string> mining_files(const std::string &dir)
{
  std::vector<std::string> names;
  DIR *d = opendir(dir.c_str());
  // A directory that cannot be opened gives the same empty list as one without records.
  if (!d)
    return names;
  while (struct dirent *e = readdir(d)) {
    std::string name = e->d_name;
    if (is_mining_file(name))
      names.push_back(name);
  }
  closedir(d);
  // readdir promises no order. Sorting keeps the record indices and the examples the same from run
  // to run.
  std::sort(names.begin(), names.end());
  return names;
}

int report_no_mining_files(const std::string &dir)
{
  std::fprintf(stderr, "no mining records in %s\n", dir.c_str());
  return 1;
}

namespace {

// Puts the setup stones of one node on the board.
void place_setup(SGFNode *node)
{
  // Values that are not a single point, and points already occupied, are passed over. board_size
  // must be set before this runs.
  for (SGFProperty *prop = node->props; prop; prop = prop->next) {
    if (prop->name != SGFAB && prop->name != SGFAW)
      continue;
    int i, j;
    if (sgf_point_kind(prop->value, board_size, &i, &j) == SGF_POINT && p[i][j] == EMPTY)
      add_stone(i, j, prop->name == SGFAB ? BLACK : WHITE);
  }
}

bool is_nineteen(SGFNode *root)
{
  // Preset to 19 for a root that states no size.
  int size = 19;
  sgfGetIntProperty(root, "SZ", &size);
  return size == 19;
}

}  // namespace

ReplayResult replay_game(const std::string &dir, const std::string &name,
                         const std::function<void(const GameMove &)> &visit)
{
  ReplayResult result;
  // Checked before the file is opened, so a name outside the mining set is never read.
  if (!is_mining_file(name)) {
    result.stopped = "not a mining record";
    return result;
  }
  SGFNode *root = readsgffile((dir + "/" + name).c_str());
  if (!root) {
    result.stopped = "unreadable";
    return result;
  }
  if (!is_nineteen(root)) {
    result.stopped = "not 19x19";
    sgfFreeNode(root);
    return result;
  }
  // Set before any move is replayed, so a record that stops halfway still counts as read.
  result.read = true;
  board_size = 19;
  clear_board();
  int number = 0;
  // Following only child pointers keeps to the main line. The break below leaves just the property
  // loop, and the test of stopped here ends the walk.
  for (SGFNode *node = root; node && result.stopped.empty(); node = node->child) {
    place_setup(node);
    for (SGFProperty *prop = node->props; prop; prop = prop->next) {
      if (prop->name != SGFB && prop->name != SGFW)
        continue;
      int color = prop->name == SGFB ? BLACK : WHITE;
      int i, j;
      int kind = sgf_point_kind(prop->value, board_size, &i, &j);
      // Passes are numbered too: after a pass as move 50, the next move is reported as 51.
      number++;
      if (kind == SGF_PASS) {
        result.passes++;
        continue;
      }
      // The kind is tested first because i and j are used as board indices right after it.
      if (kind != SGF_POINT || p[i][j] != EMPTY || !is_legal(i, j, color)) {
        result.stopped = "illegal move " + std::to_string(number);
        break;
      }
      // The visitor must see the board before the move, so it runs ahead of play_move and has to
      // leave the position unchanged.
      visit(GameMove{name, number, i, j, color});
      result.moves++;
      play_move(i, j, color);
    }
  }
  sgfFreeNode(root);
  return result;
}

}  // namespace shapemine
