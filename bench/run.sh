#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release, runs the micro benchmarks
# (bench_net_aton) with repetitions, prints the ratios against the peers
# measured in the same run (bench/report.py) and draws them
# (build/bench/per_text.svg) when matplotlib is there.
#
#   bench/run.sh [REPETITIONS [PROCESSES]]      (default 15 repetitions, 1 process)
#
# Repetitions run in random order, so a slow spell on a shared machine falls
# on all readers alike; the run is pinned to one CPU when taskset exists.
# Several processes, one after the other, give each ratio as the median of
# theirs and its spread. With ZINTU_BENCH_BASELINE set to a build of the
# library as it was (bench/baseline.sh), that build is timed too, and zintu's
# time over its own is printed as well.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
repetitions=${1:-15}
processes=${2:-1}

# shellcheck source=bench/build-and-pin.sh
. bench/build-and-pin.sh
reports=()
for ((i = 1; i <= processes; ++i)); do
  report=build/bench/results.json
  if ((processes > 1)); then
    report=build/bench/results-$i.json
    echo "process $i of $processes" >&2
  fi
  "${pin[@]}" build/bench/bench/bench_net_aton --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$report" --benchmark_out_format=json >&2
  reports+=("$report")
done
echo
if [[ -n ${ZINTU_BENCH_BASELINE:-} ]]; then
  echo "baseline: $ZINTU_BENCH_BASELINE"
fi
# Debian's python3-matplotlib belongs to /usr/bin/python3, which another
# python3 first on PATH may not see.
python=python3
if /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
  python=/usr/bin/python3
fi
"$python" bench/report.py "${reports[@]}" build/bench/per_text.svg
