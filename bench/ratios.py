#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
"""Prints the ratios of medians from a bench_net_aton JSON report, and draws
the time per text of every reader on every workload.

    bench/ratios.py RESULTS.json [CHART.svg]

The report must come from a run with --benchmark_repetitions=N (N > 1).
Benchmarks are named WORKLOAD/READER; every ratio compares two readers timed
on the same workload in the same run. The chart (default: beside the report,
per_text.svg) needs matplotlib (Debian: python3-matplotlib); without it the
table is printed and the chart skipped.
"""
import json
import os
import sys

# (workload, peer, target: the library's time at most this many times the
# peer's). The tight floor is the floor of record; the targets against the
# sum floor ("floor") were set before it and stay where they were.
RATIOS = [
    ("decimal", "inet_pton", 0.45),
    ("decimal", "tight_floor", None),
    ("decimal", "floor", 1.35),
    ("non_decimal", "tight_floor", None),
    ("non_decimal", "floor", 2.0),
    ("refused", "inet_pton", 1.0),
    ("refused", "tight_floor", None),
    ("refused", "floor", None),
    ("decimal_learnt_order", "inet_pton", None),
    ("decimal_learnt_order", "tight_floor", None),
    ("long_16KiB", "tight_floor", None),
    ("long_1MiB", "tight_floor", None),
]
# The library as users get it, and its portable reader alone: the table
# gives the ratios of each.
OURS = ["zintu", "zintu_portable"]
# Workloads on which the library, where it dispatches, is to be as fast as
# its portable reader: its ratio to the floor at most this much above.
SAME_AS_PORTABLE = ["non_decimal", "refused"]
SAME_AS_PORTABLE_TARGET = 0.1
# The long workloads' texts, NUL included, for the time per byte.
LONG_BYTES = {"long_16KiB": 16 * 1024, "long_1MiB": 1024 * 1024}
# The per-byte ratio of the long texts: at most this, or reading is not
# linear.
LONG_TARGET = 1.2


def medians(report):
    return {b["run_name"]: b for b in report["benchmarks"]
            if b.get("aggregate_name") == "median"}


def table(report, median):
    time = {name: b["real_time"] for name, b in median.items()}
    ctx = report["context"]
    reps = next(b["repetitions"] for b in report["benchmarks"] if "repetitions" in b)
    print(f"{ctx['num_cpus']} CPUs at {ctx['mhz_per_cpu']} MHz, "
          f"medians of {reps} repetitions")
    print()
    print(f"| workload | ratio | {' | '.join(OURS)} | target | met |")
    print("|---|---|" + "---:|" * len(OURS) + "---|---|")

    def row(workload, what, values, target):
        # The target is the library's: the first column.
        met = "" if target is None else ("yes" if values[0] <= target else "no")
        shown = "" if target is None else f"≤ {target}"
        cells = " | ".join(f"{v:.2f}" for v in values)
        print(f"| {workload} | {what} | {cells} | {shown} | {met} |")

    for workload, peer, target in RATIOS:
        row(workload, f"÷ {peer}",
            [time[f"{workload}/{r}"] / time[f"{workload}/{peer}"] for r in OURS], target)
    row("long", "per byte, 1 MiB ÷ 16 KiB",
        [(time[f"long_1MiB/{r}"] / LONG_BYTES["long_1MiB"]) /
         (time[f"long_16KiB/{r}"] / LONG_BYTES["long_16KiB"]) for r in OURS], LONG_TARGET)
    # Where the library dispatches, what its own reader costs beside the
    # portable one on the texts it hands over: the difference of their
    # ratios to the floor.
    for workload in SAME_AS_PORTABLE:
        ratios = [time[f"{workload}/{r}"] / time[f"{workload}/floor"] for r in OURS]
        row(workload, "÷ floor, less zintu_portable's",
            [v - ratios[1] for v in ratios], SAME_AS_PORTABLE_TARGET)
    # A cold call: the flush alone ("nothing") is taken from each time. The
    # floor is not in the flushed libraries, so its cold time is the flush's
    # and the peer is the portable reader.
    if "cold/nothing" in time:
        flush = time["cold/nothing"]
        row("cold", "less the flush, ÷ zintu_portable's",
            [(time[f"cold/{r}"] - flush) / (time["cold/zintu_portable"] - flush) for r in OURS],
            None)


def chart(median, path):
    try:
        import matplotlib
        matplotlib.use("svg")
        import matplotlib.pyplot as plt
    except ImportError:
        print(f"\nchart skipped: matplotlib is not importable (Debian: python3-matplotlib)")
        return
    matplotlib.rcParams["svg.fonttype"] = "none"  # text stays text
    matplotlib.rcParams["svg.hashsalt"] = "zintu"  # same ids on every run
    readers = []
    for name in median:
        reader = name.split("/", 1)[1]
        if reader not in readers:
            readers.append(reader)
    panels = [
        ("ns per text", ["decimal", "non_decimal", "refused", "decimal_learnt_order"],
         lambda w, b: b["per_text"] * 1e9),
        ("ns per byte", ["long_16KiB", "long_1MiB"],
         lambda w, b: b["real_time"] / LONG_BYTES[w]),
    ]
    fig, axes = plt.subplots(1, 2, figsize=(10, 3.6), width_ratios=[4, 2])
    width = 0.8 / len(readers)
    for ax, (unit, workloads, value) in zip(axes, panels):
        for i, reader in enumerate(readers):
            xs, ys = [], []
            for j, w in enumerate(workloads):
                b = median.get(f"{w}/{reader}")
                if b is not None:
                    xs.append(j + (i - (len(readers) - 1) / 2) * width)
                    ys.append(value(w, b))
            bars = ax.bar(xs, ys, width, label=reader)
            ax.bar_label(bars, fmt="%.1f" if unit == "ns per text" else "%.2f", fontsize=7)
        ax.set_xticks(range(len(workloads)), workloads)
        ax.set_ylabel(unit)
        ax.spines[["top", "right"]].set_visible(False)
    axes[0].legend(frameon=False, fontsize=8)
    fig.suptitle("bench_net_aton: median time of one run (lower is better)", fontsize=10)
    fig.tight_layout()
    fig.savefig(path, metadata={"Date": None})
    plt.close(fig)
    # The SVG is committed, so it carries the licence lines like any file.
    with open(path) as f:
        lines = f.read().split("\n", 1)
    with open(path, "w") as f:
        f.write(lines[0] + "\n<!-- SPDX-FileCopyrightText: 2026 The zintu authors -->\n"
                "<!-- SPDX-License-Identifier: MIT -->\n" + lines[1])
    print(f"\nchart: {path}")


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        report = json.load(f)
    median = medians(report)
    if not median:
        sys.exit("ratios.py: no medians in the report; run with --benchmark_repetitions")
    table(report, median)
    path = sys.argv[2] if len(sys.argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(sys.argv[1])), "per_text.svg")
    chart(median, path)


if __name__ == "__main__":
    main()
