#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Line and branch coverage of src/ from a ZINTU_COVERAGE build whose tests
# have run (Debian's gcovr); fails when either is below 100 %. With "reset"
# it only removes the counts of an earlier run.
#
#   tests/scripts/coverage.sh BUILD_DIR [reset]
set -euo pipefail

# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -ge 1 ]] || fail "usage: $(basename "$0") BUILD_DIR [reset]"
build=$(cd "$1" && pwd) || fail "no build directory $1"

if [[ ${2:-} == reset ]]; then
  echo "-- removing the counts of an earlier run from $build"
  find "$build" -name '*.gcda' -delete
  exit 0
fi

command -v gcovr >/dev/null || fail "gcovr not found (Debian package: gcovr)"
grep -q '^ZINTU_COVERAGE:BOOL=ON$' "$build/CMakeCache.txt" ||
  fail "$build is not configured with -DZINTU_COVERAGE=ON"
find "$build" -name '*.gcda' -print -quit | grep -q . ||
  fail "no counts in $build: run the tests first"

echo "-- line and branch coverage of src/ in $build"
# The sources are named relative to the tree in the counts (the build maps
# its paths), so gcov runs from the source tree.
cd "$source_dir"
gcovr --root "$source_dir" --object-directory "$build" --filter 'src/' \
  --print-summary --txt - --fail-under-line 100 --fail-under-branch 100 "$build" ||
  fail "src/ is not fully covered (lines and branches must be 100 %)"
