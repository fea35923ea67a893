#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds the shared library as it is at a git revision, to time a change
# beside it (bench/baseline.hpp), and prints the path to give the bench
# scripts in ZINTU_BENCH_BASELINE:
#
#   export ZINTU_BENCH_BASELINE=$(bench/baseline.sh main)
#
# The revision's tree is taken with git archive into build/baseline/COMMIT/
# and built there in Release as the bench preset builds (warnings aside,
# which change no code), with the compilers of build/bench when it has
# been configured, shared, without tests, examples or benchmarks.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
if [[ $# -ne 1 ]]; then
  echo "usage: bench/baseline.sh REV" >&2
  exit 2
fi
commit=$(git rev-parse --verify --quiet "$1^{commit}") || {
  echo "bench/baseline.sh: no commit $1" >&2
  exit 2
}
top=build/baseline/$(git rev-parse --short=12 "$commit")
if [[ ! -f $top/source/CMakeLists.txt ]]; then
  rm -rf "$top/source"
  mkdir -p "$top/source"
  git archive "$commit" | tar -x -C "$top/source"
fi

# The same compilers as the benchmarks, so the two libraries differ in their
# source alone.
compilers=()
for lang in C CXX; do
  if compiler=$(sed -n "s/^CMAKE_${lang}_COMPILER:[A-Z]*=//p" build/bench/CMakeCache.txt 2>/dev/null) &&
    [[ -n $compiler ]]; then
    compilers+=("-DCMAKE_${lang}_COMPILER=$compiler")
  fi
done
cmake -S "$top/source" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
  -DZINTU_BUILD_TESTS=OFF -DZINTU_BUILD_EXAMPLES=OFF -DZINTU_BUILD_BENCHMARKS=OFF \
  -DZINTU_INSTALL=OFF "${compilers[@]}" >&2
cmake --build "$top/build" --target zintu >&2

library=$(find "$top/build" -maxdepth 1 -name 'libzintu.so.*' -type l | sort | head -n 1)
if [[ -z $library ]]; then
  library=$(find "$top/build" -maxdepth 1 -name 'libzintu.so*' | sort | head -n 1)
fi
if [[ -z $library ]]; then
  echo "bench/baseline.sh: no libzintu.so in $top/build" >&2
  exit 1
fi
echo "$(cd "$(dirname "$library")" && pwd)/$(basename "$library")"
