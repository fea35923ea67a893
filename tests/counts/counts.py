#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
"""The reader's instructions a call, against their record.

Counts the instructions a call of zintu_net_aton on each workload that
bench/count_calls counts, as bench/counts.sh counts them (callgrind, from
the reader's own entry), and fails when one moves from its line in
record.txt by more than TOLERANCE, either way. Valgrind's counts are exact,
so a move is the code's, never the machine's; but they are the compiler's
and the C library's, so the record holds for those it names alone.

    tests/counts/counts.py --build-dir DIR [--c-compiler CC --cxx-compiler CXX]
    tests/counts/counts.py --program PATH/count_calls

The first builds count_calls (Release, the library shared, as the release
tree has it) in DIR; the second counts a count_calls already built.
tests/mutation/mutate.py counts each fault the unit tests pass the same
way, against the unchanged library's counts in its own build.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

SOURCE_DIR = Path(__file__).resolve().parents[2]
RECORD = Path(__file__).resolve().parent / "record.txt"
READER = "zintu"
TOLERANCE = 0.03  # either way
# One pass over each workload's texts: the counts of a call are the same in
# every pass, as valgrind simulates no cache or predictor here.
PASSES = 1


def environment(base=None):
    env = dict(os.environ if base is None else base)
    env["LD_BIND_NOW"] = "1"  # no symbol lookup inside the first call
    env.pop("ZINTU_BENCH_BASELINE", None)  # zintu's own build alone
    return env


def workloads(program, env):
    """(the reader's entry, [the workloads it is counted on]) from
    count_calls --list."""
    out = subprocess.run([str(program), "--list"], env=env, check=True, capture_output=True,
                         text=True).stdout
    entry, names = None, []
    for line in out.splitlines():
        kind, name, *rest = line.split()
        if kind == "reader" and name == READER:
            entry = rest[0]
        elif kind == "workload" and READER in rest:
            names.append(name)
    if entry is None or not names:
        sys.exit(f"FAIL: {program} --list names no reader {READER} or no workload of it:\n{out}")
    return entry, names


class CountFailed(Exception):
    """count_calls ran badly under valgrind, or too long."""


def count(program, entry, workload, env, timeout=None, preexec_fn=None):
    """(instructions, calls) of the reader on the workload."""
    command = ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
               f"--toggle-collect={entry}", str(program), READER, workload, str(PASSES)]
    try:
        p = subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout,
                           preexec_fn=preexec_fn)
    except subprocess.TimeoutExpired:
        raise CountFailed(f"{workload}: valgrind took over {timeout:.0f} s") from None
    collected = re.search(r"Collected : (\d+)", p.stderr)
    calls = re.search(r": (\d+) calls", p.stdout)
    if p.returncode != 0 or not collected or not calls:
        raise CountFailed(f"{workload}: valgrind {program} gave no count (exit {p.returncode}):\n"
                          f"{p.stdout}{p.stderr[-2000:]}")
    return int(collected.group(1)), int(calls.group(1))


def count_each(program, env=None, **kwargs):
    """(workload, (instructions, calls)) for each, in count_calls' order."""
    env = environment(env)
    entry, names = workloads(program, env)
    for w in names:
        yield w, count(program, entry, w, env, **kwargs)


def count_all(program, env=None, **kwargs):
    """{workload: (instructions, calls)}"""
    return dict(count_each(program, env, **kwargs))


def moved(got, against):
    """How far a count a call moved, as a fraction; None within the tolerance."""
    change = got / against - 1
    return change if abs(change) > TOLERANCE else None


def read_record():
    """({key: value} of the lines that name the build, {workload: a call})."""
    build, counts = {}, {}
    for n, raw in enumerate(RECORD.read_text().splitlines(), 1):
        line = raw.split("#", 1)[0].split()
        if not line:
            continue
        if line[0] in ("compiler", "c-library"):
            build[line[0]] = " ".join(line[1:])
        elif len(line) == 2 and re.fullmatch(r"\d+\.\d", line[1]):
            counts[line[0]] = float(line[1])
        else:
            sys.exit(f"FAIL: {RECORD.name}:{n}: want WORKLOAD INSTRUCTIONS (one decimal), "
                     f"compiler ID MAJOR or c-library NAME")
    return build, counts


def check(program):
    _, record = read_record()
    try:
        counts = count_all(program)
    except CountFailed as e:
        print(f"FAIL: {e}")
        return 1
    failed = False
    for workload, (instructions, calls) in counts.items():
        a_call = instructions / calls
        if workload not in record:
            print(f"FAIL: {workload}: {a_call:.1f} instructions a call, not in {RECORD.name}: "
                  f"add the line `{workload} {a_call:.1f}`")
            failed = True
            continue
        change = moved(a_call, record[workload])
        verdict = ("ok" if change is None else
                   f"moved {change * 100:+.1f} %, more than {TOLERANCE * 100:.0f} %")
        print(f"-- {workload}: {instructions} instructions in {calls} calls, {a_call:.1f} a call "
              f"(recorded {record[workload]:.1f}): {verdict}")
        failed = failed or change is not None
    for workload in record.keys() - counts.keys():
        print(f"FAIL: {RECORD.name} records {workload}, which count_calls does not count")
        failed = True
    if failed:
        print(f"FAIL: if that is meant, change the line in tests/counts/{RECORD.name} in the "
              "commit that moves it, and say why there")
        return 1
    return 0


def build(build_dir: Path, c_compiler, cxx_compiler):
    """Builds count_calls as the release tree builds the library, in
    build_dir made anew; its path."""
    shutil.rmtree(build_dir, ignore_errors=True)
    options = ["-DCMAKE_BUILD_TYPE=Release", "-DBUILD_TESTING=OFF", "-DZINTU_BUILD_EXAMPLES=OFF",
               "-DZINTU_INSTALL=OFF", "-DZINTU_BUILD_BENCHMARKS=ON",
               "-DZINTU_WARNINGS_AS_ERRORS=ON"]
    if c_compiler:
        options.append(f"-DCMAKE_C_COMPILER={c_compiler}")
    if cxx_compiler:
        options.append(f"-DCMAKE_CXX_COMPILER={cxx_compiler}")
    for command in (["cmake", "-S", str(SOURCE_DIR), "-B", str(build_dir), *options],
                    ["cmake", "--build", str(build_dir), "--target", "count_calls"]):
        p = subprocess.run(command, capture_output=True, text=True)
        if p.returncode != 0:
            sys.exit(f"FAIL: {' '.join(command)}:\n{(p.stdout + p.stderr)[-3000:]}")
    found = [p for p in build_dir.rglob("count_calls") if p.is_file() and os.access(p, os.X_OK)]
    if len(found) != 1:
        sys.exit(f"FAIL: want one count_calls program in {build_dir}, found {found}")
    return found[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    what = parser.add_mutually_exclusive_group(required=True)
    what.add_argument("--build-dir", type=Path, help="build count_calls here, then count it")
    what.add_argument("--program", type=Path, help="count this count_calls")
    parser.add_argument("--c-compiler")
    parser.add_argument("--cxx-compiler")
    opts = parser.parse_args()
    program = opts.program or build(opts.build_dir.resolve(), opts.c_compiler, opts.cxx_compiler)
    return check(program)


if __name__ == "__main__":
    sys.exit(main())
