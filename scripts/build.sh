#!/usr/bin/env bash
# Configures and builds the one build tree (build/) with clang, Ninja and ccache.
# Extra arguments are passed to the build step (for example: --target corvantis).
set -euo pipefail
cd "$(dirname "$0")/.."
export CC="${CC:-clang}" CXX="${CXX:-clang++}"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j"$(nproc)" "$@"
