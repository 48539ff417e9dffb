#!/usr/bin/env bash
# Runs a program on a private X display that only a VNC viewer on this machine
# can reach: Xvfb without TCP, a small window manager, and x11vnc bound to the
# loopback address. The display number and the port are the first free ones
# of PENWICK_DISPLAYS (default 50-99) and PENWICK_VNC_PORTS (default
# 5900-5999). The program starts once the window manager is up, so that its
# first window gets the keyboard. Without a runtime folder of the session's,
# they get one of their own. Everything stops when the program ends, or when
# this script is stopped.
set -euo pipefail
program=("$@")
source "$(dirname "$0")/private-display.sh"

state=$(mktemp -d)
cleanup() {
  stop_tracked
  rm -rf "$state"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
use_runtime_folder "$state"

claim_display "$state" -screen 0 800x600x24 || exit 1
start_window_manager "$state" || exit 1
claim_vnc_port "$state" "$display" -localhost -nopw -forever -shared -quiet || exit 1

echo "Penwick is running on a private display. Point a VNC viewer on this machine at"
echo "    127.0.0.1::$vnc_port"
echo "(the double colon gives the port; for instance: xtigervncviewer 127.0.0.1::$vnc_port,"
echo "from the Debian package tigervnc-viewer)."
echo "It listens on the loopback address only. Close Penwick to stop it."
# In the background, so that a signal to this script stops it too; it keeps
# this script's standard input.
DISPLAY=$display "${program[@]}" <&0 &
pid=$!
track "$pid"
status=0
wait "$pid" || status=$?
untrack "$pid"
exit "$status"
