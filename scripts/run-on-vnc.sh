#!/usr/bin/env bash
# Runs a program on a private X display that only a VNC viewer on this machine
# can reach: Xvfb without TCP, a small window manager, and x11vnc bound to the
# loopback address. The program starts once the window manager is up, so that
# its first window gets the keyboard. Everything stops when the program ends.
set -euo pipefail
program=("$@")

display=""
for n in $(seq 50 99); do
  if [[ ! -e /tmp/.X11-unix/X$n && ! -e /tmp/.X$n-lock ]]; then display=":$n"; break; fi
done
[[ -n $display ]] || { echo "No free X display number" >&2; exit 1; }

port=""
for p in $(seq 5900 5999); do
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then port=$p; break; fi
done
[[ -n $port ]] || { echo "No free VNC port" >&2; exit 1; }

pids=()
state=$(mktemp -d)
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${pids[@]}" 2>/dev/null || true
  rm -rf "$state"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# Waits up to five seconds for a condition.
wait_for() {
  for _ in $(seq 50); do "$@" && return 0; sleep 0.1; done
  return 1
}
listening() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
wait_for test -e "/tmp/.X11-unix/X${display#:}" || { echo "The X display did not start" >&2; exit 1; }
# The window manager runs its start-up command once it manages the screen.
DISPLAY=$display openbox --startup "touch $state/wm-ready" >/dev/null 2>&1 &
pids+=($!)
x11vnc -display "$display" -localhost -rfbport "$port" -nopw -forever -shared -quiet \
  >/dev/null 2>&1 &
pids+=($!)
wait_for test -e "$state/wm-ready" || { echo "The window manager did not start" >&2; exit 1; }
wait_for listening || { echo "The VNC server did not start" >&2; exit 1; }

echo "Penwick is running on a private display. Point a VNC viewer on this machine at"
echo "    127.0.0.1::$port"
echo "(the double colon gives the port; for instance: xtigervncviewer 127.0.0.1::$port,"
echo "from the Debian package tigervnc-viewer)."
echo "It listens on the loopback address only. Close Penwick to stop it."
DISPLAY=$display "${program[@]}"
