#!/usr/bin/env bash
# Applies the naming rule of CONTRIBUTING.md (.clang-tidy's
# readability-identifier-naming) to every C++ file of the tree, then formats
# them. The fixes are collected from every translation unit of the build
# (BUILD, with compile_commands.json) and of the fuzz targets (configured in a
# folder of their own, never built) against the tree as it stands, and applied
# together once, so a name declared in a header and used everywhere changes
# everywhere at once. Run it again after a merge: a tree that follows the rule
# is left as it is.
#   scripts/apply-naming.sh [BUILD]   (default build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${PENWICK_JOBS:-6}
[[ -f $build/compile_commands.json ]] || {
  echo "apply-naming: $build/compile_commands.json is missing; configure with" \
    "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON and build once (the generated files)" >&2
  exit 1
}
fuzz=$(mktemp -d)
fixes=$(mktemp -d)
trap 'rm -rf "$fuzz" "$fixes"' EXIT
cmake -S . -B "$fuzz" -DPENWICK_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

checks='-*,readability-identifier-naming'
# clang-tidy fails on what it finds; what it finds is what is fixed here.
run-clang-tidy-14 -p "$build" -j "$jobs" -quiet -checks="$checks" \
  -export-fixes "$fixes/build.yaml" "$PWD/(src|tests|bench)/" >/dev/null 2>&1 || true
run-clang-tidy-14 -p "$fuzz" -j "$jobs" -quiet -checks="$checks" \
  -export-fixes "$fixes/fuzz.yaml" "$PWD/tests/fuzz/" >/dev/null 2>&1 || true
clang-apply-replacements-14 "$fixes"
git ls-files '*.cpp' '*.h' | xargs clang-format -i
echo "apply-naming: $(git diff --stat | tail -1)"
