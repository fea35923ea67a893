#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# The README's Platforms table is the one list of targets: it must have a
# row for each step of .ci/run that tests one (.ci/run --targets), and name
# no step that does not. The rows name their steps in the column headed
# "step", as `NAME`, one or more a row.
#
#   tests/scripts/platforms.sh WORKDIR [README]
set -euo pipefail

# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -ge 1 && $# -le 2 ]] || fail "usage: platforms.sh WORKDIR [README]"
work=$(scratch "$1")
readme=${2:-$source_dir/README.md}

"$source_dir/.ci/run" --targets | LC_ALL=C sort -u >"$work/targets"
[[ -s $work/targets ]] || fail ".ci/run --targets named no step"

# The table is the first after the line "<!-- platforms -->". Each row's
# step cell becomes "ROW<TAB>NAME" lines; a row naming no step, a line of
# its own.
awk -v work="$work" '
  function trim(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
  /^<!-- platforms -->$/ { marker = 1; next }
  marker && !/^\|/ { if (in_table) exit; next }
  marker {
    in_table = 1
    n = split($0, cell, "|")
    if (!column) {
      for (i = 2; i < n; i++) if (trim(cell[i]) == "step") column = i
      if (!column) { print "no column headed \"step\"" > (work "/errors"); exit }
      next
    }
    if ($0 ~ /^\|[-:| ]+\|$/) next
    row = trim(cell[2]); steps = cell[column]; named = 0
    while (match(steps, /`[^`]+`/)) {
      print row "\t" substr(steps, RSTART + 1, RLENGTH - 2) > (work "/named")
      steps = substr(steps, RSTART + RLENGTH); named = 1
    }
    if (!named) print "the row \"" row "\" names no step" > (work "/errors")
  }
  END { if (!in_table) print "no table after the line <!-- platforms -->" > (work "/errors") }
' "$readme"
touch "$work/named" "$work/errors"
cut -f2 "$work/named" | LC_ALL=C sort -u >"$work/in-table"

while IFS= read -r name; do
  echo "step $name of .ci/run tests a target, and the Platforms table has no row for it" >>"$work/errors"
done < <(LC_ALL=C comm -23 "$work/targets" "$work/in-table")
while IFS=$'\t' read -r row name; do
  if ! grep -qxF -- "$name" "$work/targets"; then
    echo "the row \"$row\" names $name, which is no step of .ci/run --targets" >>"$work/errors"
  fi
done <"$work/named"

if [[ -s $work/errors ]]; then
  sed "s|^|FAIL: ${readme#"$source_dir"/}: |" "$work/errors" >&2
  fail "the Platforms table and .ci/run disagree; each target step has a row there (CONTRIBUTING.md, \"Adding a platform\")"
fi
echo "-- ${readme#"$source_dir"/}: the Platforms table has a row for each target step of .ci/run, and no other: $(tr '\n' ' ' <"$work/in-table")"
