// PENDING VOCABULARY: stand-ins for the tables and functions of
// pending_vocabulary.h that the matcher and the compiled databases use.
//
// The tables are plain storage (zero at start).  A function stand-in ends
// the program with a message naming itself: it can only be reached by a
// pattern constraint or action, which no caller runs before the analysis
// that owns the function has landed.  Delete each stand-in when its real
// definition lands (the linker reports the duplicate until then), and this
// file when it is empty.
#include <cstdio>
#include <cstdlib>

#include "pattern_vocabulary.h"

namespace {

[[noreturn]] void not_available(const char *name)
{
  std::fprintf(stderr, "quorvin: %s is not available yet\n", name);
  std::abort();
}

}  // namespace

struct worm_data worm[MAX_BOARD][MAX_BOARD];
struct dragon_data dragon[MAX_BOARD][MAX_BOARD];

int accurate_approxlib(int, int, int, int, int *, int *) { not_available("accurate_approxlib"); }
int play_attack_defend_n(int, int, int, ...) { not_available("play_attack_defend_n"); }
void remove_attack_move(int, int, int, int) { not_available("remove_attack_move"); }
int indirect_helper(struct pattern *, int, int, int, int) { not_available("indirect_helper"); }
