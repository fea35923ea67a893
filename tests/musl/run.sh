#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# The musl check (needs Debian's musl-tools): builds the static library with
# the host's compiler, makes sure it asks the C library for nothing musl
# lacks, links it with musl-gcc into table.c and runs that.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build=build/musl
# Debian's musl-tools keeps musl's libc.a in a directory named after the
# target, x86_64-linux-musl on this host.
musl_libc=${MUSL_LIBC:-/usr/lib/$(gcc -dumpmachine | sed 's/-gnu$/-musl/')/libc.a}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
  -DZINTU_BUILD_TESTS=OFF -DZINTU_BUILD_EXAMPLES=OFF -DZINTU_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build"

# Every symbol the library takes from outside itself must be one musl's libc
# defines.
symbols() { nm "$@" --format=just-symbols 2>/dev/null | sort -u; }
needed=$(comm -23 <(symbols -u "$build/libzintu.a") <(symbols --defined-only "$build/libzintu.a"))
missing=$(comm -23 <(echo "$needed") <(symbols --defined-only "$musl_libc"))
echo "libzintu.a needs from the C library:" $needed
if [[ -n $missing ]]; then
  echo "musl does not define:" $missing >&2
  exit 1
fi

musl-gcc -std=c99 -Wall -Wextra -pedantic -Werror -static -Iinclude tests/musl/table.c \
  "$build/libzintu.a" -o "$build/musl_table"
"$build/musl_table"
