#!/usr/bin/env bash
# Runs the five fuzz targets in parallel, each for SECONDS (default 10), on its
# corpus in build-fuzz/corpus/, seeded from the test fixtures, a freshly saved
# register and the scenario files. Prints the executions per target; fails when
# a target finds an input that breaks its property (kept in build-fuzz/crashes/).
#   scripts/fuzz.sh [SECONDS [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=build-fuzz

cmake -S . -B "$build" -DPENWICK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j6 >/dev/null

registers=(tests/storage/fixtures/*.pwk tests/scenarios/fixtures/*.pwk tests/fuzz/seeds/register/*)
seed() {  # seed TARGET FILES...
  local dir="$build/corpus/$1"
  shift
  mkdir -p "$dir"
  cp -f "$@" "$dir/"
}
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$build/tests/fuzz/fuzz_seed_register" "$fresh/fresh.pwk"
seed fuzz_register_read "${registers[@]}" "$fresh/fresh.pwk"
seed fuzz_register_roundtrip "${registers[@]}" "$fresh/fresh.pwk"
seed fuzz_amounts tests/fuzz/seeds/amounts/* "${registers[@]}" "$fresh/fresh.pwk"
seed fuzz_scenario_script tests/scenarios/*.scn tests/fuzz/seeds/scenario/*
seed fuzz_statements tests/fuzz/seeds/statements/*

targets=(fuzz_register_read fuzz_register_roundtrip fuzz_amounts fuzz_scenario_script fuzz_statements)
(($# > 1)) && targets=("${@:2}")
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/crashes/$target" "$build/logs"
  "$build/tests/fuzz/$target" "$build/corpus/$target" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target/" >"$build/logs/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
  if ! wait "${pids[$i]}"; then status=1; fi
done
for target in "${targets[@]}"; do
  log="$build/logs/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  crashes=$(find "$build/crashes/$target" -type f | wc -l)
  printf '%-26s %12s executions  %s inputs kept  %s\n' "$target" "${runs:-?}" \
    "$(find "$build/corpus/$target" -type f | wc -l)" \
    "$([ "$crashes" = 0 ] && echo "nothing found" || echo "FOUND: see $build/crashes/$target")"
  if [ "$crashes" != 0 ]; then status=1; fi
done
exit $status
