#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Instructions a call (valgrind --tool=callgrind, counting only inside the
# function each reader names as its entry in readers.hpp) and simulated
# conditional-branch mispredictions a call (valgrind --tool=cachegrind
# --branch-sim=yes, less a run of the same loop calling a reader that does
# nothing) for each reader on each workload of the benchmarks, the readers
# the micro benchmarks time on it. In place, inet_pton's instructions are
# its own and its mispredictions include those of the copy it is given
# (readers.hpp). Prints a
# Markdown table. With ZINTU_BENCH_BASELINE set to a build of the library as
# it was (bench/baseline.sh), that build is counted too: its entry has the
# same name as zintu's, and each reader is counted in a run of its own, in
# which the other library is loaded but never called.
#
#   bench/counts.sh [PASSES]      (default 4 passes over each workload's texts)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
passes=${1:-4}

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
program=build/bench/bench/count_calls
export LD_BIND_NOW=1 # no symbol lookups inside the first call

# The readers, the entry point callgrind counts from for each, and the
# workloads with their readers, from the benchmarks' own table.
declare -A entry=() readers_of=()
workloads=()
while read -r kind name rest; do
  if [[ $kind == reader ]]; then
    entry[$name]=$rest
  else
    workloads+=("$name")
    readers_of[$name]=$rest
  fi
done < <("$program" --list)

instructions() { # reader workload
  valgrind --tool=callgrind --callgrind-out-file=/dev/null --toggle-collect="${entry[$1]}" \
    "$program" "$1" "$2" "$passes" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

mispredictions() { # reader workload: conditional mispredictions in the whole run
  valgrind --tool=cachegrind --cache-sim=no --branch-sim=yes --cachegrind-out-file=/dev/null \
    "$program" "$1" "$2" "$passes" 2>&1 >/dev/null |
    sed -n 's/.*Mispredicts: *[0-9,]* *( *\([0-9,]*\) cond.*/\1/p' | tr -d ,
}

if [[ -n ${ZINTU_BENCH_BASELINE:-} ]]; then
  echo "baseline: $ZINTU_BENCH_BASELINE"
  echo
fi
echo "| workload | reader | instructions a call | mispredictions a call |"
echo "|---|---|---:|---:|"
for workload in "${workloads[@]}"; do
  base=$(mispredictions nothing "$workload")
  read -ra readers <<<"${readers_of[$workload]}"
  for reader in "${readers[@]}"; do
    ir=$(instructions "$reader" "$workload")
    bcm=$(mispredictions "$reader" "$workload")
    calls=$("$program" nothing "$workload" "$passes" | sed -n 's/.*: \([0-9]*\) calls.*/\1/p')
    awk -v w="$workload" -v r="$reader" -v ir="$ir" -v bcm="$bcm" -v base="$base" -v n="$calls" \
      'BEGIN { printf "| %s | %s | %.1f | %.2f |\n", w, r, ir / n, (bcm - base) / n }'
  done
done
