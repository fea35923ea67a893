#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# zintu as a guest in another project, by add_subdirectory and by
# FetchContent: the parent's untyped library stays static, zintu adds no
# tests and no example, and the parent's install holds nothing of zintu;
# with ZINTU_INSTALL=ON it holds zintu's files too.
#
#   tests/consumers/guest.sh [WORKDIR]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/scratch.sh
. "$here/../scratch.sh"
work=$(scratch "${1:-$source_dir/build/consumers-guest}")

# guest NAME ARGS...: configures, builds and installs the parent with ARGS;
# prints the installed files, relative to the prefix, one a line.
guest() {
  local name=$1
  shift
  cmake -S "$here/guest" -B "$work/$name" -DZINTU_SOURCE_DIR="$source_dir" "$@" \
    >"$work/$name.log" 2>&1 || fail "$name: configure failed: $(cat "$work/$name.log")"
  cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 ||
    fail "$name: build failed: $(cat "$work/$name.log")"
  cmake --install "$work/$name" --prefix "$work/$name-prefix" >/dev/null
  local tests
  tests=$(ctest --test-dir "$work/$name" -N)
  ! grep -q "Test *#" <<<"$tests" || fail "$name: zintu's tests are registered in the parent"
  (cd "$work/$name-prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
}

for via in add_subdirectory FetchContent; do
  [[ $via == FetchContent ]] && fetch=ON || fetch=OFF
  installed=$(guest "$via" -DZINTU_FETCH="$fetch")
  [[ $installed == lib/libparent.a ]] ||
    fail "$via: the parent's install holds more than its own library: $installed"
  echo "-- $via: the parent library stays static, zintu adds no tests or example and installs nothing"
done

installed=$(guest install-on -DZINTU_INSTALL=ON)
for file in include/zintu/net.h include/zintu/version.h lib/libparent.a lib/libzintu.a \
  share/doc/zintu/LICENSE; do
  grep -qx "$file" <<<"$installed" || fail "ZINTU_INSTALL=ON: $file not installed"
done
echo "-- ZINTU_INSTALL=ON: zintu's files installed with the parent's"
