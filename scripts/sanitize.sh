#!/usr/bin/env bash
# Builds the whole project with clang, AddressSanitizer and UBSan (no
# recovery: the first fault ends the test) in build-asan/, and runs every test,
# unit tests and scenarios, with the leak checker on. Only Qt's and
# fontconfig's own allocations are exempt (tests/sanitizer/lsan.supp). The
# desktop tests are left out: they check the installed files and the package,
# and run the program with a preloaded probe under programs that are not
# sanitized (timeout, the X display's libraries), which a sanitized probe
# cannot be loaded into. So are the tests of the scripts and of the folder
# table, which run no program of this build, and the scenarios' runs under
# Wayland and X11, which test the desktop's platform, not Penwick's memory
# (and whose libraries the leak checker does not exempt); the scenarios run
# offscreen.
#   scripts/sanitize.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-asan
jobs=${PENWICK_JOBS:-6}
start=$(date +%s)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPENWICK_SANITIZE=ON -DPENWICK_ASSERTIONS=ON \
  -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null
built=$(date +%s)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1
# The scenarios leave the root account, and the checkout may be readable by
# its owner only: the leak checker reads its suppressions from a copy that
# every account can read.
suppressions=$(mktemp /tmp/penwick-lsan-XXXXXX.supp)
trap 'rm -f "$suppressions"' EXIT
cp "$root/tests/sanitizer/lsan.supp" "$suppressions"
chmod 644 "$suppressions"
export LSAN_OPTIONS=suppressions=$suppressions:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
status=0
(cd "$build" && ctest --output-on-failure -j"$jobs" -E '^(desktop|scripts|layout|wayland)\.|\.(wayland|x11)$' "$@") ||
  status=$?
end=$(date +%s)
echo "sanitizer build: $((built - start)) s to build, $((end - built)) s to test"
exit $status
