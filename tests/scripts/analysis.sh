#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The zintu authors
# SPDX-License-Identifier: MIT
# Static analysis of the library's sources and its public header: clang-tidy
# with the checks of .clang-tidy, cppcheck with every check, and gcc's
# -fanalyzer. Any finding fails; a false positive is suppressed at its line,
# with the reason beside it.
#
#   tests/scripts/analysis.sh WORKDIR
#
# The analysers can be changed through CLANG_TIDY (clang-tidy-14), CPPCHECK
# (cppcheck, 2.10) and GCC (gcc-12; g++ is found beside it).
set -euo pipefail
# shellcheck source=tests/scripts/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

[[ $# -eq 1 ]] || fail "usage: analysis.sh WORKDIR"
work=$(scratch "$1")
clang_tidy=${CLANG_TIDY:-clang-tidy-14}
cppcheck=${CPPCHECK:-cppcheck}
gcc=${GCC:-gcc-12}
gxx=${gcc/gcc/g++}
for tool in "$clang_tidy" "$cppcheck" "$gcc" "$gxx"; do
  command -v "$tool" >/dev/null || fail "$tool not found (Debian: clang-tidy-14, cppcheck, g++-12)"
done

# The sources analysed: the library's, and the header checks, through which
# the public header is read as C (99, 11, 17) and C++ (11, 17, 20) on its own.
analysed='/(src/[^/]*\.cpp|tests/headers/header_check\.(c|cpp))$'

echo "-- compile_commands.json"
cmake -S "$source_dir" -B "$work/tree" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
  -DZINTU_BUILD_EXAMPLES=OFF >"$work/configure.log" 2>&1 ||
  fail "configure failed (log: $work/configure.log)"
mkdir -p "$work/analysed"
python3 - "$work/tree/compile_commands.json" "$work/analysed/compile_commands.json" "$analysed" <<'EOF'
import json, re, sys
entries = [e for e in json.load(open(sys.argv[1])) if re.search(sys.argv[3], e["file"])]
json.dump(entries, open(sys.argv[2], "w"), indent=1)
EOF
mapfile -t files < <(python3 -c '
import json, sys
print("\n".join(sorted({e["file"] for e in json.load(open(sys.argv[1]))})))' \
  "$work/analysed/compile_commands.json")
((${#files[@]} >= 4)) || fail "expected the library and header-check sources, got: ${files[*]}"
echo "   ${#files[@]} sources: ${files[*]#"$source_dir"/}"

echo "-- clang-tidy ($("$clang_tidy" --version | sed -n 's/.*LLVM version //p'))"
# .clang-tidy in the source tree holds the checks and makes each an error.
status=0
for file in "${files[@]}"; do
  "$clang_tidy" --quiet -p "$work/analysed" "$file" >>"$work/clang-tidy.log" 2>&1 || status=$?
done
if ((status != 0)) || grep -qE '(warning|error):' "$work/clang-tidy.log"; then
  grep -E -A3 '(warning|error):' "$work/clang-tidy.log" >&2 || tail -n 20 "$work/clang-tidy.log" >&2
  fail "clang-tidy found something (log: $work/clang-tidy.log)"
fi

echo "-- cppcheck ($("$cppcheck" --version))"
# Run without the system headers, as cppcheck advises; its notice that it
# did not read them is no finding. Stale inline suppressions are reported
# (unmatchedSuppression), so every one must still be needed.
mkdir -p "$work/cppcheck"
if ! "$cppcheck" --project="$work/analysed/compile_commands.json" --cppcheck-build-dir="$work/cppcheck" \
  --enable=all --inconclusive --inline-suppr --library=posix --suppress=missingIncludeSystem \
  --error-exitcode=1 --quiet --template='{file}:{line}: {severity}: {message} [{id}]' \
  >"$work/cppcheck.log" 2>&1 || [[ -s $work/cppcheck.log ]]; then
  cat "$work/cppcheck.log" >&2
  fail "cppcheck found something (log: $work/cppcheck.log)"
fi

echo "-- gcc -fanalyzer ($("$gcc" -dumpfullversion))"
cmake -S "$source_dir" -B "$work/fanalyzer" -DCMAKE_C_COMPILER="$gcc" -DCMAKE_CXX_COMPILER="$gxx" \
  -DCMAKE_C_FLAGS=-fanalyzer -DCMAKE_CXX_FLAGS=-fanalyzer -DZINTU_WARNINGS_AS_ERRORS=ON \
  -DZINTU_BUILD_EXAMPLES=OFF >"$work/fanalyzer.log" 2>&1 ||
  fail "configure failed (log: $work/fanalyzer.log)"
# The library and the header checks build with -Werror, so a finding stops
# the build; the log is searched too, in case one came only as a note.
if ! cmake --build "$work/fanalyzer" -j "$jobs" --target zintu zintu_header_check_c99 \
  zintu_header_check_c11 zintu_header_check_c17 zintu_header_check_cxx11 zintu_header_check_cxx17 \
  zintu_header_check_cxx20 >>"$work/fanalyzer.log" 2>&1 ||
  grep -q -- '-Wanalyzer' "$work/fanalyzer.log"; then
  grep -E -A8 'warning|error' "$work/fanalyzer.log" >&2 || tail -n 30 "$work/fanalyzer.log" >&2
  fail "gcc -fanalyzer found something (log: $work/fanalyzer.log)"
fi

echo "-- analysis: clang-tidy, cppcheck and gcc -fanalyzer found nothing"
