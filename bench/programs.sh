#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release, runs the whole programs (bench_programs)
# in several processes one after the other and prints, for each workload and
# peer, the median over the processes of each one's median ratio to zintu
# (above 1, the peer is slower than zintu), and how far the processes spread.
# With ZINTU_BENCH_BASELINE set to a build of the library as it was
# (bench/baseline.sh), that build runs too, and each reader's ratio to it
# stands beside: zintu's judges the change.
#
#   bench/programs.sh [PROCESSES [ROUNDS]]      (default 3 processes, 11 rounds)
#
# Pinned to one CPU when taskset exists: the last this script may run on.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
processes=${1:-3}
rounds=${2:-11}

# shellcheck source=bench/build-and-pin.sh
. bench/build-and-pin.sh
if [[ -n ${ZINTU_BENCH_BASELINE:-} ]]; then
  echo "baseline: $ZINTU_BENCH_BASELINE"
fi
outputs=()
for ((i = 1; i <= processes; ++i)); do
  out=build/bench/programs-$i.tsv
  echo "process $i of $processes" >&2
  "${pin[@]}" build/bench/bench/bench_programs --rounds "$rounds" >"$out"
  outputs+=("$out")
done

python3 - "$rounds" "${outputs[@]}" <<'PY'
import statistics
import sys

rounds, paths = sys.argv[1], sys.argv[2:]
rows = {}  # (workload, reader) -> {against: a median from each process}
for path in paths:
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                continue
            workload, reader, against, median, _q1, _q3 = line.split("\t")
            rows.setdefault((workload, reader), {}).setdefault(against, []).append(float(median))
columns = ["zintu"]
if any("baseline" in by for by in rows.values()):
    columns.append("baseline")
print(f"{len(paths)} processes of {rounds} rounds: the median of the processes' medians, "
      "and their lowest and highest")
print()
print("| workload | reader |" + "".join(f" ÷ {c} | spread |" for c in columns))
print("|---|---|" + "---:|---|" * len(columns))
# zintu's own row first in each workload, where it has one (÷ baseline).
order = list(rows)
for (workload, reader) in sorted(rows, key=lambda k: (order.index(next(
        o for o in order if o[0] == k[0])), k[1] != "zintu", order.index(k))):
    by = rows[(workload, reader)]
    what = "eviction alone" if reader == "nothing" else reader
    cells = ""
    for c in columns:
        medians = by.get(c)
        cells += (f" {statistics.median(medians):.3f} | {min(medians):.3f}–{max(medians):.3f} |"
                  if medians else " | |")
    print(f"| {workload} | {what} |{cells}")
PY
