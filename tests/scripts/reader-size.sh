#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# The reader's size, where embedded users choose by it: builds the library
# for each row of the README's size table (the target's toolchain file, or
# the host for x86-64, and the flags the row names), measures the code
# (.text) and constant data (.rodata) of the reader's object with the
# target's own `size`, and fails when either grows by more than 10 % over
# the row. A WebAssembly object has sections of its own: the code is its
# CODE section (the function bodies, each relocated immediate padded to
# five bytes, as the object holds them until wasm-ld links it) and the
# constant data its DATA section (the reader writes no data, so every
# segment there is a constant, with the few bytes that say where it goes).
# The README's row is the record: changing it is one line, in the commit
# that makes the change, saying why.
#
#   tests/scripts/reader-size.sh WORKDIR
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 1 ]] || fail "usage: reader-size.sh WORKDIR"
work=$(scratch "$1")

# The rows: | `TARGET` | `FLAGS` | CODE | DATA |, after the marker line;
# FLAGS last, as it may hold a space.
# shellcheck disable=SC2016 # the backquotes are Markdown's, not the shell's
rows=$(sed -n '/<!-- reader sizes -->/,/^$/p' "$source_dir/README.md" |
  sed -n 's/^| `\([a-z0-9-]*\)` | `\([^`]*\)` | \([0-9]*\) | \([0-9]*\) |$/\1 \3 \4 \2/p')
[[ -n $rows ]] || fail "README.md has no rows after <!-- reader sizes -->"

grew=0
while read -r target code data flags; do
  options=()
  [[ $target == x86-64 ]] || options+=(--toolchain "$source_dir/cmake/toolchains/$target.cmake")
  case $flags in
  release) options+=(-DCMAKE_BUILD_TYPE=Release) ;;
  "-O"[0-9s]" -DZINTU_SMALL_READER=ON") # the optimisation and the option
    options+=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=${flags%% *}" "${flags#* }") ;;
  -O*) options+=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$flags") ;;
  *) fail "README.md: flags are release, -On or -On -DZINTU_SMALL_READER=ON, not '$flags'" ;;
  esac
  build=$work/$target${flags// /}
  cmake -S "$source_dir" -B "$build" -DBUILD_TESTING=OFF -DBUILD_SHARED_LIBS=OFF \
    -DZINTU_BUILD_EXAMPLES=OFF -DZINTU_INSTALL=OFF "${options[@]}" >/dev/null
  cmake --build "$build" --target zintu -j "$jobs" >/dev/null
  nm_tool=$(sed -n 's/^CMAKE_NM:FILEPATH=//p' "$build/CMakeCache.txt")
  object=$build/CMakeFiles/zintu.dir/src/zninetaton.cpp.o
  [[ -f $object ]] || object+=bj # .obj where the system is Generic
  [[ -f $object ]] || fail "$target $flags: no object of src/zninetaton.cpp in $build"
  # The target's size beside its nm: arm-none-eabi-size, llvm-size-14.
  size_tool=${nm_tool%nm*}size${nm_tool##*nm}
  # size -A: a line a section, name and bytes.
  read -r got_code got_data < <("$size_tool" -A "$object" |
    awk '$1 ~ /^\.text/ || $1 == "CODE" { c += $2 }
         $1 ~ /^\.rodata/ || $1 == "DATA" { d += $2 }
         END { print c + 0, d + 0 }')
  ((got_code > 0)) || fail "$target $flags: no code measured in $object"
  verdict=ok
  if ((got_code * 10 > code * 11 || got_data * 10 > data * 11)); then
    verdict="grew by more than 10 %"
    grew=1
  fi
  echo "-- $target $flags: code $got_code (recorded $code), constant data $got_data (recorded $data): $verdict"
done <<<"$rows"
((grew == 0)) || fail "the reader grew; if that is meant, change its row of README.md's size table and say why"
