#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
"""Prints the ratio tables of the benchmarks' runs, as Markdown, and draws
the micro benchmarks' time per text of each reader on each workload.

    bench/report.py REPORT... [CHART.svg]

Each REPORT is one process of a run: a bench_net_aton JSON report (.json,
from bench/run.sh) or a bench_programs table (.tsv, from bench/programs.sh);
given both kinds, both tables are printed.

Micro benchmarks: a report should come from a run with
--benchmark_repetitions=N (N > 1), whose medians are read; without
repetitions each benchmark's one run is. Benchmarks are named
WORKLOAD/READER; every ratio compares zintu with a peer timed on the same
workload in the same run, and a row whose benchmarks the report lacks (a
run with --benchmark_filter) is left out. When the run timed a baseline
(bench/baseline.hpp), its ratios to the peers stand beside zintu's, and a
second table gives zintu's time over the baseline's. Given several
reports, each ratio is the median of the reports' and its spread their
lowest and highest. The chart, of the last report (default: per_text.svg
beside it), needs matplotlib (Debian: python3-matplotlib); without it the
chart is skipped.

Whole programs: each line of a table is a workload, a reader, the reader
it is timed against, and the median and quartiles of the rounds' ratios.
The table printed gives, for each workload and reader, the median over the
processes of each one's median, and their lowest and highest.
"""
import json
import os
import re
import statistics
import sys

# (workload, peer, target: the library's time at most this many times the
# peer's, or None for a row shown without one). The targets are set on the
# shuffled workloads alone, where no predictor learns the texts, and the
# tight floor is the floor of record. In place, inet_pton is timed with the
# copy it needs (bench/readers.hpp).
RATIOS = [
    ("decimal", "tight_floor", 1.45),
    ("decimal", "inet_pton", 0.50),
    ("decimal", "floor", None),
    ("decimal_in_place", "inet_pton", None),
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
# The library as users get it, and the library as it was when the run
# timed it (bench/baseline.hpp).
ZINTU = "zintu"
BASELINE = "baseline"
# The workloads on which zintu's time is given over the baseline's, with
# cold's apart (less the flush).
AGAINST_BASELINE = ["decimal", "decimal_in_place", "non_decimal", "refused",
                    "decimal_learnt_order", "long_16KiB", "long_1MiB"]
# The long workloads' texts, NUL included, for the time per byte.
LONG_BYTES = {"long_16KiB": 16 * 1024, "long_1MiB": 1024 * 1024}
# Google Benchmark's time units, in nanoseconds.
NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def spread(values):
    """The median of the reports' values, and their lowest and highest."""
    return statistics.median(values), min(values), max(values)


# ---- Micro benchmarks (bench_net_aton) --------------------------------------

def medians_of(report):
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


def ours_of(median):
    """zintu, and the baseline when the run timed one."""
    if any(name.endswith(f"/{BASELINE}") for name in median):
        return [ZINTU, BASELINE]
    return [ZINTU]


def rows(median, ours):
    """The table's rows from one report: (workload, ratio, a value for each
    of ours, target), and the baseline's rows: (workload, ratio, value)."""
    # In nanoseconds, whatever unit each benchmark reported in.
    time = {name: b["real_time"] * NS[b.get("time_unit", "ns")] for name, b in median.items()}
    table, against = [], []

    def have(*names):
        return all(name in time for name in names)

    for workload, peer, target in RATIOS:
        if have(f"{workload}/{peer}", *(f"{workload}/{r}" for r in ours)):
            table.append((workload, f"÷ {peer}",
                          [time[f"{workload}/{r}"] / time[f"{workload}/{peer}"] for r in ours],
                          target))
    # What reading in place costs each reader of ours: the same addresses,
    # each followed by white space and more, over each alone before its NUL.
    if have(*(f"{w}/{r}" for w in ("decimal", "decimal_in_place") for r in ours)):
        table.append(("decimal_in_place", "÷ its own on decimal",
                      [time[f"decimal_in_place/{r}"] / time[f"decimal/{r}"] for r in ours],
                      None))
    # Reading is linear when a byte of the long text costs the same at 1 MiB
    # as at 16 KiB.
    if have(*(f"{w}/{r}" for w in LONG_BYTES for r in ours)):
        table.append(("long", "per byte, 1 MiB ÷ 16 KiB",
                      [(time[f"long_1MiB/{r}"] / LONG_BYTES["long_1MiB"]) /
                       (time[f"long_16KiB/{r}"] / LONG_BYTES["long_16KiB"]) for r in ours], 1.2))
    # A cold call: the flush alone ("nothing") is taken from each time. The
    # floors' code is not among the flushed lines, so beside them the cold
    # time says little; what it costs is shown in ns, and beside inet_pton,
    # whose surroundings are flushed too.
    if have("cold/nothing", *(f"cold/{r}" for r in ours)):
        flush = time["cold/nothing"]
        table.append(("cold", "less the flush, ns a call",
                      [time[f"cold/{r}"] - flush for r in ours], None))
        if have("cold/inet_pton"):
            table.append(("cold", "less the flush, ÷ inet_pton's",
                          [(time[f"cold/{r}"] - flush) / (time["cold/inet_pton"] - flush)
                           for r in ours], None))
    # The change judged: each workload's time with zintu over its time with
    # the baseline, timed in the same run.
    if BASELINE in ours:
        for workload in AGAINST_BASELINE:
            if have(f"{workload}/{ZINTU}", f"{workload}/{BASELINE}"):
                against.append((workload, f"{ZINTU} ÷ {BASELINE}",
                                time[f"{workload}/{ZINTU}"] / time[f"{workload}/{BASELINE}"]))
        if have("cold/nothing", f"cold/{ZINTU}", f"cold/{BASELINE}"):
            flush = time["cold/nothing"]
            against.append(("cold", f"less the flush, {ZINTU} ÷ {BASELINE}",
                            (time[f"cold/{ZINTU}"] - flush) / (time[f"cold/{BASELINE}"] - flush)))
    return table, against


def micro_table(reports):
    medians = [medians_of(report) for report in reports]
    if not all(medians):
        sys.exit("report.py: no benchmarks in a micro report")
    ours = ours_of(medians[0])
    ctx = reports[0]["context"]
    reps = max((b.get("repetitions", 1) for b in reports[0]["benchmarks"]), default=1)
    what = f"medians of {reps} repetitions" if reps > 1 else "one run each, no repetitions"
    several = len(reports) > 1
    if several:
        what = (f"{len(reports)} processes, each the {what}: the median of the processes "
                "and their lowest and highest")
    print(f"Micro benchmarks: {ctx['num_cpus']} CPUs at {ctx['mhz_per_cpu']} MHz, {what}")
    print()
    # The rows as the first report has them, each with its values from
    # every report.
    each = [rows(m, ours) for m in medians]
    columns = "".join(f" {r} | spread |" if several else f" {r} |" for r in ours)
    print(f"| workload | ratio |{columns} target | met |")
    print("|---|---|" + ("---:|---|" if several else "---:|") * len(ours) + "---|---|")

    def cells(values):
        if not several:
            return f"{values[0]:.2f}"
        mid, lo, hi = spread(values)
        return f"{mid:.2f} | {lo:.2f}–{hi:.2f}"

    for workload, what_, _, target in each[0][0]:
        key = (workload, what_)
        found = [next((row for row in table_ if row[:2] == key), None) for table_, _ in each]
        found = [row for row in found if row is not None]
        values = [[row[2][k] for row in found] for k in range(len(ours))]
        # The target is the library's: the first column.
        first = statistics.median(values[0])
        met = "" if target is None else ("yes" if first <= target else "no")
        shown = "" if target is None else f"≤ {target}"
        print(f"| {workload} | {what_} | {' | '.join(cells(v) for v in values)} | {shown} | {met} |")
    if each[0][1]:
        print()
        print(f"| workload | ratio | value |{' spread |' if several else ''}")
        print("|---|---|---:|" + ("---|" if several else ""))
        for workload, what_, _ in each[0][1]:
            values = [row[2] for _, against in each for row in against
                      if row[:2] == (workload, what_)]
            print(f"| {workload} | {what_} | {cells(values)} |")
    return medians[-1]


def chart(median, path):
    try:
        import matplotlib
        matplotlib.use("svg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("\nchart skipped: matplotlib is not importable (Debian: python3-matplotlib)")
        return
    matplotlib.rcParams["svg.fonttype"] = "none"  # text stays text
    matplotlib.rcParams["svg.hashsalt"] = "zintu"  # same ids on every run
    panels = [
        ("ns per text", ["decimal", "decimal_in_place", "non_decimal", "refused",
                         "decimal_learnt_order"],
         lambda w, b: b["per_text"] * 1e9),
        ("ns per byte", ["long_16KiB", "long_1MiB"],
         lambda w, b: b["real_time"] * NS[b.get("time_unit", "ns")] / LONG_BYTES[w]),
    ]
    # The readers of the charted workloads alone: the cold ones' "nothing"
    # would take a bar's room with no bar.
    charted = {w for _, workloads, _ in panels for w in workloads}
    readers = []
    for name in median:
        workload, reader = name.split("/", 1)
        if workload in charted and reader not in readers:
            readers.append(reader)
    fig, axes = plt.subplots(1, 2, figsize=(11, 3.6), width_ratios=[5, 2])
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
        ax.set_xticks(range(len(workloads)), workloads, fontsize=8)
        ax.set_ylabel(unit)
        ax.spines[["top", "right"]].set_visible(False)
    axes[0].legend(frameon=False, fontsize=8)
    fig.suptitle("bench_net_aton: median time of one run (lower is better)", fontsize=10)
    fig.tight_layout()
    fig.savefig(path, metadata={"Date": None})
    plt.close(fig)
    print(f"\nchart: {path}")


# ---- Whole programs (bench_programs) ----------------------------------------

def programs_table(paths):
    rounds = None
    rows_ = {}  # (workload, reader) -> {against: a median from each process}
    for path in paths:
        with open(path) as f:
            for line in f:
                if line.startswith("#"):
                    found = re.search(r"of (\d+) rounds", line)
                    rounds = found.group(1) if found else rounds
                    continue
                workload, reader, against, median, _q1, _q3 = line.rstrip("\n").split("\t")
                rows_.setdefault((workload, reader), {}).setdefault(against, []).append(
                    float(median))
    if not rows_:
        sys.exit("report.py: no rows in a whole-program table")
    columns = [ZINTU]
    if any(BASELINE in by for by in rows_.values()):
        columns.append(BASELINE)
    print(f"Whole programs: {len(paths)} processes of {rounds} rounds: the median of the "
          "processes' medians, and their lowest and highest")
    print()
    print("| workload | reader |" + "".join(f" ÷ {c} | spread |" for c in columns))
    print("|---|---|" + "---:|---|" * len(columns))
    # The workloads in the order they ran, zintu's own row first in each,
    # where it has one (÷ baseline).
    workloads = list(dict.fromkeys(w for w, _ in rows_))
    order = list(rows_)
    for key in sorted(rows_, key=lambda k: (workloads.index(k[0]), k[1] != ZINTU,
                                            order.index(k))):
        workload, reader = key
        what = "eviction alone" if reader == "nothing" else reader
        cells = ""
        for c in columns:
            medians = rows_[key].get(c)
            cells += (f" {statistics.median(medians):.3f} | {min(medians):.3f}–{max(medians):.3f} |"
                      if medians else " | |")
        print(f"| {workload} | {what} |{cells}")


def main():
    args = sys.argv[1:]
    chart_path = args.pop() if args and args[-1].endswith(".svg") else None
    micro = [a for a in args if a.endswith(".json")]
    programs = [a for a in args if a.endswith(".tsv")]
    if not args or len(micro) + len(programs) != len(args):
        sys.exit(__doc__)
    if micro:
        reports = []
        for path in micro:
            with open(path) as f:
                reports.append(json.load(f))
        last = micro_table(reports)
        # The chart is of one run, the last.
        chart(last, chart_path or
              os.path.join(os.path.dirname(os.path.abspath(micro[-1])), "per_text.svg"))
    if programs:
        if micro:
            print()
        programs_table(programs)


if __name__ == "__main__":
    main()
