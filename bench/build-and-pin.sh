# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2034 # pin is for the sourcing script
# Sourced by the bench scripts, from the top of the tree: builds the
# benchmarks in Release (preset bench) and sets `pin`, the command prefix
# that pins a run to one CPU when taskset exists.
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

# The last CPU this script may run on: under `taskset -c 14` that is 14, not
# the count of CPUs less one.
pin=()
if command -v taskset >/dev/null; then
  allowed=$(taskset -cp $$ | sed 's/.*: *//')
  pin=(taskset -c "${allowed##*[,-]}")
fi
