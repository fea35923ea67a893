#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# zintu from Meson: the projects in tests/consumers/meson find an installed
# zintu with dependency() through pkg-config and through the CMake package,
# and carry zintu's source tree as a CMake subproject; each builds the
# consumer programs, runs them (meson test) and links the kind asked for.
#
#   tests/scripts/meson.sh WORKDIR
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

[[ $# -eq 1 ]] || fail "usage: meson.sh WORKDIR"
work=$(scratch "$1")
projects=$source_dir/tests/consumers/meson
command -v meson >/dev/null || fail "meson not found (Debian: meson ninja-build)"
command -v ninja >/dev/null || fail "ninja not found (Debian: ninja-build)"
echo "-- $(meson --version 2>&1 | head -1 | sed 's/^/meson /'), $(cmake --version | head -1)"

# links KIND PROGRAM: PROGRAM needs libzintu.so* when KIND is shared, and
# holds the static library's code, needing no libzintu, when it is static.
links() {
  local libs
  libs=$(needed "$2" | grep libzintu || true)
  if [[ $1 == shared ]]; then
    [[ $libs == libzintu.so* ]] || fail "$2 does not need the shared library"
  else
    [[ -z $libs ]] || fail "$2 needs $libs, not the static library"
  fi
}

# One prefix a variant, so each pkg-config file and package has one answer.
for kind in shared static; do
  shared=ON
  [[ $kind == static ]] && shared=OFF
  echo "-- installing the $kind library into $work/$kind"
  step "$work/zintu-$kind.log" cmake -S "$source_dir" -B "$work/zintu-$kind" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=$shared -DBUILD_TESTING=OFF \
    -DZINTU_BUILD_EXAMPLES=OFF -DZINTU_WARNINGS_AS_ERRORS=ON
  step "$work/zintu-$kind.log" cmake --build "$work/zintu-$kind" -j "$jobs"
  step "$work/zintu-$kind.log" cmake --install "$work/zintu-$kind" --prefix "$work/$kind"
done
libdir=$work/shared/lib
[[ -f $libdir/pkgconfig/zintu.pc ]] || fail "zintu.pc is not in $libdir/pkgconfig"

# build NAME KIND SOURCE [MESON OPTIONS...]: sets up, builds and tests one project.
build() {
  local name=$1 kind=$2 source=$3
  shift 3
  local dir=$work/$name
  echo "-- $name"
  step "$dir.log" meson setup "$dir" "$source" "$@"
  step "$dir.log" meson compile -C "$dir" -j "$jobs"
  # The installed shared library is found as a user's loader would find it.
  step "$dir.log" env LD_LIBRARY_PATH="$libdir" meson test -C "$dir" --print-errorlogs
  grep -E '^(Ok|Fail): ' "$dir/meson-logs/testlog.txt" | tr -s ' \n' ' ' | sed 's/^/   /;s/ $/\n/'
  grep -Eq '^Ok: +2 *$' "$dir/meson-logs/testlog.txt" || fail "$name: not both programs passed"
  links "$kind" "$dir/consumer_c"
  links "$kind" "$dir/consumer_cpp"
}

dependency=$projects/dependency
# The version dependency() must report: the project's own.
version=$(project_version)
build pkg-config-shared shared "$dependency" -Dexpect_version="$version" -Dmethod=pkg-config \
  --pkg-config-path="$work/shared/lib/pkgconfig"
build pkg-config-static static "$dependency" -Dexpect_version="$version" -Dmethod=pkg-config \
  --pkg-config-path="$work/static/lib/pkgconfig"
build cmake-shared shared "$dependency" -Dexpect_version="$version" -Dmethod=cmake -Dcomponents=shared \
  --cmake-prefix-path="$work/shared"
build cmake-default shared "$dependency" -Dexpect_version="$version" -Dmethod=cmake \
  --cmake-prefix-path="$work/shared"
build cmake-static static "$dependency" -Dexpect_version="$version" -Dmethod=cmake -Dcomponents=static \
  --cmake-prefix-path="$work/static"
# A component that is not installed must not be found.
if meson setup "$work/cmake-missing" "$dependency" -Dmethod=cmake -Dcomponents=static \
  --cmake-prefix-path="$work/shared" >"$work/cmake-missing.log" 2>&1; then
  fail "dependency() found the static component in a prefix holding only the shared library"
fi
grep -q 'Dependency "zintu" not found' "$work/cmake-missing.log" ||
  fail "cmake-missing failed for another reason (log: $work/cmake-missing.log)"
echo "-- cmake-missing: the static component is refused where only shared is installed"

# The subproject: zintu's tree under subprojects/ of a copy of the project,
# laid out as in the source tree so the consumers are found beside it. The
# link points into the source tree from a scratch folder that git ignores.
copy=$work/subproject-source
mkdir -p "$copy/meson/subproject/subprojects" "$copy/programs"
cp "$source_dir/tests/consumers/programs/consumer.c" "$source_dir/tests/consumers/programs/consumer.cpp" \
  "$copy/programs/"
cp "$projects/subproject/meson.build" "$projects/subproject/meson_options.txt" \
  "$copy/meson/subproject/"
ln -s "$source_dir" "$copy/meson/subproject/subprojects/zintu"
build subproject-shared shared "$copy/meson/subproject" -Dzintu_shared=true
build subproject-static static "$copy/meson/subproject" -Dzintu_shared=false
# The library Meson made from zintu's CMake targets keeps its one export.
exported=$(exports "$work/subproject-shared/subprojects/zintu/libzintu.so")
[[ $exported == "zintu_net_aton@@ZINTU_1.0 " ]] || fail "subproject library exports: $exported"
echo "-- subproject library exports: $exported"

echo "-- meson: all projects passed"
