#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# The AVX + BMI2 reader reads the text as the contract says: sixteen
# one-byte loads at offsets 0 to 15 from one base register, in that order,
# and no other load or store through that register (no wider or merged
# load, no copy of the text). Reads the library's disassembly (binutils).
#
#   tests/scripts/objdump-loads.sh WORKDIR LIBRARY
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"
[[ $# -eq 2 ]] || fail "usage: objdump-loads.sh WORKDIR LIBRARY"
work=$(scratch "$1")
library=$2

# awk reads to the end: leaving early would end objdump by SIGPIPE, which
# pipefail reports as a failure.
objdump -d --no-show-raw-insn -C "$library" >"$work/library.s"
awk '/<zintu::detail::read_avx_bmi2\(char const\*, in_addr\*\)>:$/ {on = 1; next} on && /^$/ {exit} on' \
  "$work/library.s" >"$work/reader.s"
[[ -s $work/reader.s ]] || fail "no read_avx_bmi2 in $library"
echo "-- read_avx_bmi2: $(wc -l <"$work/reader.s") instructions"

# The byte loads: movzbl OFFSET(%BASE) or movzbl (%BASE).
sed -En 's/.*movzbl +(0x[0-9a-f]+)?\((%r[a-z0-9]+)\),.*/\1 \2/p' "$work/reader.s" | awk 'NF == 1 {print "0x0", $1; next} {print}' >"$work/loads"
base=$(awk 'NR == 1 {print $2}' "$work/loads")
[[ -n $base ]] || fail "no byte load found"
# The compiler may copy the text's address to another register and load
# through that: each copy counts as the text too.
mapfile -t bases < <(printf '%s\n' "$base"
  sed -En "s/.*mov +${base//%/%},(%r[a-z0-9]+)$/\1/p" "$work/reader.s")
offsets=$(while read -r offset register; do
  for b in "${bases[@]}"; do
    [[ $register != "$b" ]] || printf '%d ' "$offset"
  done
done <"$work/loads")
echo "-- byte loads through ${bases[*]} at offsets: $offsets"
[[ $offsets == "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 " ]] ||
  fail "the text is not read one byte at a time at offsets 0 to 15, in order"

# Nothing else touches memory through the base register (lea computes an
# address and reads nothing).
pattern=$(printf '%s|' "${bases[@]}")
others=$(grep -E "\((${pattern%|})[,)]" "$work/reader.s" | grep -Ev "movzbl|lea " || true)
[[ -z $others ]] || fail "other accesses through ${bases[*]}: $others"
echo "-- no other access through ${bases[*]}"

# Each byte is read only once the one before it is known not to end the
# text: between two loads of the text, in the order they are laid out,
# there is a conditional jump on what was read.
pattern=${pattern%|}
unguarded=$(awk -v loads="movzbl +(0x[0-9a-f]+)?\\((${pattern//%/\\%})\\)," '
  $0 ~ loads { if (seen && !jumped) print prev; seen = 1; jumped = 0; prev = $0; next }
  /\tj[a-z]+ / && !/\tjmp / { jumped = 1 }' "$work/reader.s")
[[ -z $unguarded ]] || fail "a load follows the one before it with no test between: $unguarded"
echo "-- a conditional jump between every two loads"
