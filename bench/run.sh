#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds the benchmarks in Release, runs them with repetitions and prints the
# ratios against the peers measured in the same run, and draws them
# (build/bench/per_text.svg) when matplotlib is there.
#
#   bench/run.sh [REPETITIONS]      (default 15)
#
# Repetitions run in random order, so a slow spell on a shared machine falls
# on all readers alike; the run is pinned to one CPU when taskset exists.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
repetitions=${1:-15}

# shellcheck source=bench/build-and-pin.sh
. bench/build-and-pin.sh
"${pin[@]}" build/bench/bench/bench_net_aton --benchmark_repetitions="$repetitions" \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_out=build/bench/results.json --benchmark_out_format=json >&2
echo
# Debian's python3-matplotlib belongs to /usr/bin/python3, which another
# python3 first on PATH may not see.
python=python3
if /usr/bin/python3 -c 'import matplotlib' 2>/dev/null; then
  python=/usr/bin/python3
fi
"$python" bench/ratios.py build/bench/results.json build/bench/per_text.svg
