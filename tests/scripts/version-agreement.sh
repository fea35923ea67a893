#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# project(VERSION) is the one place the version is written: checks that the
# installed header, pkg-config file, CMake package, library file name and
# man page all carry it, that CHANGELOG.md has an entry for it, of the man
# page's date, and that each release's commit has its version.
# INSTALLED is where install.sh put the shared library.
#
#   tests/scripts/version-agreement.sh WORKDIR INSTALLED
set -euo pipefail

# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 2 ]] || fail "usage: version-agreement.sh WORKDIR INSTALLED"
work=$(scratch "$1")
# INSTALLED is install.sh's WORKDIR: its build tree and the prefix it filled.
prefix=$2/prefix
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$2/build/CMakeCache.txt")
[[ $version =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)$ ]] || fail "project version '$version' is not X.Y.Z"
major=${BASH_REMATCH[1]} minor=${BASH_REMATCH[2]} patch=${BASH_REMATCH[3]}

# check WHAT GOT: GOT must be the version.
check() {
  [[ $2 == "$version" ]] || fail "$1 says '$2', the project $version"
}

header=$prefix/include/zintu/version.h
macro() { sed -n "s/^#define $1 \"\{0,1\}\([^\"]*\)\"\{0,1\}\$/\1/p" "$header"; }
check "ZINTU_VERSION_STRING" "$(macro ZINTU_VERSION_STRING)"
check "ZINTU_VERSION_MAJOR.MINOR.PATCH" \
  "$(macro ZINTU_VERSION_MAJOR).$(macro ZINTU_VERSION_MINOR).$(macro ZINTU_VERSION_PATCH)"
printf '#include <stdio.h>\n#include <zintu/version.h>\nint main(void) { printf("%%d\\n", ZINTU_VERSION); return 0; }\n' \
  >"$work/number.c"
cc -I"$prefix/include" "$work/number.c" -o "$work/number"
[[ $("$work/number") == $((major * 10000 + minor * 100 + patch)) ]] ||
  fail "ZINTU_VERSION is $("$work/number")"
check "zintu.pc" "$(PKG_CONFIG_PATH=$prefix/lib/pkgconfig pkg-config --modversion zintu)"
check "zintuConfigVersion.cmake" \
  "$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$prefix/lib/cmake/zintu/zintuConfigVersion.cmake")"
check "the man page's .TH line" \
  "$(sed -n 's/^\.TH .* "zintu \([^"]*\)".*/\1/p' "$prefix/share/man/man3/zintu_net_aton.3")"
[[ -f $prefix/lib/libzintu.so.$version ]] || fail "no libzintu.so.$version"

# Keep a Changelog: "## [X.Y.Z] - YYYY-MM-DD"; the man page is dated the same.
released=$(sed -n "s/^## \[${version//./\\.}\] - \([0-9]\{4\}-[0-9]\{2\}-[0-9]\{2\}\)\$/\1/p" \
  "$source_dir/CHANGELOG.md")
[[ -n $released ]] || fail "CHANGELOG.md has no entry '## [$version] - YYYY-MM-DD'"
man_date=$(sed -n 's/^\.TH [^ ]* [^ ]* \([^ ]*\) .*/\1/p' "$prefix/share/man/man3/zintu_net_aton.3")
[[ $man_date == "$released" ]] || fail "the man page is dated $man_date, the $version release $released"
echo "-- version $version: header, pkg-config, CMake package, library, man page and CHANGELOG.md agree"

# A release is the commit that dates its CHANGELOG.md entry (RELEASING.md):
# there project(VERSION) must be that version. Tags do not travel with the
# history, so this is what makes a release checkable.
if [[ $(git -C "$source_dir" rev-parse --is-shallow-repository 2>/dev/null) != false ]]; then
  echo "-- no whole git history here: the release commits are not checked"
  exit 0
fi
while read -r released_version; do
  commit=$(git -C "$source_dir" log --reverse --format=%h -S"## [$released_version] - " -- CHANGELOG.md |
    head -n 1)
  if [[ -z $commit ]]; then
    [[ $released_version == "$version" ]] ||
      fail "CHANGELOG.md dates $released_version, but no commit does"
    echo "-- release $released_version: dated here, not yet committed"
    continue
  fi
  at_commit=$(git -C "$source_dir" show "$commit:CMakeLists.txt" |
    sed -n 's/^ *VERSION \([0-9][0-9.]*\)$/\1/p' | head -n 1)
  [[ $at_commit == "$released_version" ]] ||
    fail "commit $commit dates the $released_version entry of CHANGELOG.md, but its project version is '$at_commit'"
  echo "-- release $released_version: commit $commit, $(git -C "$source_dir" log -1 --format=%s "$commit")"
done < <(sed -n 's/^## \[\([0-9][0-9.]*\)\] - [0-9-]*$/\1/p' "$source_dir/CHANGELOG.md")
