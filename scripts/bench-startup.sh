#!/usr/bin/env bash
# Start-up of Penwick beside a bare Qt window with three menus, both built in
# this tree with the same flags: builds them, starts a private X server (no
# window manager, no TCP), runs the probe and stops the server again.
#   scripts/bench-startup.sh [--rounds N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j6 --target penwick penwick-bare-window penwick-startup-probe >/dev/null

work=$(mktemp -d /tmp/penwick-bench-startup-XXXXXX)
xvfb=""
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server writes its display number once it is ready for clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }

DISPLAY=":$(head -n1 "$work/display")" "$build/bench/penwick-startup-probe" "$@" \
  penwick="$build/src/app/penwick" bare-qt="$build/bench/penwick-bare-window"
