# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Sourced by every check script. A script is run as
#
#   tests/scripts/NAME.sh WORKDIR [ARGS...]
#
# by ctest (see tests/CMakeLists.txt) or by hand; it works only below
# WORKDIR, prints "-- " lines as it goes, and on a failure prints "FAIL: ..."
# and exits non-zero. This file sets source_dir and jobs, and defines fail,
# scratch, step, shared_switch, needed, exports, project_version and within.
# shellcheck shell=bash
# shellcheck disable=SC2034 # jobs and source_dir are for the sourcing script
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# scratch DIR: makes DIR anew and empty and prints its absolute path.
scratch() {
  [[ -n $1 ]] || fail "$(basename "$0"): no WORKDIR given"
  rm -rf "$1"
  mkdir -p "$1"
  (cd "$1" && pwd)
}

# step LOG COMMAND...: runs COMMAND with its output in LOG (made anew);
# fails, showing the log's end, when it fails, and when it printed a CMake
# warning or error, so the project's CMake files, and those of the projects
# that use it, stay clean.
step() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 40 "$log" >&2
    fail "$* (log: $log)"
  fi
  if grep -nE '^CMake (Deprecation )?Warning|^CMake Error' "$log" >&2; then
    fail "CMake warned: $* (log: $log)"
  fi
}

# needed PROGRAM: the libraries PROGRAM was linked against, one a line.
needed() {
  readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}

# exports LIBRARY: the symbols a shared library exports, on one line, each
# followed by a space; the symbol version node itself shows as an absolute
# symbol and is no export.
exports() {
  nm -D --defined-only "$1" | awk '$2 != "A" {print $NF}' | sort | tr '\n' ' '
}

# shared_switch KIND: BUILD_SHARED_LIBS for KIND, shared or static.
shared_switch() {
  case $1 in
  shared) echo ON ;;
  static) echo OFF ;;
  *) fail "$(basename "$0"): kind must be shared or static, not '$1'" ;;
  esac
}

# project_version: the version in project() of CMakeLists.txt, the one place
# it is written.
project_version() {
  local version
  version=$(sed -n 's/^ *VERSION \([0-9][0-9.]*\)$/\1/p' "$source_dir/CMakeLists.txt" | head -n 1)
  [[ -n $version ]] || fail "no VERSION in project() of CMakeLists.txt"
  echo "$version"
}

# within GOT RECORDED: whether GOT lies within 10 % of RECORDED, either way,
# as the size checks hold their figures.
within() {
  (($1 * 10 <= $2 * 11 && $1 * 10 >= $2 * 9))
}
