#!/usr/bin/env bash
# The benchmarks of the register core and of scrolling (offscreen), each read
# against its floor from the same run; arguments go to both (for instance
# --benchmark_repetitions=5). Start-up has its own: scripts/bench-startup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j6 --target penwick_bench penwick_scroll_bench >/dev/null
"$build/bench/penwick_bench" "$@"
"$build/bench/penwick_scroll_bench" "$@" 2>&1 |
  grep -v "does not support raise()"
