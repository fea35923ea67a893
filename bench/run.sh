#!/usr/bin/env bash
# Builds the benchmarks in Release, runs them with repetitions and prints the
# ratios against the peers measured in the same run.
#
#   bench/run.sh [REPETITIONS]      (default 10)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
repetitions=${1:-10}

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
build/bench/bench/bench_net_aton --benchmark_repetitions="$repetitions" \
  --benchmark_report_aggregates_only=true --benchmark_out=build/bench/results.json \
  --benchmark_out_format=json >&2
echo
python3 bench/ratios.py build/bench/results.json
