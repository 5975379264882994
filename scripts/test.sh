#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
# Tests that need a window get a virtual display; the rest use offscreen platforms.
# -noreset: Xvfb otherwise resets whenever its last client leaves, and a test
# program connecting during that reset fails to open the display. -s 0: with
# no resets the screen saver would blank the screen after ten minutes without
# input, and every later screen grab would see black.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset -s 0" \
  ctest --output-on-failure -j"$(nproc)" --timeout 600 "$@"
