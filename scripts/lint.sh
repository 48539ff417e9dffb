#!/usr/bin/env bash
# The tools that hold the line on the C++ sources: every file formatted as
# .clang-format says, and clean under .clang-tidy (its checks fail the run).
#   scripts/lint.sh [BUILD]   BUILD: a configured build folder with
#                             compile_commands.json (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
echo "lint: formatting of ${#sources[@]} files"
clang-format --dry-run --Werror "${sources[@]}"

[[ -f $build/compile_commands.json ]] || {
  echo "lint: $build/compile_commands.json is missing; configure with" \
    "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
  exit 1
}
echo "lint: clang-tidy over src/, tests/ and bench/"
# The dropped-result probe drops results on purpose; its own test builds it.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Not the snippet that drops results on purpose (core.dropped_result_does_not_build).
if ! run-clang-tidy-14 -p "$build" -j "$(nproc)" -quiet \
  "$PWD/(src|tests|bench)/(?!core/dropped_result/)" >"$log" 2>&1; then
  grep -E '(warning|error):' "$log" | sort -u >&2 || cat "$log" >&2
  exit 1
fi
echo "lint: clean"
