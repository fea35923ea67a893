#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
"""Prints the ratios of medians from a bench_net_aton JSON report.

    bench/ratios.py RESULTS.json

The report must come from a run with --benchmark_repetitions=N (N > 1).
Benchmarks are named WORKLOAD/READER; every ratio compares two readers timed
on the same workload in the same run.
"""
import json
import sys

# (workload, peer, target: zintu's time at most this many times the peer's)
RATIOS = [
    ("decimal", "inet_pton", 0.5),
    ("decimal", "floor", 1.5),
    ("non_decimal", "floor", 1.5),
    ("refused", "inet_pton", 1.0),
    ("refused", "floor", None),
    ("long_16KiB", "floor", None),
    ("long_1MiB", "floor", None),
]


def main():
    with open(sys.argv[1]) as f:
        report = json.load(f)
    median = {b["run_name"]: b["real_time"] for b in report["benchmarks"]
              if b.get("aggregate_name") == "median"}
    if not median:
        sys.exit("ratios.py: no medians in the report; run with --benchmark_repetitions")
    ctx = report["context"]
    reps = next(b["repetitions"] for b in report["benchmarks"] if "repetitions" in b)
    print(f"{ctx['num_cpus']} CPUs at {ctx['mhz_per_cpu']} MHz, "
          f"medians of {reps} repetitions")
    print()
    print("| workload | ratio | value | target | met |")
    print("|---|---|---:|---|---|")

    def row(workload, what, value, target):
        met = "" if target is None else ("yes" if value <= target else "no")
        shown = "" if target is None else f"≤ {target}"
        print(f"| {workload} | {what} | {value:.2f} | {shown} | {met} |")

    for workload, peer, target in RATIOS:
        ratio = median[f"{workload}/zintu"] / median[f"{workload}/{peer}"]
        row(workload, f"zintu ÷ {peer}", ratio, target)
    small = median["long_16KiB/zintu"] / (16 * 1024)
    large = median["long_1MiB/zintu"] / (1024 * 1024)
    row("long", "zintu per byte, 1 MiB ÷ 16 KiB", large / small, 1.2)


if __name__ == "__main__":
    main()
