#!/usr/bin/env bash
# A private headless Wayland compositor (sway) for the tests and for trying
# Penwick under Wayland by hand, with a runtime folder of its own.
#
#   scripts/wayland-compositor.sh start DIR
#   scripts/wayland-compositor.sh stop DIR
#
# start: runs sway with no outputs but a headless one and no input devices,
# its runtime folder DIR/runtime (mode 0700) and its configuration DIR/config,
# and waits until clients can connect. Then it prints the lines to eval:
# WAYLAND_DISPLAY (the socket's whole path, so that a client keeps its own
# XDG_RUNTIME_DIR) and SWAYSOCK (its IPC socket). Sway refuses to run as root:
# started by root it runs as the user nobody, who then owns DIR/runtime, as
# the scenario runner runs the program.
# A virtual keyboard (wtype, idle) stays beside it, so that clients have a
# keyboard for the keys other virtual keyboards send.
# stop: ends that sway and the keyboard by their process ids and removes the
# runtime folder.
set -euo pipefail

usage() {
  echo "usage: $0 start DIR | stop DIR" >&2
  exit 2
}
(($# == 2)) || usage
action=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)
runtime=$dir/runtime
pidfile=$dir/sway.pid
keyboardfile=$dir/keyboard.pid

# running PID and stop_pids PID...: as the private displays stop theirs.
# shellcheck source=private-display.sh
source "$(dirname "$0")/private-display.sh"

# stop_pid FILE: ends the process whose id FILE holds.
stop_pid() {
  if [[ -f $1 ]]; then
    stop_pids "$(cat "$1")"
    rm -f "$1"
  fi
}

stop() {
  stop_pid "$keyboardfile"
  stop_pid "$pidfile"
  rm -rf "$runtime"
}

case $action in
  stop)
    stop
    exit 0
    ;;
  start) ;;
  *) usage ;;
esac
stop

as_user=()
if [[ $(id -u) -eq 0 ]]; then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chmod 755 "$dir"
fi
mkdir -m 700 "$runtime"
[[ ${#as_user[@]} -eq 0 ]] || chown nobody:nogroup "$runtime"

# One output, large enough for every window of Penwick; no bar, no
# wallpaper helper, no borders to count in a window's size.
cat >"$dir/config" <<'EOF'
output HEADLESS-1 resolution 1280x1024 position 0 0
default_border none
default_floating_border none
xwayland disable
EOF

env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$runtime" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  "${as_user[@]}" sway --config "$dir/config" >"$dir/sway.log" 2>&1 &
pid=$!
echo "$pid" >"$pidfile"

# Ready once its Wayland socket and its IPC socket are there.
for _ in $(seq 100); do
  socket=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-*' -print -quit 2>/dev/null)
  ipc=$(find "$runtime" -maxdepth 1 -type s -name 'sway-ipc.*' -print -quit 2>/dev/null)
  if [[ -n $socket && -n $ipc ]]; then
    # A keyboard that stays: a client is given the keyboard only while the
    # seat has one, and the tests' keys come from virtual keyboards (wtype)
    # that last a key press each.
    env -i PATH="$PATH" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" \
      "${as_user[@]}" wtype -s 86400000 >>"$dir/sway.log" 2>&1 &
    echo "$!" >"$keyboardfile"
    echo "WAYLAND_DISPLAY=$socket"
    echo "SWAYSOCK=$ipc"
    exit 0
  fi
  if ! kill -0 "$pid" 2>/dev/null; then break; fi
  sleep 0.1
done
echo "sway did not start:" >&2
cat "$dir/sway.log" >&2
stop
exit 1
