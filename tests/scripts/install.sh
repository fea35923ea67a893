#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds and installs zintu as a user would, into WORKDIR/prefix, and checks
# what lands there. The consumer tests build against that prefix. The build
# tree WORKDIR/build is kept, so a second run only installs anew.
#
#   tests/scripts/install.sh WORKDIR shared|static
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 2 ]] || fail "usage: install.sh WORKDIR shared|static"
shared=$(shared_switch "$2")
kind=$2
mkdir -p "$1"
work=$(cd "$1" && pwd)
prefix=$(scratch "$work/prefix")

cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS="$shared" \
  -DBUILD_TESTING=OFF -DZINTU_BUILD_EXAMPLES=OFF -DZINTU_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$work/build" -j "$jobs" >/dev/null
cmake --install "$work/build" --prefix "$prefix" >/dev/null
echo "-- the $kind library installed into $prefix"

pc=$(find "$prefix" -name zintu.pc -path '*/pkgconfig/*')
[[ -n $pc ]] || fail "zintu.pc not installed"
libdir=$(dirname "$(dirname "$pc")")
for file in include/zintu/net.h include/zintu/version.h share/doc/zintu/LICENSE; do
  [[ -f $prefix/$file ]] || fail "$file not installed"
done
for file in zintuConfig.cmake zintuConfigVersion.cmake "zintu-$kind-targets.cmake"; do
  [[ -f $libdir/cmake/zintu/$file ]] || fail "$file not installed"
done
# Same major version: 1.x requests are met, 0.x and 2.x ones are not.
for request in 1.0:TRUE 0.9:FALSE 2.0:FALSE; do
  got=$(cmake -DPACKAGE_FIND_VERSION="${request%%:*}" \
    -DVERSION_FILE="$libdir/cmake/zintu/zintuConfigVersion.cmake" \
    -P "$source_dir/tests/cmake/version-compatible.cmake" 2>&1)
  [[ $got == "${request#*:}" ]] || fail "version ${request%%:*} requested: compatible is '$got'"
done
man_page=$prefix/share/man/man3/zintu_net_aton.3
[[ -f $man_page ]] || fail "man page not installed"
warnings=$(groff -man -t -ww -z "$man_page" 2>&1)
[[ -z $warnings ]] || fail "groff warns about the man page: $warnings"
# Only a static link is told the library is static.
cflags=$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --cflags zintu)
[[ $cflags != *ZINTU_STATIC* ]] || fail "pkg-config --cflags gives $cflags"
cflags=$(PKG_CONFIG_PATH=$libdir/pkgconfig pkg-config --static --cflags zintu)
[[ $cflags == *-DZINTU_STATIC* ]] || fail "pkg-config --static --cflags gives $cflags"

if [[ $kind == shared ]]; then
  real=libzintu.so.$(project_version)
  [[ -f $libdir/$real ]] || fail "$real missing"
  [[ $(readlink "$libdir/libzintu.so.1") == "$real" ]] || fail "libzintu.so.1 link"
  [[ $(readlink "$libdir/libzintu.so") == libzintu.so.1 ]] || fail "libzintu.so link"
  soname=$(readelf -d "$libdir/$real" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
  [[ $soname == libzintu.so.1 ]] || fail "SONAME is '$soname'"
  # The one routine, with its symbol version.
  exported=$(exports "$libdir/$real")
  [[ $exported == "zintu_net_aton@@ZINTU_1.0 " ]] || fail "exported symbols: $exported"
  echo "-- SONAME $soname; exports: $exported"
else
  [[ -f $libdir/libzintu.a ]] || fail "libzintu.a missing"
  # Position-independent objects link into a shared object.
  cc -shared -o "$work/pic-check.so" -Wl,--whole-archive "$libdir/libzintu.a" \
    -Wl,--no-whole-archive || fail "libzintu.a is not position-independent"
  echo "-- libzintu.a is position-independent"
fi
echo "-- $kind: the installed files are all there"
