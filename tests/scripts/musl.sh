#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# The musl check (needs Debian's musl-tools): builds the static library with
# the host's compiler, makes sure it asks the C library for nothing musl
# lacks, links it with musl-gcc into tests/consumers/musl-table.c and runs
# that.
#
#   tests/scripts/musl.sh WORKDIR
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 1 ]] || fail "usage: musl.sh WORKDIR"
work=$(scratch "$1")
# Debian's musl-tools keeps musl's libc.a in a directory named after the
# target, x86_64-linux-musl on this host.
musl_libc=${MUSL_LIBC:-/usr/lib/$(gcc -dumpmachine | sed 's/-gnu$/-musl/')/libc.a}
[[ -f $musl_libc ]] || fail "no musl libc.a at $musl_libc (Debian package: musl-tools)"

cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DBUILD_TESTING=OFF -DZINTU_BUILD_EXAMPLES=OFF -DZINTU_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$work/build" -j "$jobs" >/dev/null
library=$work/build/libzintu.a

# Every symbol the library takes from outside itself must be one musl's libc
# defines.
symbols() { nm "$@" --format=just-symbols 2>/dev/null | sort -u; }
needed=$(comm -23 <(symbols -u "$library") <(symbols --defined-only "$library"))
missing=$(comm -23 <(echo "$needed") <(symbols --defined-only "$musl_libc"))
echo "-- libzintu.a needs from the C library: ${needed//$'\n'/ }"
[[ -z $missing ]] || fail "musl does not define: ${missing//$'\n'/ }"

musl-gcc -std=c99 -Wall -Wextra -pedantic -Werror -static -I"$source_dir/include" \
  -I"$work/build/include" "$source_dir/tests/consumers/musl-table.c" "$library" -o "$work/musl-table"
"$work/musl-table"
