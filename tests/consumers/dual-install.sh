#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Installs the shared and the static library into one prefix, in both
# orders, as a -dev package ships them, and checks that the CMake package
# still gives each variant when asked (and the shared one when not), that
# the programs link what was asked for, and that asking for a variant that
# is not installed fails with a message.
#
#   tests/consumers/dual-install.sh [WORKDIR]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/scratch.sh
. "$here/../scratch.sh"
work=$(scratch "${1:-$source_dir/build/consumers-dual}")

for kind in shared static; do
  shared=$(shared_switch "$kind")
  cmake -S "$source_dir" -B "$work/build-$kind" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS="$shared" -DBUILD_TESTING=OFF -DZINTU_BUILD_EXAMPLES=OFF \
    -DZINTU_WARNINGS_AS_ERRORS=ON >/dev/null
  cmake --build "$work/build-$kind" -j "$jobs" >/dev/null
  cmake --install "$work/build-$kind" --prefix "$work/only-$kind" >/dev/null
done

# needed PROGRAM: the libraries PROGRAM was linked against, one a line.
needed() {
  readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}

# consumer PREFIX COMPONENT WANT: builds the find_package consumer against
# PREFIX asking for COMPONENT (empty: none) and checks it got WANT.
consumer() {
  local prefix=$1 component=$2 want=$3 dir type
  dir=$work/consumer-$(basename "$prefix")-${component:-none}
  [[ $want == shared ]] && type=SHARED_LIBRARY || type=STATIC_LIBRARY
  cmake -S "$here/find-package" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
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
  if cmake -S "$here/find-package" -B "$dir" -DCMAKE_PREFIX_PATH="$prefix" \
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
    cmake --install "$work/build-$kind" --prefix "$prefix" >/dev/null
  done
  consumer "$prefix" "" shared
  consumer "$prefix" shared shared
  consumer "$prefix" static static
done
# With both installed, pkg-config's -lzintu links the shared library, as the
# linker prefers it.
prefix=$work/shared-then-static
# shellcheck disable=SC2046 # the flags are meant to split
cc -std=c99 "$here/consumer.c" -o "$work/consumer-pkg-config" \
  $(PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name zintu.pc)") pkg-config --cflags --libs zintu)
grep -qx 'libzintu.so.1' <<<"$(needed "$work/consumer-pkg-config")" ||
  fail "pkg-config consumer did not link the shared library"
LD_LIBRARY_PATH=$(dirname "$(find "$prefix" -name libzintu.a)") "$work/consumer-pkg-config" >/dev/null
echo "-- shared-then-static, pkg-config: links libzintu.so.1"

# Whichever came last, the package is the same.
diff -r "$work/shared-then-static/lib/cmake" "$work/static-then-shared/lib/cmake" >/dev/null ||
  fail "the CMake package depends on the install order"

consumer "$work/only-static" "" static
consumer "$work/only-shared" "" shared
missing "$work/only-static" shared
missing "$work/only-shared" static

echo "-- both variants in one prefix: all passed"
