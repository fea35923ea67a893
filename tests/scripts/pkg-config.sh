#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Builds the C consumer and the man page's example program against the zintu
# installed in PREFIX, with the flags pkg-config gives, and runs them.
#
#   tests/scripts/pkg-config.sh WORKDIR PREFIX
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 2 ]] || fail "usage: pkg-config.sh WORKDIR PREFIX"
work=$(scratch "$1")
pc=$(find "$2" -name zintu.pc -path '*/pkgconfig/*')
[[ -n $pc ]] || fail "no zintu.pc below $2"
export PKG_CONFIG_PATH=${pc%/zintu.pc}
export LD_LIBRARY_PATH=${PKG_CONFIG_PATH%/pkgconfig}${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}
# shellcheck disable=SC2046 # the flags are meant to split
cc -std=c99 -Wall -Wextra -pedantic -Werror "$source_dir/tests/consumers/programs/consumer.c" \
  -o "$work/consumer" $(pkg-config --cflags --libs zintu)
"$work/consumer"

man_page=$(find "$2" -name zintu_net_aton.3)
sed -n '/^\.SH EXAMPLES/,/^\.EE/p' "$man_page" | sed '1,/^\.EX/d; /^\.EE/d; s/\\e/\\/g' \
  >"$work/man-example.c"
# shellcheck disable=SC2046
cc -std=c99 -Wall -Wextra -pedantic -Werror "$work/man-example.c" -o "$work/man-example" \
  $(pkg-config --cflags --libs zintu)
[[ $("$work/man-example" 0x7f.1) == 127.0.0.1 ]] || fail "man page example: wrong answer"
echo "-- the man page's example program: 0x7f.1 -> 127.0.0.1"
