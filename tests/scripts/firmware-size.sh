#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# What a firmware that prints nothing grows by when it first calls
# zintu_net_aton, for each row of the README's firmware size table: builds
# tests/firmware-size for the row's core (its toolchain file, the library
# and programs at -Os with -ffunction-sections -fdata-sections), linked with
# the row's flags and --gc-sections in place of the board's, takes text,
# data and bss of each program from the target's own `size`, and fails when
# what the call adds moves by more than 10 % either way from the row. A row
# names the C library's report or the firmware's own (own_assert.c).
#
#   tests/scripts/firmware-size.sh WORKDIR
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 1 ]] || fail "usage: firmware-size.sh WORKDIR"
work=$(scratch "$1")

# The rows: | LIBRARY | `TARGET` | `LINK FLAGS` | REPORT | TEXT | DATA | BSS |,
# after the marker line.
# shellcheck disable=SC2016 # the backquotes are Markdown's, not the shell's
rows=$(sed -n '/<!-- firmware sizes -->/,/^$/p' "$source_dir/README.md" |
  sed -n 's/^| \([a-z-]*\) | `\([a-z0-9-]*\)` | `\([^`]*\)` | \([^|]*\) | \([0-9]*\) | \([0-9]*\) | \([0-9]*\) |$/\1|\2|\3|\4|\5|\6|\7/p')
[[ -n $rows ]] || fail "README.md has no rows after <!-- firmware sizes -->"

moved=0
while IFS='|' read -r library target link report text data bss; do
  case $report in
  *firmware*) kind=own ;;
  *"C library"*) kind=library ;;
  *) fail "README.md: the report is the C library's or the firmware's, not '$report'" ;;
  esac
  build=$work/$library-$target
  if [[ ! -d $build ]]; then
    flags="-Os -ffunction-sections -fdata-sections"
    cmake -S "$source_dir/tests/firmware-size" -B "$build" \
      --toolchain "$source_dir/cmake/toolchains/$target.cmake" -DZINTU_SOURCE_DIR="$source_dir" \
      -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=$flags" "-DCMAKE_CXX_FLAGS_RELEASE=$flags" \
      "-DZINTU_BOARD_LINK_FLAGS=$link -Wl,--gc-sections" >/dev/null
    cmake --build "$build" -j "$jobs" >/dev/null
  fi
  nm_tool=$(sed -n 's/^CMAKE_NM:FILEPATH=//p' "$build/CMakeCache.txt")
  size_tool=${nm_tool%nm*}size${nm_tool##*nm}
  # size's Berkeley form: text, data and bss of each program, the one without
  # the call first.
  read -r got_text got_data got_bss < <("$size_tool" "$build/firmware-$kind-without" \
    "$build/firmware-$kind-with" | awk 'NR == 2 { t = $1; d = $2; b = $3 }
      NR == 3 { print $1 - t, $2 - d, $3 - b }')
  verdict=ok
  if ! within "$got_text" "$text" || ! within "$got_data" "$data" || ! within "$got_bss" "$bss"; then
    verdict="moved by more than 10 %"
    moved=1
  fi
  echo "-- $library $target, $report: text +$got_text (recorded $text), data +$got_data" \
    "(recorded $data), bss +$got_bss (recorded $bss): $verdict"
done <<<"$rows"
((moved == 0)) || fail "what the call adds to a firmware moved; if that is meant, change its row of README.md's firmware size table and say why"
