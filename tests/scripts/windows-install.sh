#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds zintu for Windows x86-64 with MinGW-w64, installs it into a scratch
# prefix, checks what landed (for the DLL: it exports zintu_net_aton alone and
# needs no MinGW runtime DLL), then builds the find_package consumers against
# it and runs them under wine.
#
#   tests/scripts/windows-install.sh WORKDIR shared|static
set -euo pipefail

# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 2 ]] || fail "usage: windows-install.sh WORKDIR shared|static"
kind=$2
shared=$(shared_switch "$kind")
toolchain=$source_dir/cmake/toolchains/x86_64-w64-mingw32.cmake
work=$(scratch "$1")
prefix=$work/prefix

echo "-- building and installing the $kind library for Windows into $prefix"
cmake -S "$source_dir" -B "$work/zintu" --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=Release \
  -DBUILD_SHARED_LIBS="$shared" -DZINTU_BUILD_TESTS=OFF -DZINTU_BUILD_EXAMPLES=OFF \
  -DZINTU_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$work/zintu" -j "$jobs" >/dev/null
cmake --install "$work/zintu" --prefix "$prefix" >/dev/null

[[ -f $prefix/include/zintu/net.h ]] || fail "header not installed"
[[ -f $prefix/lib/cmake/zintu/zintuConfig.cmake ]] || fail "zintuConfig.cmake not installed"
pc() { PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config "$@" zintu; }
# Both builds write the same zintu.pc: ZINTU_STATIC only for --static.
[[ $(pc --cflags) != *ZINTU_STATIC* ]] || fail "zintu.pc marks every user static: $(pc --cflags)"
if [[ $kind == shared ]]; then
  dll=$prefix/bin/libzintu.dll
  [[ -f $dll ]] || fail "libzintu.dll not installed in bin"
  [[ -f $prefix/lib/libzintu.dll.a ]] || fail "import library libzintu.dll.a missing"
  # The names listed after objdump's "[Ordinal/Name Pointer] Table" line.
  exported=$(x86_64-w64-mingw32-objdump -p "$dll" |
    sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/s/^\s*\[ *[0-9]*\] //p' | sort | tr '\n' ' ')
  [[ $exported == "zintu_net_aton " ]] || fail "DLL exports: $exported"
  imported=$(x86_64-w64-mingw32-objdump -p "$dll" | sed -n 's/^\s*DLL Name: //p' | sort | tr '\n' ' ')
  [[ $imported == "KERNEL32.dll msvcrt.dll " ]] || fail "DLL imports from: $imported"
  echo "-- libzintu.dll exports: $exported; imports from: $imported"
else
  [[ -f $prefix/lib/libzintu.a ]] || fail "libzintu.a missing"
  [[ $(pc --static --cflags) == *-DZINTU_STATIC* ]] ||
    fail "zintu.pc gives a static link no -DZINTU_STATIC: $(pc --static --cflags)"
  echo "-- libzintu.a; pkg-config --static --cflags: $(pc --static --cflags)"
fi

echo "-- find_package consumer, run under wine"
cmake -S "$source_dir/tests/consumers/find-package" -B "$work/find-package" --toolchain "$toolchain" \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/find-package" -j "$jobs" >/dev/null
# Wine looks for DLLs on WINEPATH, in its own path syntax; / is drive Z:.
WINEPATH="Z:${prefix//\//\\}\\bin" ctest --test-dir "$work/find-package" --output-on-failure

echo "-- Windows $kind: install and consumers all passed"
