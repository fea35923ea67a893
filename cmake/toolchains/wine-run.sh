#!/bin/sh
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Runs a Windows program under wine64, quietly and without a display, in the
# wine prefix given (the toolchain file passes one inside the build tree).
# Wine makes the prefix on first use; WINEPATH may name directories holding
# DLLs the program needs.
#
#   wine-run.sh WINEPREFIX PROGRAM.exe [ARGS...]
set -eu

WINEPREFIX=$1
shift
export WINEPREFIX
export WINEDEBUG="${WINEDEBUG:--all}"
# No .NET or Gecko installer prompts while the prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
unset DISPLAY WAYLAND_DISPLAY

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  # Tests start in parallel; the lock lets one of them make the prefix.
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
      /usr/lib/wine/wineserver -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec /usr/lib/wine/wine64 "$@"
