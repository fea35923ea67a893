#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# As a packaging recipe builds: with GoogleTest hidden, -DBUILD_TESTING=OFF
# configures and builds; with the tests left on, configure stops and says
# what to install and which switch turns them off.
#
#   tests/scripts/without-googletest.sh WORKDIR
set -euo pipefail

# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 1 ]] || fail "usage: without-googletest.sh WORKDIR"
work=$(scratch "$1")

cmake -S "$source_dir" -B "$work/off" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DBUILD_TESTING=OFF \
  -DZINTU_WARNINGS_AS_ERRORS=ON >"$work/off.log" 2>&1 ||
  fail "BUILD_TESTING=OFF without GoogleTest: configure failed: $(cat "$work/off.log")"
cmake --build "$work/off" -j "$jobs" >>"$work/off.log" 2>&1 ||
  fail "BUILD_TESTING=OFF without GoogleTest: build failed: $(cat "$work/off.log")"
echo "-- BUILD_TESTING=OFF, GoogleTest hidden: configured and built"

if cmake -S "$source_dir" -B "$work/on" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/on.log" 2>&1; then
  fail "tests on, GoogleTest hidden: configure succeeded"
fi
# CMake wraps long messages, so the words are looked for in one line.
message=$(tr -s ' \n' ' ' <"$work/on.log")
for words in "libgtest-dev" "-DBUILD_TESTING=OFF"; do
  [[ $message == *"$words"* ]] || fail "tests on, GoogleTest hidden: no '$words' in: $message"
done
echo "-- tests on, GoogleTest hidden: configure stops, naming libgtest-dev and -DBUILD_TESTING=OFF"
