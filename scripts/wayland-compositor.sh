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
# stop: ends that sway by its process id and removes its runtime folder.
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

stop() {
  if [[ -f $pidfile ]]; then
    local pid
    pid=$(cat "$pidfile")
    if kill -0 "$pid" 2>/dev/null; then
      kill "$pid" 2>/dev/null || true
      for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
      done
      kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null || true
    fi
    rm -f "$pidfile"
  fi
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
focus_on_window_activation focus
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
