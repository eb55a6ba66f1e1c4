/*
 * Starts the engine once per process and hands inputs to file readers through one reused file,
 * created on the first request and overwritten by later inputs.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "quorvin.h"
#include "random.h"

void fuzz_start_engine()
{
  static bool started = false;
  if (started)
    return;
  started = true;
  qv_srand(1);
  init_quorvin(0.25f);
}

namespace {

std::string scratch;

void remove_scratch()
{
  std::remove(scratch.c_str());
}

}  // namespace

const std::string &fuzz_scratch_path()
{
  if (scratch.empty()) {
    // In memory when the system has a memory file system: the readers
    // open the file several times per input.
    char in_memory[] = "/dev/shm/quorvin-fuzz-XXXXXX";
    char on_disk[] = "/tmp/quorvin-fuzz-XXXXXX";
    // mkstemp fills in the X's in place, so name ends up pointing at the path actually created.
    char *name = in_memory;
    int fd = mkstemp(name);
    if (fd < 0) {
      name = on_disk;
      fd = mkstemp(name);
    }
    if (fd < 0) {
      std::perror("mkstemp");
      std::abort();
    }
    close(fd);
    scratch = name;
    // Registered after scratch was constructed, so the handler runs before that string is
    // destroyed.
    std::atexit(remove_scratch);
  }
  return scratch;
}

const std::string &fuzz_scratch_file(const uint8_t *data, size_t size)
{
  const std::string &path = fuzz_scratch_path();
  FILE *f = std::fopen(path.c_str(), "wb");
  // Size 0 skips fwrite and leaves an empty file; fclose is checked because buffered bytes may
  // fail only when flushed.
  if (!f || (size > 0 && std::fwrite(data, 1, size, f) != size) || std::fclose(f) != 0) {
    std::perror(path.c_str());
    std::abort();
  }
  return path;
}
