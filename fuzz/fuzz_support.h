// What the fuzz targets share: the engine's start-up with a small reading
// cache, and a scratch file that carries one input to the readers that
// take a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Starts the engine once per process (seeded, a quarter-megabyte cache: the
// GTP loop clears it on every input).
void fuzz_start_engine();

// This process's scratch file (made on first use, removed at exit).
const std::string &fuzz_scratch_path();
// Writes the input to the scratch file and returns its path.
const std::string &fuzz_scratch_file(const uint8_t *data, size_t size);
