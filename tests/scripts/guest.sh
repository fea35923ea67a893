#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# zintu as a guest in another project (tests/consumers/add-subdirectory):
# configures, builds, tests and installs the parent, then checks that zintu
# registered no tests of its own there and that the parent's install holds
# nothing of zintu, or all of it with ZINTU_INSTALL=ON. HOW is one of
#   add_subdirectory   the source tree added, the parent's choices unset
#   FetchContent       the same, taken in by FetchContent
#   shared             added with the parent's BUILD_SHARED_LIBS=ON
#   install-on         added with ZINTU_INSTALL=ON
#
#   tests/scripts/guest.sh WORKDIR HOW
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 2 ]] || fail "usage: guest.sh WORKDIR add_subdirectory|FetchContent|shared|install-on"
work=$(scratch "$1")
how=$2
options=(-DZINTU_SOURCE_DIR="$source_dir")
parent=lib/libparent.a
case $how in
add_subdirectory) ;;
FetchContent) options+=(-DZINTU_FETCH=ON) ;;
shared)
  options+=(-DBUILD_SHARED_LIBS=ON)
  parent=lib/libparent.so
  ;;
install-on) options+=(-DZINTU_INSTALL=ON) ;;
*) fail "unknown HOW '$how'" ;;
esac

log=$work/log.txt
cmake -S "$source_dir/tests/consumers/add-subdirectory" -B "$work/build" "${options[@]}" \
  -DCMAKE_INSTALL_PREFIX="$work/prefix" >"$log" 2>&1 || fail "configure failed: $(cat "$log")"
cmake --build "$work/build" -j "$jobs" >>"$log" 2>&1 || fail "build failed: $(cat "$log")"
ctest --test-dir "$work/build" --output-on-failure >>"$log" 2>&1 ||
  fail "the consumers failed: $(cat "$log")"
tests=$(ctest --test-dir "$work/build" -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort | tr '\n' ' ')
[[ $tests == "consumer_c consumer_cpp " ]] || fail "the parent's tests are: $tests"
cmake --install "$work/build" >/dev/null
installed=$(cd "$work/prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)

if [[ $how == install-on ]]; then
  for file in include/zintu/net.h include/zintu/version.h "$parent" lib/libzintu.a \
    share/doc/zintu/LICENSE; do
    grep -qx "$file" <<<"$installed" || fail "ZINTU_INSTALL=ON: $file not installed"
  done
  echo "-- $how: zintu's files installed with the parent's"
else
  [[ $installed == "$parent" ]] ||
    fail "the parent's install holds more than its own library: $installed"
  echo "-- $how: zintu took the parent's library type, added no tests or example, installed nothing"
fi
