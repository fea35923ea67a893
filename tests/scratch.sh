# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Sourced by the test scripts that build zintu in a scratch folder: sets
# source_dir and jobs, and defines fail, scratch and shared_switch.
# shellcheck shell=bash
# shellcheck disable=SC2034 # jobs and source_dir are for the sourcing script
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# scratch DIR: makes DIR anew and empty and prints its absolute path.
scratch() {
  rm -rf "$1"
  mkdir -p "$1"
  (cd "$1" && pwd)
}

# shared_switch KIND: BUILD_SHARED_LIBS for KIND, shared or static.
shared_switch() {
  case $1 in
  shared) echo ON ;;
  static) echo OFF ;;
  *)
    echo "$(basename "$0"): kind must be shared or static" >&2
    exit 2
    ;;
  esac
}
