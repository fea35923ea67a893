#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
"""Prints the ratio tables of the benchmarks' runs, as Markdown, and draws
the micro benchmarks' time per text of each reader on each workload.

    bench/report.py REPORT... [CHART.svg]

Each REPORT is one process of a run: a bench_net_aton JSON report (.json,
from bench/run.sh) or a bench_programs table (.tsv, from bench/programs.sh);
given both kinds, both tables are printed. The workloads, their readers and
sizes are the programs' own (bench/workloads.cpp): named here are only the
readers zintu and baseline, whose ratios are shown, and nothing, what a
workload costs with no reader, taken from every time where it was timed.

Micro benchmarks: a report should come from a run with
--benchmark_repetitions=N (N > 1), whose medians are read; without
repetitions each benchmark's one run is. Benchmarks are named
WORKLOAD/READER, and the report's context gives each workload's size and
the workload it is set beside. Each ratio compares zintu with a peer timed
on the same workload in the same run; one workload beside another is
compared per text, or per byte for one text; a row whose benchmarks the
report lacks (a run with --benchmark_filter) is left out. When the run
timed a baseline (bench/baseline.hpp), its ratios stand beside zintu's, and
a second table gives zintu's time over the baseline's. Given several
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

# The library as users get it, the library as it was when the run timed it
# (bench/baseline.hpp), and no reader at all.
ZINTU = "zintu"
BASELINE = "baseline"
NOTHING = "nothing"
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


def workloads_of(report):
    """The workloads as bench_net_aton gave them, in its order: each a dict
    of name, texts, calls and bytes a run (0: not fixed), and beside."""
    try:
        return json.loads(report["context"]["workloads"])
    except KeyError:
        sys.exit("report.py: a micro report without its workloads (from an older bench_net_aton)")


def readers_of(median, workload):
    """The readers timed on the workload, in the order of the results."""
    return [name.split("/", 1)[1] for name in median if name.split("/", 1)[0] == workload]


def ours_of(median):
    """zintu, and the baseline when the run timed one."""
    if any(name.endswith(f"/{BASELINE}") for name in median):
        return [ZINTU, BASELINE]
    return [ZINTU]


def rows(median, workloads, ours):
    """The table's rows from one report: (workload, ratio, a value for each
    of ours), and the baseline's rows: (workload, ratio, value)."""
    # In nanoseconds, whatever unit each benchmark reported in.
    raw = {name: b["real_time"] * NS[b.get("time_unit", "ns")] for name, b in median.items()}
    by_name = {w["name"]: w for w in workloads}
    table, against = [], []

    def less(workload):
        """What is taken from the workload's times: nothing's, if timed."""
        return f", less {NOTHING}'s" if f"{workload}/{NOTHING}" in raw else ""

    def time(workload, reader):
        flush = raw.get(f"{workload}/{NOTHING}", 0.0)
        return raw[f"{workload}/{reader}"] - flush

    def per_unit(workload, reader):
        """The time per text, or per byte for a workload of one text."""
        w = by_name[workload]
        return time(workload, reader) / (w["bytes"] if w["texts"] == 1 else w["calls"])

    def have(workload, *readers):
        return all(f"{workload}/{r}" in raw for r in readers)

    for w in workloads:
        workload = w["name"]
        if not have(workload, *ours):
            continue
        for peer in readers_of(median, workload):
            if peer not in ours and peer != NOTHING:
                table.append((workload, f"÷ {peer}{less(workload)}",
                              [time(workload, r) / time(workload, peer) for r in ours]))
        if less(workload):
            table.append((workload, f"ns a call{less(workload)}",
                          [time(workload, r) / w["calls"] for r in ours]))
        beside = w["beside"]
        if beside in by_name and have(beside, *ours):
            unit = "byte" if w["texts"] == 1 else "text"
            table.append((workload, f"÷ its own on {beside}, per {unit}",
                          [per_unit(workload, r) / per_unit(beside, r) for r in ours]))
        # The change judged: the workload's time with zintu over its time
        # with the baseline, timed in the same run.
        if BASELINE in ours:
            against.append((workload, f"{ZINTU} ÷ {BASELINE}{less(workload)}",
                            time(workload, ZINTU) / time(workload, BASELINE)))
    return table, against


def micro_table(reports):
    medians = [medians_of(report) for report in reports]
    if not all(medians):
        sys.exit("report.py: no benchmarks in a micro report")
    workloads = workloads_of(reports[0])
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
    each = [rows(m, workloads_of(r), ours) for m, r in zip(medians, reports)]
    columns = "".join(f" {r} | spread |" if several else f" {r} |" for r in ours)
    print(f"| workload | ratio |{columns}")
    print("|---|---|" + ("---:|---|" if several else "---:|") * len(ours))

    def cells(values):
        if not several:
            return f"{values[0]:.2f}"
        mid, lo, hi = spread(values)
        return f"{mid:.2f} | {lo:.2f}–{hi:.2f}"

    for workload, what_, _ in each[0][0]:
        key = (workload, what_)
        found = [next((row for row in table_ if row[:2] == key), None) for table_, _ in each]
        found = [row for row in found if row is not None]
        values = [[row[2][k] for row in found] for k in range(len(ours))]
        print(f"| {workload} | {what_} | {' | '.join(cells(v) for v in values)} |")
    if each[0][1]:
        print()
        print(f"| workload | ratio | value |{' spread |' if several else ''}")
        print("|---|---|---:|" + ("---|" if several else ""))
        for workload, what_, _ in each[0][1]:
            values = [row[2] for _, against in each for row in against
                      if row[:2] == (workload, what_)]
            print(f"| {workload} | {what_} | {cells(values)} |")
    return medians[-1], workloads_of(reports[-1])


def chart(median, workloads, path):
    try:
        import matplotlib
        matplotlib.use("svg")
        import matplotlib.pyplot as plt
    except ImportError:
        print("\nchart skipped: matplotlib is not importable (Debian: python3-matplotlib)")
        return
    matplotlib.rcParams["svg.fonttype"] = "none"  # text stays text
    matplotlib.rcParams["svg.hashsalt"] = "zintu"  # same ids on every run
    # Many texts per text, one text per byte; a workload timed with nothing
    # (the cold calls) is left out, as its times are mostly nothing's.
    charted = [w for w in workloads
               if f"{w['name']}/{NOTHING}" not in median
               and any(name.startswith(f"{w['name']}/") for name in median)]
    panels = [
        ("ns per text", [w for w in charted if w["texts"] > 1],
         lambda w, b: b["per_text"] * 1e9),
        ("ns per byte", [w for w in charted if w["texts"] == 1],
         lambda w, b: b["real_time"] * NS[b.get("time_unit", "ns")] / w["bytes"]),
    ]
    panels = [p for p in panels if p[1]]
    readers = []
    for w in charted:
        for reader in readers_of(median, w["name"]):
            if reader not in readers:
                readers.append(reader)
    fig, axes = plt.subplots(1, len(panels), figsize=(11, 3.6), squeeze=False,
                             width_ratios=[len(p[1]) for p in panels])
    width = 0.8 / len(readers)
    for ax, (unit, shown, value) in zip(axes[0], panels):
        for i, reader in enumerate(readers):
            xs, ys = [], []
            for j, w in enumerate(shown):
                b = median.get(f"{w['name']}/{reader}")
                if b is not None:
                    xs.append(j + (i - (len(readers) - 1) / 2) * width)
                    ys.append(value(w, b))
            bars = ax.bar(xs, ys, width, label=reader)
            ax.bar_label(bars, fmt="%.1f" if unit == "ns per text" else "%.2f", fontsize=7)
        ax.set_xticks(range(len(shown)), [w["name"] for w in shown], fontsize=8)
        ax.set_ylabel(unit)
        ax.spines[["top", "right"]].set_visible(False)
    axes[0][0].legend(frameon=False, fontsize=8)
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
        what = "eviction alone" if reader == NOTHING else reader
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
        last, workloads = micro_table(reports)
        # The chart is of one run, the last.
        chart(last, workloads, chart_path or
              os.path.join(os.path.dirname(os.path.abspath(micro[-1])), "per_text.svg"))
    if programs:
        if micro:
            print()
        programs_table(programs)


if __name__ == "__main__":
    main()
