#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
"""Prints the ratios of medians from a bench_net_aton JSON report, and draws
the time per text of each reader on each workload.

    bench/ratios.py RESULTS.json [CHART.svg]

The report should come from a run with --benchmark_repetitions=N (N > 1),
whose medians are read; without repetitions each benchmark's one run is.
Benchmarks are named WORKLOAD/READER; every ratio compares zintu with a peer
timed on the same workload in the same run, and a row whose benchmarks the
report lacks (a run with --benchmark_filter) is left out. The chart
(default: beside the report, per_text.svg) needs matplotlib (Debian:
python3-matplotlib); without it the table is printed and the chart skipped.
"""
import json
import os
import statistics
import sys

# (workload, peer, target: the library's time at most this many times the
# peer's, or None for a row shown without one). The targets are set on the
# shuffled workloads alone, where no predictor learns the texts, and the
# tight floor is the floor of record.
RATIOS = [
    ("decimal", "tight_floor", 1.45),
    ("decimal", "inet_pton", 0.50),
    ("decimal", "floor", None),
    ("non_decimal", "tight_floor", None),
    ("non_decimal", "floor", None),
    ("refused", "inet_pton", None),
    ("refused", "tight_floor", None),
    ("refused", "floor", None),
    ("decimal_learnt_order", "inet_pton", None),
    ("decimal_learnt_order", "tight_floor", None),
    ("long_16KiB", "tight_floor", None),
    ("long_1MiB", "tight_floor", None),
]
# The library as users get it: the table gives its ratios.
OURS = ["zintu"]
# The long workloads' texts, NUL included, for the time per byte.
LONG_BYTES = {"long_16KiB": 16 * 1024, "long_1MiB": 1024 * 1024}
# Google Benchmark's time units, in nanoseconds.
NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def medians(report):
    """Each benchmark's median run, by name: the report's own median where
    it has one, else the median of its runs."""
    runs = report["benchmarks"]
    median = {b["run_name"]: b for b in runs if b.get("aggregate_name") == "median"}
    if median:
        return median
    by_name = {}
    for b in runs:
        if b.get("run_type", "iteration") == "iteration":
            by_name.setdefault(b["run_name"], []).append(b)
    for name, bs in by_name.items():
        m = dict(bs[0])
        for key in ("real_time", "cpu_time", "per_text"):
            if key in m:
                m[key] = statistics.median(b[key] for b in bs)
        median[name] = m
    return median


def table(report, median):
    # In nanoseconds, whatever unit each benchmark reported in.
    time = {name: b["real_time"] * NS[b.get("time_unit", "ns")] for name, b in median.items()}
    ctx = report["context"]
    reps = max((b.get("repetitions", 1) for b in report["benchmarks"]), default=1)
    what = f"medians of {reps} repetitions" if reps > 1 else "one run each, no repetitions"
    print(f"{ctx['num_cpus']} CPUs at {ctx['mhz_per_cpu']} MHz, {what}")
    print()
    print(f"| workload | ratio | {' | '.join(OURS)} | target | met |")
    print("|---|---|" + "---:|" * len(OURS) + "---|---|")

    def row(workload, what, values, target):
        # The target is the library's: the first column.
        met = "" if target is None else ("yes" if values[0] <= target else "no")
        shown = "" if target is None else f"≤ {target}"
        cells = " | ".join(f"{v:.2f}" for v in values)
        print(f"| {workload} | {what} | {cells} | {shown} | {met} |")

    def have(*names):
        return all(name in time for name in names)

    for workload, peer, target in RATIOS:
        if have(f"{workload}/{peer}", *(f"{workload}/{r}" for r in OURS)):
            row(workload, f"÷ {peer}",
                [time[f"{workload}/{r}"] / time[f"{workload}/{peer}"] for r in OURS], target)
    # Reading is linear when a byte of the long text costs the same at 1 MiB
    # as at 16 KiB.
    if have(*(f"{w}/{r}" for w in LONG_BYTES for r in OURS)):
        row("long", "per byte, 1 MiB ÷ 16 KiB",
            [(time[f"long_1MiB/{r}"] / LONG_BYTES["long_1MiB"]) /
             (time[f"long_16KiB/{r}"] / LONG_BYTES["long_16KiB"]) for r in OURS], 1.2)
    # A cold call: the flush alone ("nothing") is taken from each time. The
    # floors' code is not among the flushed lines, so beside them the cold
    # time says little; what it costs is shown in ns, and beside inet_pton,
    # whose surroundings are flushed too.
    if have("cold/nothing", *(f"cold/{r}" for r in OURS)):
        flush = time["cold/nothing"]
        row("cold", "less the flush, ns a call", [time[f"cold/{r}"] - flush for r in OURS], None)
        if have("cold/inet_pton"):
            row("cold", "less the flush, ÷ inet_pton's",
                [(time[f"cold/{r}"] - flush) / (time["cold/inet_pton"] - flush) for r in OURS],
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
    panels = [
        ("ns per text", ["decimal", "non_decimal", "refused", "decimal_learnt_order"],
         lambda w, b: b["per_text"] * 1e9),
        ("ns per byte", ["long_16KiB", "long_1MiB"],
         lambda w, b: b["real_time"] / LONG_BYTES[w]),
    ]
    # The readers of the charted workloads alone: the cold ones' "nothing"
    # would take a bar's room with no bar.
    charted = {w for _, workloads, _ in panels for w in workloads}
    readers = []
    for name in median:
        workload, reader = name.split("/", 1)
        if workload in charted and reader not in readers:
            readers.append(reader)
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
        sys.exit("ratios.py: no benchmarks in the report")
    table(report, median)
    path = sys.argv[2] if len(sys.argv) == 3 else os.path.join(
        os.path.dirname(os.path.abspath(sys.argv[1])), "per_text.svg")
    chart(median, path)


if __name__ == "__main__":
    main()
