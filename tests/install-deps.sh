#!/usr/bin/env bash
# Installs what the build and the tests need when it is missing; with the
# argument "build", only what building the program needs.
set -euo pipefail
need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
if [ "${1:-}" != build ]; then
command -v python3 >/dev/null || need+=(python3)
[ -f /usr/lib/x86_64-linux-gnu/cmake/GTest/GTestConfig.cmake ] || need+=(libgtest-dev)
# node and npm run the SGF interoperability test, which installs its npm
# package into the build tree itself (tests/e2e/test_sgf_interop.py).
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
# sgf2dg turns the SGF files the program writes into diagrams
# (tests/e2e/test_sgf_output_interop.py).
command -v sgf2dg >/dev/null || need+=(sgf2dg)
# The ASCII mode is tested in a tmux terminal; cgoban is the GMP program the
# GMP mode plays full games through (tests/e2e/test_gmp_cgoban.py).
command -v tmux >/dev/null || need+=(tmux)
[ -x /usr/games/cgoban ] || need+=(cgoban)
# The professional game records: the joseki records are matched in the
# positions they were mined from (tests/unit/test_joseki.cpp), and the
# prediction benchmark replays them.
[ -d /usr/share/goban ] || need+=(goban-original-games)
fi
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd=sudo
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y --no-install-recommends "${need[@]}"
fi
