#!/usr/bin/env bash
# Builds the program twice (Release, and with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs the whole test suite under both.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 4)

tests/install-deps.sh

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for variant in release sanitize; do
  dir=build-$variant
  opts=(-DCMAKE_BUILD_TYPE=Release)
  if [ "$variant" = sanitize ]; then
    opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_SANITIZE=ON)
  fi
  echo "=== $variant build"
  cmake -S . -B "$dir" "${opts[@]}" >/dev/null
  cmake --build "$dir" -j "$jobs"
  echo "=== $variant tests"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
done
echo "=== all tests passed"
