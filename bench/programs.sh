#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release, runs the whole programs (bench_programs)
# in several processes one after the other and prints (bench/report.py), for
# each workload and peer, the median over the processes of each one's median
# ratio to zintu (above 1, the peer is slower than zintu), and how far the
# processes spread.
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

python3 bench/report.py "${outputs[@]}"
