#!/usr/bin/env bash
# The benchmarks of the register core, of the safety nets (undo, recovery
# copy, backup) and of scrolling (offscreen), each read
# against its floor from the same run: the median of five repetitions unless
# other arguments are given (they go to both). Start-up has its own:
# scripts/bench-startup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j6 --target penwick_bench penwick_safety_bench penwick_scroll_bench penwick_import_bench >/dev/null
(($# > 0)) || set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
"$build/bench/penwick_bench" "$@"
"$build/bench/penwick_safety_bench" "$@"
"$build/bench/penwick_import_bench" "$@"
"$build/bench/penwick_scroll_bench" "$@" 2>&1 |
  grep -v "does not support raise()"
