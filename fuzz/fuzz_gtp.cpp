// Fuzz target: bytes as a GTP controller sends them, run through the
// program's own command loop and command table.
//
// The cost of one input is bounded so that millions of runs fit in an
// hour: every input starts on a 7x7 board at level 0, and lines that
// choose a board of 10 or more, a level above 1 or deeper reading, or
// that load a file (the SGF target covers the reader) are left out.  So
// are the commands that examine the whole position or generate a move:
// tens of milliseconds each under the sanitizers, they would make one run
// of the fuzzer a hundred times slower; the soak plays whole games through
// them.  At most 32 lines of an input run.  Everything else reaches the
// loop as it came, ids, blanks, control characters and malformed
// arguments included.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "gtp.h"
#include "interface.h"
#include "reading.h"
#include "whole_number.h"

// The values main owns in the program.
float memory = 0.25;
volatile sig_atomic_t time_to_die = 0;

namespace {

constexpr int MAX_LINES = 32;

// Commands that examine the whole position (dragons, owl, influence,
// scoring) or generate a move.
bool analyses_position(const std::string &word)
{
  static const char *const heavy[] = {
      "genmove_black", "genmove_white", "qv_genmove", "dragon_data", "dragon_status",
      "same_dragon", "owl_attack", "owl_defend", "final_score", "final_status",
      "final_status_list", "estimate_score", "new_score", "influence", "move_influence",
      "debug_influence", "debug_move_influence", "eval_eye", "combination_attack",
      "worm_data", "worm_cutstone"};
  for (const char *name : heavy)
    if (word == name)
      return true;
  return false;
}

bool too_costly(const std::string &line)
{
  // The line as the loop reads it: without its line end (the LF and the
  // CRs before it), then split as the loop splits it.
  std::string text = line;
  if (!text.empty() && text.back() == '\n')
    text.pop_back();
  while (!text.empty() && text.back() == '\r')
    text.pop_back();
  gtp_line split = gtp_split_line(text);
  const std::string &word = split.command;
  int value;
  read_whole_number(split.rest.c_str(), &value);
  if (word == "loadsgf" || word == "increase_depths")
    return true;
  if (analyses_position(word))
    return true;
  if (word == "boardsize")
    return value >= 10;
  if (word == "level")
    return value > 1;
  return false;
}

std::string bounded_script(const uint8_t *data, size_t size)
{
  std::string script = "boardsize 7\nlevel 0\n";
  std::string input(reinterpret_cast<const char *>(data), size);
  int lines = 0;
  size_t start = 0;
  while (start < input.size() && lines < MAX_LINES) {
    size_t end = input.find('\n', start);
    size_t next = end == std::string::npos ? input.size() : end + 1;
    std::string line = input.substr(start, next - start);
    if (!too_costly(line))
      script += line;
    start = next;
    lines++;
  }
  return script;
}

// Leaves nothing behind for the next input: trial moves popped, the
// move-ordering weights as they start.
void tidy_up()
{
  while (stackp > 0)
    popgo();
  reset_move_ordering_weights();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static bool quiet = false;
  if (!quiet) {
    quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    fuzz_start_engine();
  }
  std::string script = bounded_script(data, size);
  const std::string &path = fuzz_scratch_file(reinterpret_cast<const uint8_t *>(script.data()),
                                              script.size());
  if (!std::freopen(path.c_str(), "r", stdin))
    std::abort();
  play_gtp();
  tidy_up();
  return 0;
}
