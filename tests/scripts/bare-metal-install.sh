#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Installs the bare-metal build BUILD_DIR into WORKDIR/prefix, then builds a
# user's project for the same board (tests/consumers/bare-metal) against that
# prefix, through zintu's CMake package and its pkg-config file, and runs
# its programs on the board. The SETTINGS (-DVARIABLE=VALUE) give the
# toolchain file the core the build was for.
#
#   tests/scripts/bare-metal-install.sh WORKDIR BUILD_DIR TOOLCHAIN_FILE [SETTING...]
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -ge 3 ]] || fail "usage: bare-metal-install.sh WORKDIR BUILD_DIR TOOLCHAIN_FILE [SETTING...]"
work=$(scratch "$1")
toolchain=$3
settings=("${@:4}")

cmake --install "$2" --prefix "$work/prefix" >/dev/null
[[ -f $work/prefix/lib/libzintu.a ]] || fail "libzintu.a not installed"
echo "-- the static library installed into $work/prefix"

# The prefix's pkg-config files alone, none of the build machine's.
export PKG_CONFIG_LIBDIR=$work/prefix/lib/pkgconfig
unset PKG_CONFIG_PATH
flags=$(pkg-config --cflags --libs --static zintu)
echo "-- pkg-config --cflags --libs --static zintu: $flags"
# The file finds the prefix from its own place, so paths are resolved first.
resolved=""
for flag in $flags; do
  case $flag in
  -I* | -L*) flag=${flag:0:2}$(realpath "${flag:2}") ;;
  esac
  resolved+="$flag "
done
for flag in "-I$work/prefix/include" -DZINTU_STATIC "-L$work/prefix/lib" -lzintu; do
  [[ " $resolved" == *" $flag "* ]] || fail "pkg-config gives no $flag"
done

cmake -S "$source_dir/tests/consumers/bare-metal" -B "$work/consumer" --toolchain "$toolchain" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$work/prefix" "${settings[@]}" >/dev/null
cmake --build "$work/consumer" >/dev/null
ctest --test-dir "$work/consumer" --output-on-failure -V | grep -E '^[0-9]+: stack|Test +#|tests passed'
