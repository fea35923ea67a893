#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds the shared and the static library twice, from two copies of the
# tracked files at different paths into differently named build
# directories, and checks that the libraries are the same bytes and hold
# neither path.
#
#   tests/scripts/reproducible.sh WORKDIR
set -euo pipefail

# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 1 ]] || fail "usage: reproducible.sh WORKDIR"
work=$(scratch "$1")

trees=("$work/first/zintu" "$work/second-tree/src/zintu-copy")
builds=(build "out/a-longer-build-name")
for i in 0 1; do
  mkdir -p "${trees[i]}"
  git -C "$source_dir" ls-files -z | (cd "$source_dir" && tar --null -T - -cf -) |
    tar -xf - -C "${trees[i]}"
done

for kind in shared static; do
  shared=$(shared_switch "$kind")
  libs=()
  for i in 0 1; do
    build=${trees[i]}/${builds[i]}-$kind
    cmake -S "${trees[i]}" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS="$shared" \
      -DBUILD_TESTING=OFF -DZINTU_BUILD_EXAMPLES=OFF >/dev/null
    cmake --build "$build" -j "$jobs" >/dev/null
    if [[ $kind == shared ]]; then
      libs+=("$(readlink -f "$build/libzintu.so")")
    else
      libs+=("$build/libzintu.a")
    fi
    for path in "$work" "${trees[i]}" "$build"; do
      ! grep -qaF "$path" "${libs[i]}" || fail "${libs[i]} holds the path $path"
    done
  done
  cmp "${libs[0]}" "${libs[1]}" || fail "the two $kind builds differ"
  echo "-- $kind: $(basename "${libs[0]}") identical from both trees ($(sha256sum <"${libs[0]}" | cut -c1-16)...)"
done
