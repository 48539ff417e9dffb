#!/usr/bin/env bash
# scripts/run-on-vnc.sh starts the program only once the window manager and
# the VNC server are up, with a runtime folder of the user's own, tells the
# address in the form viewers read as a port with a viewer package to
# install, and stops everything it started when the program ends, when it is stopped, and when it cannot start. Two runs started
# at the same moment come up on different displays and ports; a run whose
# range of displays or ports is taken says so.
# Usage: run_on_vnc_test.sh SOURCE-FOLDER
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
sessions=()
cleanup() {
  # Whatever a faulty run left behind: each run has a session of its own.
  local sid pid
  for sid in "${sessions[@]}"; do
    for pid in $(pgrep -s "$sid"); do kill "$pid" 2>/dev/null; done
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The program: what it finds the moment it starts. "hold" then waits for the
# file $work/release, "sleep" sleeps until it is stopped.
cat >"$work/probe.sh" <<'PROBE'
#!/usr/bin/env bash
out=$1 mode=$2
echo "$DISPLAY" >"$out.display"
# Qt would say "XDG_RUNTIME_DIR not set" without one; it must be the user's own.
if [[ -d ${XDG_RUNTIME_DIR:-} && -O $XDG_RUNTIME_DIR && $(stat -c %a "$XDG_RUNTIME_DIR") == 700 ]]; then
  echo "runtime folder" >>"$out.probe"
fi
if xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; then
  echo "window manager up" >>"$out.probe"
else
  echo "no window manager" >>"$out.probe"
fi
port=$(grep -o '127\.0\.0\.1::[0-9]*' "$out" | head -n 1 | sed 's/.*:://')
if [[ -n $port ]] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  echo "vnc listening on $port" >>"$out.probe"
fi
touch "$out.up"
case $mode in
  hold) for _ in $(seq 300); do [[ -e ${out%/*}/release ]] && break; sleep 0.1; done ;;
  sleep) exec sleep 300 ;;
esac
PROBE
chmod +x "$work/probe.sh"

status=0
fail() { echo "FAIL: $*"; status=1; }
declare -A pids

# start NAME MODE [VARIABLE=VALUE...]: run-on-vnc.sh with the probe, in the
# background in a session of its own, with a temporary folder of its own.
start() {
  local name=$1 mode=$2 out=$work/$1
  shift 2
  mkdir "$out.tmp"
  env -u XDG_RUNTIME_DIR TMPDIR="$out.tmp" "$@" setsid -w bash -c 'echo $$ >"$0.sid"; exec "${@}"' "$out" \
    "$source_dir/scripts/run-on-vnc.sh" "$work/probe.sh" "$out" "$mode" >"$out" 2>&1 &
  pids[$name]=$!
  for _ in $(seq 50); do [[ -s $out.sid ]] && break; sleep 0.1; done
  sessions+=("$(cat "$out.sid")")
}

# until_up NAME...: waits up to 20 seconds for each program to have started.
until_up() {
  local name
  for name in "$@"; do
    for _ in $(seq 200); do [[ -e $work/$name.up ]] && break; sleep 0.1; done
    [[ -e $work/$name.up ]] || fail "$name: the program did not start: $(cat "$work/$name")"
  done
}

# finish NAME WANTED-STATUS: waits for the run; it ended with that status and
# left no process and no temporary file behind.
finish() {
  local name=$1 out=$work/$1 code=0 left
  wait "${pids[$name]}" || code=$?
  [[ $code -eq $2 ]] || fail "$name ended with $code, not $2: $(cat "$out")"
  left=$(pgrep -s "$(cat "$out.sid")" -a)
  [[ -z $left ]] || fail "$name left processes running: $left"
  [[ -z $(ls -A "$out.tmp") ]] || fail "$name left $(ls -A "$out.tmp") in its temporary folder"
}

# came_up NAME: what the program found. (That its X server is gone again is
# in `finish`: another run may take the display number at once.)
came_up() {
  local name=$1 out=$work/$1 probe
  probe=$(cat "$out.probe" 2>/dev/null)
  [[ $probe == *"window manager up"* ]] || fail "$name: the program started before the window manager: $probe"
  [[ $probe == *"vnc listening"* ]] || fail "$name: no VNC server at the address told: $(cat "$out")"
  [[ $probe == *"runtime folder"* ]] || fail "$name: no runtime folder of the user's own: $probe"
  grep -q 'tigervnc-viewer' "$out" || fail "$name: no viewer package named"
  if grep -qE '127\.0\.0\.1:[0-9]' "$out"; then fail "$name: an address a viewer reads as a display"; fi
  [[ -s $out.display ]] || fail "$name: the program had no display"
}

# ended PID: the process is gone or only waits to be reaped.
ended() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [[ ${stat%% *} == Z ]]
}

port_of() { sed -n 's/^vnc listening on //p' "$work/$1.probe"; }

for run in 1 2 3; do
  start "run$run" quick
  finish "run$run" 0
  came_up "run$run"
done

# Two at the same moment, both holding their display and port.
start first hold
start second hold
until_up first second
[[ $(cat "$work/first.display") != $(cat "$work/second.display") ]] ||
  fail "two runs on one display: $(cat "$work/first.display")"
[[ $(port_of first) != $(port_of second) ]] || fail "two runs on one port: $(port_of first)"

# While they hold them: a range of only the first run's display, or of only its port.
taken=$(cat "$work/first.display")
start no-display quick PENWICK_DISPLAYS="${taken#:}"
start no-port quick PENWICK_VNC_PORTS="$(port_of first)"
finish no-display 1
finish no-port 1
grep -q "No free X display in ${taken#:} (PENWICK_DISPLAYS)" "$work/no-display" ||
  fail "no-display: $(cat "$work/no-display")"
grep -q "No free VNC port in $(port_of first) (PENWICK_VNC_PORTS)" "$work/no-port" ||
  fail "no-port: $(cat "$work/no-port")"
[[ ! -e $work/no-display.up && ! -e $work/no-port.up ]] || fail "a program started without its display or port"

touch "$work/release"
finish first 0
finish second 0
came_up first
came_up second

# Stopped while the program runs: the program goes with everything else.
start stopped sleep
until_up stopped
kill -TERM "$(cat "$work/stopped.sid")"
for _ in $(seq 100); do
  ended "${pids[stopped]}" && break
  sleep 0.1
done
ended "${pids[stopped]}" || fail "stopped: still running 10 seconds after TERM"
finish stopped 130
came_up stopped

[[ $status -eq 0 ]] && echo "ok: $(head -n 2 "$work/run1" | tail -n 1), $(cat "$work/first.display") and $(cat "$work/second.display") at once"
exit $status
