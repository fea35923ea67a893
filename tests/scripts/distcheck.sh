#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Makes the source release twice from HEAD (the dist target) and checks that
# both are the same bytes, that the checksum file verifies, and that the
# tarball holds exactly the committed tree below zintu-VERSION/; then builds
# and tests it, unpacked alone in a scratch folder, with the release
# workflow.
#
#   tests/scripts/distcheck.sh WORKDIR
set -euo pipefail

# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 1 ]] || fail "usage: distcheck.sh WORKDIR"
work=$(scratch "$1")

for copy in first second; do
  cmake -S "$source_dir" -B "$work/$copy" -DBUILD_TESTING=OFF -DZINTU_BUILD_EXAMPLES=OFF >/dev/null
  cmake --build "$work/$copy" --target dist >/dev/null
done
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$work/first/CMakeCache.txt")
name=zintu-$version
tarball=$work/first/$name.tar.gz
[[ -f $tarball && -f $tarball.sha256 ]] || fail "dist did not write $name.tar.gz and its .sha256"
cmp "$tarball" "$work/second/$name.tar.gz" || fail "two tarballs from one commit differ"
cmp "$tarball.sha256" "$work/second/$name.tar.gz.sha256" || fail "two checksum files differ"
(cd "$work/first" && sha256sum -c --strict "$name.tar.gz.sha256") || fail "checksum does not verify"

diff <(git -C "$source_dir" ls-tree -r --name-only HEAD | sed "s|^|$name/|") \
  <(tar -tzf "$tarball" | grep -v '/$' | LC_ALL=C sort) >"$work/contents.diff" ||
  fail "the tarball is not the committed tree: $(cat "$work/contents.diff")"
echo "-- $name.tar.gz: made twice, identical, checksum verifies, holds the committed tree"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/zintu-distcheck.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
tar -xzf "$tarball" -C "$scratch"
(cd "$scratch/$name" && cmake --workflow --preset release) >"$work/release.log" 2>&1 ||
  fail "the release workflow failed in the unpacked tarball: $(tail -40 "$work/release.log")"
echo "-- $name.tar.gz: builds and passes its tests alone, unpacked in a scratch folder"
