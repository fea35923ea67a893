#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
"""Writes CMakePresets.json.

CMake's presets inherit but cannot loop, and a workflow repeats the names
of its presets, so each compiler and cross target would be four blocks by
hand. They come from cmake/presets.txt instead, the one list .ci/run reads
too; everything else is here, inheriting what it can.

    cmake/presets.py           write CMakePresets.json
    cmake/presets.py --check   fail, showing the difference, unless
                               CMakePresets.json is what would be written
"""

import argparse
import difflib
import json
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LIST = ROOT / "cmake" / "presets.txt"
OUTPUT = ROOT / "CMakePresets.json"
WIDTH = 100  # an object or array that fits, with a comma after it, stays on one line


def read_list():
    """The compilers and the cross targets of cmake/presets.txt, in order."""
    compilers, crosses = [], []
    for number, line in enumerate(LIST.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split(maxsplit=3)
        where = f"{LIST.relative_to(ROOT)}:{number}"
        if not words or words[0].startswith("#"):
            continue
        if words[0] == "compiler" and len(words) == 2:
            found = re.fullmatch(r"(gcc|clang)-([0-9]+)", words[1])
            if not found:
                sys.exit(f"{where}: a compiler is gcc-N or clang-N, not {words[1]}")
            compilers.append(found.groups())
        elif words[0] == "cross" and len(words) == 4 and words[2] in ("quick", "full"):
            if not (ROOT / "cmake" / "toolchains" / f"{words[1]}.cmake").is_file():
                sys.exit(f"{where}: no toolchain file cmake/toolchains/{words[1]}.cmake")
            crosses.append((words[1], words[2] == "quick", words[3]))
        else:
            sys.exit(f"{where}: not 'compiler NAME' or 'cross NAME quick|full DESCRIPTION'")
    return compilers, crosses


def flow(name, *steps):
    """A workflow preset; a step is TYPE (the preset of the workflow's name) or TYPE:PRESET."""
    return {
        "name": name,
        "steps": [
            {"type": step.partition(":")[0], "name": step.partition(":")[2] or name}
            for step in steps
        ],
    }


def presets():
    compilers, crosses = read_list()
    compiler_names = [f"{family}-{version}" for family, version in compilers]
    cross_names = [name for name, _, _ in crosses]
    release = {
        "name": "release",
        "displayName": "Release, tests and example, warnings as errors",
        "binaryDir": "${sourceDir}/build/${presetName}",
        "cacheVariables": {
            "CMAKE_BUILD_TYPE": "Release",
            "ZINTU_BUILD_TESTS": "ON",
            "ZINTU_BUILD_EXAMPLES": "ON",
            "ZINTU_WARNINGS_AS_ERRORS": "ON",
        },
    }
    configure = [
        release,
        {
            "name": "example",
            "displayName": "Release library and example program only",
            "inherits": "release",
            "cacheVariables": {"ZINTU_BUILD_TESTS": "OFF"},
        },
        {
            "name": "asan",
            "displayName": "AddressSanitizer and UndefinedBehaviorSanitizer",
            "inherits": "release",
            "cacheVariables": {
                "CMAKE_BUILD_TYPE": "RelWithDebInfo",
                "ZINTU_SANITIZE": "address,undefined",
            },
        },
        {
            "name": "tsan",
            "displayName": "ThreadSanitizer, for the threads test",
            "inherits": "release",
            "cacheVariables": {
                "CMAKE_BUILD_TYPE": "RelWithDebInfo",
                "ZINTU_SANITIZE": "thread",
                "ZINTU_BUILD_EXAMPLES": "OFF",
            },
        },
        {
            "name": "fuzz",
            "displayName": "libFuzzer target with clang, ASan and UBSan",
            "inherits": "release",
            "cacheVariables": {
                "CMAKE_BUILD_TYPE": "RelWithDebInfo",
                "CMAKE_C_COMPILER": "clang",
                "CMAKE_CXX_COMPILER": "clang++",
                "ZINTU_BUILD_FUZZERS": "ON",
                "ZINTU_BUILD_TESTS": "OFF",
                "ZINTU_BUILD_EXAMPLES": "OFF",
            },
        },
        {
            "name": "bench",
            "displayName": "Release benchmarks",
            "inherits": "release",
            "cacheVariables": {
                "ZINTU_BUILD_BENCHMARKS": "ON",
                "ZINTU_BUILD_TESTS": "OFF",
                "ZINTU_BUILD_EXAMPLES": "OFF",
            },
        },
        {
            "name": "coverage",
            "displayName": "gcc, unoptimised library with gcov counts; "
            "line and branch coverage of src/",
            "inherits": "release",
            "cacheVariables": {
                "CMAKE_BUILD_TYPE": "Debug",
                "CMAKE_C_COMPILER": "gcc",
                "CMAKE_CXX_COMPILER": "g++",
                "ZINTU_COVERAGE": "ON",
            },
        },
        {
            "name": "clang",
            "displayName": "Release, tests and example, built with clang",
            "inherits": "release",
            "cacheVariables": {"CMAKE_C_COMPILER": "clang", "CMAKE_CXX_COMPILER": "clang++"},
        },
        *(
            {
                "name": f"{family}-{version}",
                "displayName": f"Release, tests and example, built with {family} {version}",
                "inherits": "release",
                "cacheVariables": {
                    "CMAKE_C_COMPILER": f"{family}-{version}",
                    "CMAKE_CXX_COMPILER": f"{'g++' if family == 'gcc' else 'clang++'}-{version}",
                },
            }
            for family, version in compilers
        ),
        {
            "name": "windows-shared",
            "displayName": "Windows x86-64 DLL (MinGW-w64), tests under wine",
            "inherits": "release",
            "toolchainFile": "${sourceDir}/cmake/toolchains/x86_64-w64-mingw32.cmake",
            "cacheVariables": {
                "BUILD_SHARED_LIBS": "ON",
                "ZINTU_GTEST_SOURCE_DIR": "/usr/src/googletest",
            },
        },
        {
            "name": "windows-static",
            "displayName": "Windows x86-64 static library (MinGW-w64), tests under wine",
            "inherits": "windows-shared",
            "cacheVariables": {"BUILD_SHARED_LIBS": "OFF"},
        },
        # A cross target's toolchain file is named as its preset.
        {
            "name": "cross",
            "hidden": True,
            "inherits": "release",
            "toolchainFile": "${sourceDir}/cmake/toolchains/${presetName}.cmake",
            "cacheVariables": {"ZINTU_GTEST_SOURCE_DIR": "/usr/src/googletest"},
        },
        *(
            {"name": name, "displayName": description, "inherits": "cross"}
            for name, _, description in crosses
        ),
        {
            "name": "package",
            "displayName": "Release .deb and .rpm packages of both libraries",
            "inherits": "release",
            "cacheVariables": {
                "CMAKE_INSTALL_PREFIX": "/usr",
                "BUILD_SHARED_LIBS": "ON",
                "BUILD_TESTING": "OFF",
                "ZINTU_BUILD_EXAMPLES": "OFF",
                "ZINTU_PACKAGE": "ON",
                "CMAKE_SHARED_LINKER_FLAGS": "-Wl,-z,relro -Wl,-z,now",
            },
        },
    ]

    # Each of these builds the whole of its configure preset, of its name.
    built = ["release", "asan", "tsan", "fuzz", "bench", "coverage", "clang"]
    built += [*compiler_names, "windows-shared", "windows-static", *cross_names]
    build = [{"name": name, "configurePreset": name} for name in built] + [
        {"name": "example", "configurePreset": "example", "targets": ["run-example"]},
        {"name": "fuzz-run", "configurePreset": "fuzz", "targets": ["fuzz"]},
        {"name": "package", "configurePreset": "package"},
    ]

    test = [
        {
            "name": "release",
            "displayName": "Every check of the release tree; choose with -L or -R",
            "configurePreset": "release",
            "output": {"outputOnFailure": True},
            "execution": {"noTestsAction": "error", "jobs": 4},
        },
        {
            "name": "unit",
            "displayName": "The library's own tests",
            "inherits": "release",
            "filter": {"include": {"label": "^unit$"}},
        },
        {
            "name": "asan",
            "inherits": "unit",
            "configurePreset": "asan",
            "environment": {
                "ASAN_OPTIONS": "detect_leaks=1:abort_on_error=0:halt_on_error=1",
                "UBSAN_OPTIONS": "print_stacktrace=1:halt_on_error=1",
                "LSAN_OPTIONS": "suppressions=${sourceDir}/tests/suppressions/lsan.supp",
            },
        },
        {
            "name": "tsan",
            "inherits": "unit",
            "configurePreset": "tsan",
            "filter": {"include": {"label": "^unit$", "name": "^Threads\\."}},
            "environment": {"TSAN_OPTIONS": "halt_on_error=1:exitcode=66"},
        },
        {"name": "fuzz", "inherits": "release", "configurePreset": "fuzz"},
        {"name": "bench", "inherits": "release", "configurePreset": "bench"},
        {"name": "clang", "inherits": "unit", "configurePreset": "clang"},
        {
            "name": "quick",
            "hidden": True,
            "inherits": "unit",
            "environment": {"ZINTU_EXHAUSTIVE_QUICK": "1"},
        },
        {
            "name": "coverage",
            "displayName": "The unit tests in quick mode, then the coverage of src/",
            "inherits": "quick",
            "configurePreset": "coverage",
        },
        *({"name": name, "inherits": "quick", "configurePreset": name} for name in compiler_names),
        {"name": "windows-shared", "inherits": "unit", "configurePreset": "windows-shared"},
        {"name": "windows-static", "inherits": "unit", "configurePreset": "windows-static"},
        # Emulated, the unit tests take minutes.
        {"name": "cross", "hidden": True, "inherits": "unit", "execution": {"timeout": 900}},
        {"name": "cross-quick", "hidden": True, "inherits": ["cross", "quick"]},
        *(
            {
                "name": name,
                "inherits": "cross-quick" if quick else "cross",
                "configurePreset": name,
            }
            for name, quick, _ in crosses
        ),
    ]

    usual = ("configure", "build", "test")
    workflow = [
        flow("example", "configure", "build"),
        flow("release", "configure", "build", "test:unit"),
        flow("asan", *usual),
        flow("tsan", *usual),
        flow("fuzz", *usual, "build:fuzz-run"),
        *(flow(name, *usual) for name in ["bench", "coverage", "clang", *compiler_names]),
        *(flow(name, *usual) for name in ["windows-shared", "windows-static", *cross_names]),
        flow("package", "configure", "build", "package"),
    ]

    return {
        "version": 6,
        "cmakeMinimumRequired": {"major": 3, "minor": 25, "patch": 0},
        "configurePresets": configure,
        "buildPresets": build,
        "testPresets": test,
        "workflowPresets": workflow,
        "packagePresets": [{"name": "package", "configurePreset": "package"}],
    }


def dump(value, indent=0, column=0):
    """JSON, each object or array on one line where it fits in WIDTH."""
    flat = json.dumps(value, ensure_ascii=False)
    if not isinstance(value, (dict, list)) or not value or column + len(flat) < WIDTH:
        return flat
    inner = indent + 2
    if isinstance(value, dict):
        items = []
        for key, item in value.items():
            head = f"{json.dumps(key)}: "
            items.append(head + dump(item, inner, inner + len(head)))
        opening, closing = "{", "}"
    else:
        items = [dump(item, inner, inner) for item in value]
        opening, closing = "[", "]"
    body = ",\n".join(" " * inner + item for item in items)
    return f"{opening}\n{body}\n{' ' * indent}{closing}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument(
        "--check", action="store_true", help="compare with CMakePresets.json, write nothing"
    )
    text = dump(presets()) + "\n"
    if not parser.parse_args().check:
        OUTPUT.write_text(text, encoding="utf-8")
        return 0
    committed = OUTPUT.read_text(encoding="utf-8") if OUTPUT.exists() else ""
    if committed == text:
        return 0
    sys.stdout.writelines(
        difflib.unified_diff(
            committed.splitlines(keepends=True),
            text.splitlines(keepends=True),
            "CMakePresets.json",
            "CMakePresets.json as cmake/presets.py writes it",
        )
    )
    print("CMakePresets.json is not what cmake/presets.py writes from cmake/presets.txt; "
          "run cmake/presets.py and commit both.")
    return 1


if __name__ == "__main__":
    sys.exit(main())
