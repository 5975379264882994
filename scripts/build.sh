#!/usr/bin/env bash
# Configures and builds the one build tree (build/) with clang, Ninja and ccache.
# Extra arguments are passed to the build step (for example: --target corvantis).
set -euo pipefail
cd "$(dirname "$0")/.."
export CC="${CC:-clang}" CXX="${CXX:-clang++}"
# Paths below the project's root reach ccache relative to it, so a clone in
# another folder (CI's, a second work tree) finds the objects this one built.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# The sanitizer variants roughly triple the objects of one build.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j"$(nproc)" "$@"
