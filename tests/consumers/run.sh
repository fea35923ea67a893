#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds and installs zintu as a user would, checks what lands in the prefix,
# then builds the consumer programs against it three ways: find_package,
# add_subdirectory and pkg-config.
#
#   tests/consumers/run.sh shared|static [WORKDIR]
set -euo pipefail

kind=${1:?usage: run.sh shared|static [WORKDIR]}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/scratch.sh
. "$here/../scratch.sh"
shared=$(shared_switch "$kind")
work=$(scratch "${2:-$source_dir/build/consumers-$kind}")
prefix=$work/prefix

echo "-- building and installing the $kind library into $prefix"
cmake -S "$source_dir" -B "$work/zintu" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS="$shared" \
  -DZINTU_BUILD_TESTS=OFF -DZINTU_BUILD_EXAMPLES=OFF -DZINTU_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$work/zintu" -j "$jobs" >/dev/null
cmake --install "$work/zintu" --prefix "$prefix" >/dev/null

pc=$(find "$prefix" -name zintu.pc -path '*/pkgconfig/*')
[[ -n $pc ]] || fail "zintu.pc not installed"
libdir=$(dirname "$(dirname "$pc")")
[[ -f $prefix/include/zintu/net.h ]] || fail "header not installed"
[[ -f $libdir/cmake/zintu/zintuConfig.cmake ]] || fail "zintuConfig.cmake not installed"
[[ -f $libdir/cmake/zintu/zintuConfigVersion.cmake ]] || fail "zintuConfigVersion.cmake missing"
# Same major version: 1.x requests are met, 0.x and 2.x ones are not.
for request in 1.0:TRUE 0.9:FALSE 2.0:FALSE; do
  got=$(cmake -DPACKAGE_FIND_VERSION="${request%%:*}" -DVERSION_FILE="$libdir/cmake/zintu/zintuConfigVersion.cmake" \
    -P "$here/version-compatible.cmake" 2>&1)
  [[ $got == "${request#*:}" ]] || fail "version ${request%%:*} requested: compatible is '$got'"
done
[[ -f $prefix/share/doc/zintu/LICENSE ]] || fail "LICENSE not installed"
man_page=$prefix/share/man/man3/zintu_net_aton.3
[[ -f $man_page ]] || fail "man page not installed"
warnings=$(groff -man -ww -z "$man_page" 2>&1)
[[ -z $warnings ]] || fail "groff warns about the man page: $warnings"

if [[ $kind == shared ]]; then
  [[ -f $libdir/libzintu.so.1.0.0 ]] || fail "libzintu.so.1.0.0 missing"
  [[ $(readlink "$libdir/libzintu.so.1") == libzintu.so.1.0.0 ]] || fail "libzintu.so.1 link"
  [[ $(readlink "$libdir/libzintu.so") == libzintu.so.1 ]] || fail "libzintu.so link"
  soname=$(readelf -d "$libdir/libzintu.so.1.0.0" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
  [[ $soname == libzintu.so.1 ]] || fail "SONAME is '$soname'"
  # The one routine, with its symbol version; the version node itself shows
  # as an absolute symbol and is no export.
  exported=$(nm -D --defined-only "$libdir/libzintu.so.1.0.0" | awk '$2 != "A" {print $NF}' |
    sort | tr '\n' ' ')
  [[ $exported == "zintu_net_aton@@ZINTU_1.0 " ]] || fail "exported symbols: $exported"
  echo "-- SONAME $soname; exports: $exported"
else
  [[ -f $libdir/libzintu.a ]] || fail "libzintu.a missing"
  # Position-independent objects link into a shared object.
  cc -shared -o "$work/pic-check.so" -Wl,--whole-archive "$libdir/libzintu.a" \
    -Wl,--no-whole-archive || fail "libzintu.a is not position-independent"
  echo "-- libzintu.a is position-independent"
fi

export LD_LIBRARY_PATH=$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}

echo "-- find_package consumer"
cmake -S "$here/find-package" -B "$work/find-package" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/find-package" -j "$jobs" >/dev/null
ctest --test-dir "$work/find-package" --output-on-failure

echo "-- add_subdirectory consumer"
cmake -S "$here/add-subdirectory" -B "$work/add-subdirectory" -DZINTU_SOURCE_DIR="$source_dir" \
  -DBUILD_SHARED_LIBS="$shared" >/dev/null
cmake --build "$work/add-subdirectory" -j "$jobs" >/dev/null
ctest --test-dir "$work/add-subdirectory" --output-on-failure

echo "-- pkg-config consumer"
export PKG_CONFIG_PATH=$libdir/pkgconfig
# shellcheck disable=SC2046 # the flags are meant to split
cc -std=c99 -Wall -Wextra -pedantic -Werror "$here/consumer.c" -o "$work/consumer-pkg-config" \
  $(pkg-config --cflags --libs zintu)
"$work/consumer-pkg-config"

echo "-- the man page's example program"
sed -n '/^\.SH EXAMPLES/,/^\.EE/p' "$man_page" | sed '1,/^\.EX/d; /^\.EE/d; s/\\e/\\/g' \
  >"$work/man-example.c"
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -pedantic -Werror "$work/man-example.c" -o "$work/man-example" \
  $(pkg-config --cflags --libs zintu)
[[ $("$work/man-example" 0x7f.1) == 127.0.0.1 ]] || fail "man page example: wrong answer"
echo "man page example: 0x7f.1 -> 127.0.0.1"

echo "-- $kind: install and consumers all passed"
