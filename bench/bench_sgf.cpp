// SGF benchmark: writes, reads and frees a large tree (a 300-move game
// with comments and labels at every move and a one-move variation at every
// tenth, repeated as 200 games on one main line, so the variations nest
// 6000 deep) and prints megabytes per second for each.
#include <chrono>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "bench_support.h"
#include "quorvin.h"
#include "sgftree.h"

namespace {

SGFNode *make_tree()
{
  SGFNode *root = sgfCreateHeaderNode(19, 6.5);
  sgfAddProperty(root, "GM", "1");
  SGFNode *node = root;
  for (int game = 0; game < 200; game++)
    for (int move = 0; move < 300; move++) {
      int color = move % 2 ? WHITE : BLACK;
      int i = (move * 7 + game) % 19;
      int j = (move * 11 + game * 3) % 19;
      if (move % 10 == 0)
        sgfAddPlayLast(node, OTHER_COLOR(color), j, i);
      node = sgfAddPlay(node, color, i, j);
      sgfAddComment(node, "Value of move: 12 [escaped] \\ text");
      sgfBoardText(node, j, i, "A");
    }
  return root;
}

}  // namespace

int main()
{
  std::string path = "/tmp/qv_bench_sgf_" + std::to_string(getpid()) + ".sgf";
  SGFNode *tree = make_tree();

  auto start = std::chrono::steady_clock::now();
  int ok = writesgf(tree, path.c_str());
  double write_time = seconds_since(start);
  struct stat info;
  double megabytes = (ok && stat(path.c_str(), &info) == 0) ? info.st_size / 1e6 : 0.0;

  start = std::chrono::steady_clock::now();
  SGFNode *back = readsgffile(path.c_str());
  double read_time = seconds_since(start);
  bool read_ok = back != nullptr;

  start = std::chrono::steady_clock::now();
  sgfFreeNode(back);
  sgfFreeNode(tree);
  double free_time = seconds_since(start);
  unlink(path.c_str());

  std::printf("SGF file of %.1f MB (66000 nodes)\n", megabytes);
  std::printf("write: %.1f MB/s\n", megabytes / write_time);
  std::printf("read:  %.1f MB/s\n", megabytes / read_time);
  std::printf("free both trees: %.3f s\n", free_time);
  return read_ok && ok ? 0 : 1;
}
