#!/usr/bin/env bash
# Start-up of Penwick beside a bare Qt window with three menus, both built in
# this tree with the same flags, and the time from Enter in Penwick's About
# box to its main window: builds them, starts a private X server (no
# window manager, no TCP) on a display of PENWICK_DISPLAYS, runs the probe
# and stops the server again.
#   scripts/bench-startup.sh [--rounds N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j6 --target penwick penwick-bare-window penwick-startup-probe >/dev/null

source scripts/private-display.sh
work=$(mktemp -d /tmp/penwick-bench-startup-XXXXXX)
cleanup() {
  stop_tracked
  rm -rf "$work"
}
trap cleanup EXIT
use_runtime_folder "$work"

claim_display "$work" -screen 0 1024x768x24 || exit 1
DISPLAY=$display "$build/bench/penwick-startup-probe" --then-enter "$@" \
  penwick="$build/src/app/penwick" bare-qt="$build/bench/penwick-bare-window"
