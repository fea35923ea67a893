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

# The prefix counts as made once wineboot has finished without error and
# left the system DLLs in place; a prefix left half made (system.reg exists
# early) is made again, once.
ready=$WINEPREFIX/.zintu-ready
if [ ! -f "$ready" ]; then
  # Tests start in parallel; the lock lets one of them make the prefix.
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    tries=0
    while [ ! -f "$ready" ]; do
      rm -rf "$WINEPREFIX"
      if /usr/lib/wine/wine64 wineboot --init >"$WINEPREFIX.log" 2>&1 &&
        /usr/lib/wine/wineserver -w &&
        [ -f "$WINEPREFIX/drive_c/windows/system32/kernel32.dll" ]; then
        touch "$ready"
      else
        tries=$((tries + 1))
        if [ "$tries" -ge 2 ]; then
          echo "wine-run.sh: could not make the wine prefix $WINEPREFIX:" >&2
          cat "$WINEPREFIX.log" >&2
          exit 1
        fi
      fi
    done
  ) 9>"$WINEPREFIX.lock"
fi
exec /usr/lib/wine/wine64 "$@"
