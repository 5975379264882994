#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd build
# As many tests at once as the cores this run may use (nproc counts only
# those the run is pinned to), and one stream per two of them: the tests
# declared STREAM (cmake/CorvantisHelpers.cmake) each take one of these
# "streams" slots, however high -j is set.
cores=$(nproc)
streams=$(( cores / 2 > 0 ? cores / 2 : 1 ))
printf '{"version": {"major": 1, "minor": 0}, "local": [{"streams": [{"id": "0", "slots": %d}]}]}\n' \
  "$streams" >ctest-resources.json
# Tests that need a window get a virtual display; the rest use offscreen platforms.
# -noreset: Xvfb otherwise resets whenever its last client leaves, and a test
# program connecting during that reset fails to open the display. -s 0: with
# no resets the screen saver would blank the screen after ten minutes without
# input, and every later screen grab would see black.
exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset -s 0" \
  ctest --output-on-failure -j"$cores" --resource-spec-file ctest-resources.json --timeout 600 "$@"
