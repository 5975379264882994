#!/usr/bin/env bash
# Configures and builds the one build tree (build/) with clang, Ninja and ccache.
# Extra arguments are passed to the build step (for example: --target corvantis).
set -euo pipefail
cd "$(dirname "$0")/.."
export CC="${CC:-clang}" CXX="${CXX:-clang++}"
# Paths below the project's root reach ccache relative to it, so a clone in
# another folder (CI's, a second work tree) finds the objects this one built.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
# Qt's resource compiler writes each file's modification time into its
# output, and a fresh clone's files all have new ones: with a fixed time the
# output, and so the compiler cache's objects, are the same in every clone.
# Nothing reads the times of the program's resources.
export QT_RCC_SOURCE_DATE_OVERRIDE="${QT_RCC_SOURCE_DATE_OVERRIDE:-1}"
# The sanitizer variants roughly triple the objects of one build.
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
if [ ! -f build/build.ninja ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build -j"$(nproc)" "$@"
