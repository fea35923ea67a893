#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Installs the shared and the static library into one prefix, in both
# orders, as a -dev package ships them, and checks that the files they share
# do not depend on the order, that the CMake package still gives each variant
# when asked (and the shared one when not), that the programs link what was
# asked for, and that asking for a variant that is not installed fails with a
# message. SHARED_BUILD and STATIC_BUILD are build trees of each variant
# (install.sh leaves them).
#
#   tests/scripts/dual-install.sh WORKDIR SHARED_BUILD STATIC_BUILD
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 3 ]] || fail "usage: dual-install.sh WORKDIR SHARED_BUILD STATIC_BUILD"
work=$(scratch "$1")
declare -A build=([shared]=$2 [static]=$3)
consumers=$source_dir/tests/consumers
for kind in shared static; do
  cmake --install "${build[$kind]}" --prefix "$work/only-$kind" >/dev/null
done

# consumer PREFIX COMPONENT WANT: builds the find_package consumer against
# PREFIX asking for COMPONENT (empty: none) and checks it got WANT.
consumer() {
  local prefix=$1 component=$2 want=$3 dir type
  dir=$work/consumer-$(basename "$prefix")-${component:-none}
  [[ $want == shared ]] && type=SHARED_LIBRARY || type=STATIC_LIBRARY
  cmake -S "$consumers/find-package" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
    -DZINTU_COMPONENTS="$component" -DZINTU_EXPECT_TYPE=$type >"$dir.log" 2>&1 ||
    fail "$(basename "$prefix"), component '${component}': configure failed: $(cat "$dir.log")"
  cmake --build "$dir" -j "$jobs" >/dev/null
  # The build tree's run path finds the shared library.
  ctest --test-dir "$dir" --output-on-failure >/dev/null ||
    fail "$(basename "$prefix"), component '${component}': the consumers failed"
  local program libs
  for program in consumer_c consumer_cpp; do
    libs=$(needed "$dir/$program")
    if [[ $want == shared ]]; then
      grep -qx 'libzintu.so.1' <<<"$libs" || fail "$dir/$program does not need libzintu.so.1"
    else
      ! grep -q libzintu <<<"$libs" || fail "$dir/$program needs the shared library"
    fi
  done
  # The C program is linked by the C compiler: zintu asks for no C++ runtime.
  local linker c_compiler
  linker=$(awk '{print $1; exit}' "$dir/CMakeFiles/consumer_c.dir/link.txt")
  c_compiler=$(sed -n 's/^CMAKE_C_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
  [[ $linker == "$c_compiler" ]] || fail "$dir: consumer_c is linked by $linker, not $c_compiler"
  echo "-- $(basename "$prefix"), component '${component:-(none)}': zintu::zintu is $type"
}

# missing PREFIX COMPONENT: asking for COMPONENT must fail, naming it.
missing() {
  local prefix=$1 component=$2 dir
  dir=$work/consumer-$(basename "$prefix")-$component
  if cmake -S "$consumers/find-package" -B "$dir" -DCMAKE_PREFIX_PATH="$prefix" \
    -DZINTU_COMPONENTS="$component" >"$dir.log" 2>&1; then
    fail "$(basename "$prefix"): component '$component' was found"
  fi
  grep -q "the $component library (component \"$component\") is not" "$dir.log" ||
    fail "$(basename "$prefix"): no clear message for '$component': $(cat "$dir.log")"
  echo "-- $(basename "$prefix"), component '$component': not found, with a message"
}

for order in "shared static" "static shared"; do
  prefix=$work/${order// /-then-}
  for kind in $order; do
    cmake --install "${build[$kind]}" --prefix "$prefix" >/dev/null
  done
  consumer "$prefix" "" shared
  consumer "$prefix" shared shared
  consumer "$prefix" static static
done
# With both installed, pkg-config's -lzintu links the shared library, as the
# linker prefers it, and tells it nothing of the static one; the README's
# static line links the archive.
for order in shared-then-static static-then-shared; do
  prefix=$work/$order
  pc_dir=$(dirname "$(find "$prefix" -name zintu.pc)")
  cflags=$(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags zintu)
  [[ $cflags != *ZINTU_STATIC* ]] || fail "$order: pkg-config --cflags gives $cflags"
  # shellcheck disable=SC2046 # the flags are meant to split
  cc -std=c99 "$consumers/programs/consumer.c" -o "$work/consumer-pkg-config-$order" \
    $(PKG_CONFIG_PATH=$pc_dir pkg-config --cflags --libs zintu)
  grep -qx 'libzintu.so.1' <<<"$(needed "$work/consumer-pkg-config-$order")" ||
    fail "$order: the pkg-config consumer did not link the shared library"
  LD_LIBRARY_PATH=${pc_dir%/pkgconfig} "$work/consumer-pkg-config-$order" >/dev/null
  # --static alone still gives -lzintu, which the linker takes as the shared
  # library; the README's static line names the archive to the linker.
  static_program=$work/consumer-pkg-config-static-$order
  # shellcheck disable=SC2046 # the flags are meant to split
  cc -std=c99 "$consumers/programs/consumer.c" -o "$static_program" \
    $(PKG_CONFIG_PATH=$pc_dir pkg-config --static --cflags --libs-only-L zintu) -Wl,-Bstatic -lzintu -Wl,-Bdynamic
  ! grep -q libzintu <<<"$(needed "$static_program")" ||
    fail "$order: the README's static pkg-config line linked the shared library"
  "$static_program" >/dev/null
done
echo "-- both orders, pkg-config: links libzintu.so.1, no ZINTU_STATIC; with the static line, libzintu.a"

# Whichever came last, the shared files are the same, and so is what either
# build alone installs of them.
for dir in lib/cmake lib/pkgconfig; do
  diff -r "$work/shared-then-static/$dir" "$work/static-then-shared/$dir" >/dev/null ||
    fail "$dir depends on the install order"
done
diff "$work/only-shared/lib/pkgconfig/zintu.pc" "$work/only-static/lib/pkgconfig/zintu.pc" ||
  fail "the shared and the static build install different zintu.pc files"

consumer "$work/only-static" "" static
consumer "$work/only-shared" "" shared
missing "$work/only-static" shared
missing "$work/only-shared" static

echo "-- both variants in one prefix: all passed"
