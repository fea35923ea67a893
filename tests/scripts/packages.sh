#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds the .deb and .rpm packages twice, in two build trees, and checks
# that they are the same bytes, that lintian finds nothing to warn of, what
# each package holds and depends on, and that programs build and run
# against each unpacked pair of packages: through the CMake package and
# through pkg-config, with the shared and with the static library.
#
#   tests/scripts/packages.sh WORKDIR
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 1 ]] || fail "usage: packages.sh WORKDIR"
work=$(scratch "$1")
consumers=$source_dir/tests/consumers

for tool in dpkg-deb dpkg-architecture dpkg-gensymbols lintian rpmbuild rpm rpm2cpio cpio pkg-config \
  readelf groff; do
  command -v "$tool" >/dev/null || fail "$tool is needed (Debian packages: see .ci/run)"
done
version=$(project_version)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
rpm_arch=$(uname -m)
if [[ $(getconf LONG_BIT) == 64 ]]; then rpm_lib=lib64; else rpm_lib=lib; fi
runtime_deb=libzintu1_${version}_$arch.deb
dev_deb=libzintu-dev_${version}_$arch.deb
runtime_rpm=libzintu1-$version-1.$rpm_arch.rpm
dev_rpm=zintu-devel-$version-1.$rpm_arch.rpm
expected_packages=$(printf '%s\n' "$runtime_deb" "$dev_deb" "$runtime_rpm" "$dev_rpm" | sort)
package_names=$(tr '\n' ' ' <<<"$expected_packages")

# --- two builds, one result ------------------------------------------------
for run in first second-run; do
  build=$work/$run/build-tree
  echo "-- building the packages in $build"
  cmake --preset package -S "$source_dir" -B "$build" >"$work/$run.log" 2>&1 ||
    fail "configure failed; see $work/$run.log"
  cmake --build "$build" -j "$jobs" >>"$work/$run.log" 2>&1 || fail "build failed; see $work/$run.log"
  cmake --build "$build" --target package >>"$work/$run.log" 2>&1 ||
    fail "cpack failed; see $work/$run.log"
  got=$(cd "$build/packages" && find . -maxdepth 1 -type f -printf '%f\n' | sort)
  [[ $got == "$expected_packages" ]] || fail "packages made: $(tr '\n' ' ' <<<"$got"); expected: $package_names"
done
first=$work/first/build-tree
for package in $expected_packages; do
  cmp "$first/packages/$package" "$work/second-run/build-tree/packages/$package" ||
    fail "$package differs between the two builds"
done
echo "-- the two builds gave the same bytes: $package_names"
pkgs=$first/packages

# The -dev package takes the files both variants install from one build; they
# must not depend on the variant.
for file in zintu.pc zintuConfig.cmake zintuConfigVersion.cmake include/zintu/version.h \
  man/zintu_net_aton.3; do
  cmp "$first/$file" "$first/packaging/deb-static/$file" ||
    fail "$file differs between the shared and the static build"
done

# --- lintian -----------------------------------------------------------------
echo "-- lintian"
lintian --fail-on error,warning --display-level '>=warning' --show-overrides \
  "$pkgs/$runtime_deb" "$pkgs/$dev_deb" 2>&1 | grep -v '^running with root privileges' || true
lintian --fail-on error,warning "$pkgs/$runtime_deb" "$pkgs/$dev_deb" >"$work/lintian.log" 2>&1 ||
  fail "lintian: $(grep -v '^running with root' "$work/lintian.log")"

# --- what each package holds -------------------------------------------------
# deb_files PACKAGE: its files and links, one a line, sorted.
deb_files() {
  dpkg-deb --fsys-tarfile "$1" | tar -t | grep -v '/$' | sed 's|^\./|/|' | sort
}
rpm_files() {
  rpm -qp --qf '[%{FILENAMES} %{FILEMODES:perms}\n]' "$1" 2>/dev/null | grep -v ' d' |
    cut -d' ' -f1 | sort
}
check_list() { # NAME EXPECTED GOT
  [[ $3 == "$2" ]] || fail "$1 holds:"$'\n'"$3"$'\n'"expected:"$'\n'"$2"
}
lib=/usr/lib/$multiarch
check_list "$runtime_deb" "$(printf '%s\n' "$lib/libzintu.so.1" "$lib/libzintu.so.$version" \
  /usr/share/doc/libzintu1/changelog.gz /usr/share/doc/libzintu1/copyright \
  /usr/share/lintian/overrides/libzintu1 | sort)" "$(deb_files "$pkgs/$runtime_deb")"
dev_files() { # LIBDIR
  printf '%s\n' /usr/include/zintu/net.h /usr/include/zintu/version.h "$1/libzintu.so" \
    "$1/libzintu.a" "$1/pkgconfig/zintu.pc" /usr/share/man/man3/zintu_net_aton.3.gz \
    "$1"/cmake/zintu/{zintuConfig,zintuConfigVersion}.cmake \
    "$1"/cmake/zintu/zintu-{shared,static}-targets{,-release}.cmake
}
check_list "$dev_deb" "$( (dev_files "$lib" && printf '%s\n' /usr/share/doc/libzintu-dev/changelog.gz \
  /usr/share/doc/libzintu-dev/copyright) | sort)" "$(deb_files "$pkgs/$dev_deb")"
rlib=/usr/$rpm_lib
check_list "$runtime_rpm" "$(printf '%s\n' "$rlib/libzintu.so.1" "$rlib/libzintu.so.$version" \
  /usr/share/licenses/libzintu1/LICENSE | sort)" "$(rpm_files "$pkgs/$runtime_rpm")"
check_list "$dev_rpm" "$(dev_files "$rlib" | sort)" "$(rpm_files "$pkgs/$dev_rpm")"
flags=$(rpm -qp --qf '[%{FILEFLAGS:fflags} %{FILENAMES}\n]' "$pkgs/$runtime_rpm" 2>/dev/null)
grep -qx 'l /usr/share/licenses/libzintu1/LICENSE' <<<"$flags" ||
  fail "$runtime_rpm: LICENSE is not marked %license"
echo "-- contents as expected; .deb libraries in $lib, .rpm ones in $rlib"

# --- versions, dependencies, symbols ------------------------------------------
field() { dpkg-deb -f "$1" "$2"; }
for deb in "$runtime_deb" "$dev_deb"; do
  [[ $(field "$pkgs/$deb" Version) == "$version" ]] || fail "$deb: Version is not $version"
done
depends=$(field "$pkgs/$runtime_deb" Depends)
[[ $depends =~ ^libc6\ \(\>=\ [0-9][0-9.]*\)$ ]] || fail "$runtime_deb: Depends: $depends"
[[ $(field "$pkgs/$dev_deb" Depends) == "libzintu1 (= $version)" ]] ||
  fail "$dev_deb: Depends: $(field "$pkgs/$dev_deb" Depends)"
echo "-- Depends: $runtime_deb: $depends; $dev_deb: libzintu1 (= $version)"
for rpm in "$runtime_rpm" "$dev_rpm"; do
  [[ $(rpm -qp --qf '%{VERSION}' "$pkgs/$rpm" 2>/dev/null) == "$version" ]] || fail "$rpm: version"
done
requires=$(rpm -qp --requires "$pkgs/$runtime_rpm" 2>/dev/null | grep -v '^rpmlib(' | sort | tr '\n' ' ')
[[ $requires == *'libc.so.6('* && $requires != *zintu* ]] || fail "$runtime_rpm requires: $requires"
provides=$(rpm -qp --provides "$pkgs/$runtime_rpm" 2>/dev/null)
grep -qx 'libzintu.so.1(ZINTU_1.0)(64bit)\|libzintu.so.1(ZINTU_1.0)' <<<"$provides" ||
  fail "$runtime_rpm does not provide libzintu.so.1(ZINTU_1.0): $provides"
grep -qx "libzintu1 = $version-1" <<<"$(rpm -qp --requires "$pkgs/$dev_rpm" 2>/dev/null)" ||
  fail "$dev_rpm does not require libzintu1 = $version-1"

control=$work/control
dpkg-deb -e "$pkgs/$runtime_deb" "$control"
[[ $(cat "$control/shlibs") == "libzintu 1 libzintu1 (>= 1.0.0)" ]] || fail "shlibs: $(cat "$control/shlibs")"
grep -qx 'activate-noawait ldconfig' "$control/triggers" || fail "no ldconfig trigger"
grep -qx ' zintu_net_aton@ZINTU_1.0 1.0.0' "$control/symbols" || fail "symbols lacks zintu_net_aton@ZINTU_1.0"
# The symbols file against the library itself: -c4 fails on any symbol
# added, lost or versioned differently. It forgives a lost symbol that is
# listed with the version being built (as not yet released), so the check
# runs as for a later version: every symbol listed must be there.
mkdir -p "$work/gensymbols/debian"
dpkg-deb -x "$pkgs/$runtime_deb" "$work/gensymbols/root"
(cd "$work/gensymbols" && dpkg-gensymbols -c4 -q -plibzintu1 -v"$version+check" -Proot -I"$control/symbols" \
  -O"$work/gensymbols/symbols" -e"root$lib/libzintu.so.$version") ||
  fail "the symbols file does not match the library's symbols"
echo "-- shlibs, symbols (checked by dpkg-gensymbols) and ldconfig trigger in $runtime_deb"

# --- programs built against the unpacked packages -----------------------------
# consumers ROOT LIBDIR [CMAKE_ARGS...]: ROOT holds the runtime and the -dev
# package unpacked.
consumers() {
  local root=$1 libdir=$1$2 kind type libs loaded out
  shift 2
  for kind in shared static; do
    out=$root.$kind
    if [[ $kind == shared ]]; then type=SHARED_LIBRARY; else type=STATIC_LIBRARY; fi
    cmake -S "$consumers/find-package" -B "$out/find-package" -DCMAKE_PREFIX_PATH="$root/usr" \
      -DZINTU_COMPONENTS="$kind" -DZINTU_EXPECT_TYPE="$type" "$@" >"$out.log" 2>&1 ||
      fail "find_package ($kind) in $root: $(tail -n 20 "$out.log")"
    grep -qx "zintu_DIR:PATH=$libdir/cmake/zintu" "$out/find-package/CMakeCache.txt" ||
      fail "find_package found $(grep '^zintu_DIR' "$out/find-package/CMakeCache.txt"), not $libdir"
    cmake --build "$out/find-package" -j "$jobs" >>"$out.log" 2>&1 || fail "consumer build ($kind): $out.log"
    LD_LIBRARY_PATH=$libdir ctest --test-dir "$out/find-package" --output-on-failure >>"$out.log" 2>&1 ||
      fail "find_package consumers ($kind) failed: $(tail -n 20 "$out.log")"

    export PKG_CONFIG_LIBDIR=$libdir/pkgconfig PKG_CONFIG_PATH=
    if [[ $kind == shared ]]; then
      # shellcheck disable=SC2046 # the flags are meant to split
      cc -std=c99 -Wall -Wextra -pedantic -Werror "$consumers/programs/consumer.c" -o "$out/consumer-pkg-config" \
        $(pkg-config --cflags --libs zintu)
    else
      [[ $(pkg-config --static --cflags zintu) == *-DZINTU_STATIC* ]] ||
        fail "pkg-config --static --cflags lacks -DZINTU_STATIC"
      # shellcheck disable=SC2046
      cc -std=c99 -Wall -Wextra -pedantic -Werror "$consumers/programs/consumer.c" -o "$out/consumer-pkg-config" \
        $(pkg-config --static --cflags --libs-only-L zintu) -Wl,-Bstatic -lzintu -Wl,-Bdynamic
    fi
    unset PKG_CONFIG_LIBDIR PKG_CONFIG_PATH
    for program in "$out/find-package/consumer_c" "$out/find-package/consumer_cpp" "$out/consumer-pkg-config"; do
      libs=$(needed "$program")
      if [[ $kind == shared ]]; then
        grep -qx libzintu.so.1 <<<"$libs" || fail "$program does not link libzintu.so.1"
        loaded=$(LD_LIBRARY_PATH=$libdir ldd "$program")
        grep -q "libzintu.so.1 => $libdir/libzintu.so.1 " <<<"$loaded" ||
          fail "$program does not load $libdir/libzintu.so.1"
      else
        ! grep -q libzintu <<<"$libs" || fail "$program links the shared library, not libzintu.a"
      fi
      LD_LIBRARY_PATH=$libdir "$program" >/dev/null || fail "$program failed"
    done
    echo "-- $(basename "$root"), $kind: C and C++ by find_package, C by pkg-config: built and ran"
  done
}

deb_root=$work/root-deb
for deb in "$runtime_deb" "$dev_deb"; do dpkg-deb -x "$pkgs/$deb" "$deb_root"; done
zcat "$deb_root/usr/share/man/man3/zintu_net_aton.3.gz" | groff -man -ww -z 2>"$work/groff.log" ||
  fail "groff cannot read the packaged man page"
[[ ! -s $work/groff.log ]] || fail "groff warns about the packaged man page: $(cat "$work/groff.log")"
consumers "$deb_root" "$lib"

rpm_root=$work/root-rpm
mkdir -p "$rpm_root"
for rpm in "$runtime_rpm" "$dev_rpm"; do
  rpm2cpio "$pkgs/$rpm" | (cd "$rpm_root" && cpio -idm --quiet)
done
# Debian's CMake looks in lib/<multiarch>, an rpm distribution's in lib64;
# this makes the one here do as the other does.
echo 'set_property(GLOBAL PROPERTY FIND_LIBRARY_USE_LIB64_PATHS TRUE)' >"$work/rpm-platform.cmake"
consumers "$rpm_root" "$rlib" -DCMAKE_PROJECT_INCLUDE="$work/rpm-platform.cmake"

echo "-- packages: all checks passed"
