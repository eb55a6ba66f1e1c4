// Fuzz target: bytes as an SGF file reaches the program (-l, loadsgf).
// Each input is read, its header loaded and its moves and setup stones
// played onto the board; a tree that was read is written out, read back
// and written again until the writing settles, which it must after one
// writing.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fuzz_support.h"
#include "quorvin.h"
#include "sgftree.h"

namespace {

std::string file_text(const std::string &path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void play_onto_board(SGFNode *root)
{
  Gameinfo game;
  gameinfo_clear(&game, 19);
  if (gameinfo_load_sgfheader(&game, root))
    gameinfo_play_sgftree(&game, root, "");
}

// Writes the tree to `path` and reads it back; aborts when the written
// file does not read.
SGFNode *write_and_read(SGFNode *root, const std::string &path)
{
  if (!writesgf(root, path.c_str()))
    std::abort();
  SGFNode *again = readsgffile(path.c_str());
  if (!again) {
    std::fprintf(stderr, "the written tree does not read back\n");
    std::abort();
  }
  return again;
}

// The written form is settled after one writing: the reader trims the
// blanks at the end of a value, so a value ending in a blank (two comments
// joined around an empty one) loses it once; from then on writing what
// was read back gives the same text.
void check_round_trip(SGFNode *root)
{
  std::string first = fuzz_scratch_path() + ".1";
  std::string second = fuzz_scratch_path() + ".2";
  std::string third = fuzz_scratch_path() + ".3";
  SGFNode *once = write_and_read(root, first);
  SGFNode *twice = write_and_read(once, second);
  SGFNode *thrice = write_and_read(twice, third);
  if (file_text(second) != file_text(third)) {
    std::fprintf(stderr, "the tree read back is written differently\n");
    std::abort();
  }
  for (SGFNode *tree : {once, twice, thrice})
    sgfFreeNode(tree);
  for (const std::string &path : {first, second, third})
    std::remove(path.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  fuzz_start_engine();
  const std::string &path = fuzz_scratch_file(data, size);
  SGFNode *root = readsgffile(path.c_str());
  if (!root)
    return 0;
  check_round_trip(root);
  play_onto_board(root);
  sgfFreeNode(root);
  return 0;
}
