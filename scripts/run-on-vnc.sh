#!/usr/bin/env bash
# Runs a program on a private X display that only a VNC viewer on this machine
# can reach: Xvfb without TCP, a small window manager, and x11vnc bound to the
# loopback address. Everything stops when the program ends.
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
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
DISPLAY=$display openbox >/dev/null 2>&1 &
pids+=($!)
x11vnc -display "$display" -localhost -rfbport "$port" -nopw -forever -shared -quiet \
  >/dev/null 2>&1 &
pids+=($!)

echo "Penwick is running on a private display. Point a VNC viewer on this machine at"
echo "    127.0.0.1:$port   (for instance: vncviewer 127.0.0.1::$port)"
echo "It listens on the loopback address only. Close Penwick to stop it."
DISPLAY=$display "${program[@]}"
