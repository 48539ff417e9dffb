# shellcheck shell=bash
# Sourced by the scripts and tests that need a private X display or a VNC
# port. Both come from ranges the environment gives, so that runs sharing a
# machine never collide:
#
#   PENWICK_DISPLAYS   X display numbers, FIRST-LAST or N (default 50-99)
#   PENWICK_VNC_PORTS  TCP ports for the VNC server, FIRST-LAST or N (default 5900-5999)
#
# A number is claimed by starting the server on it, not by looking first:
# Xvfb binds the display's socket and x11vnc its port, and whichever loses a
# race for a number fails at once, so the next one is tried.
#
# Every process started here, and every one handed to `track`, is stopped by
# `stop_tracked` (call it from the EXIT trap), newest first.

displays_default=50-99
vnc_ports_default=5900-5999
tracked=()

# use_runtime_folder FOLDER: a session without a login (a container, a
# service) has no XDG_RUNTIME_DIR, and Qt says so on every start; the programs
# on the private display get FOLDER/runtime, of the user's own (mode 0700),
# which goes with FOLDER. A runtime folder the session has stays.
use_runtime_folder() {
  [[ -n ${XDG_RUNTIME_DIR:-} && -d $XDG_RUNTIME_DIR && -O $XDG_RUNTIME_DIR ]] && return 0
  mkdir -m 700 "$1/runtime"
  export XDG_RUNTIME_DIR=$1/runtime
}

# track PID: stop_tracked ends it. untrack PID: it has been waited for.
track() { tracked+=("$1"); }
untrack() {
  local pid kept=()
  for pid in "${tracked[@]}"; do [[ $pid == "$1" ]] || kept+=("$pid"); done
  tracked=("${kept[@]}")
}

# running PID: the process exists and has not ended (an ended child that is
# not yet reaped counts as ended).
running() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat%% *} != Z ]]
}

any_running() {
  local pid
  for pid in "$@"; do running "$pid" && return 0; done
  return 1
}

# stop_pids PID...: TERM, up to five seconds to end, then KILL; reaps them.
# Only a process still running is sent a signal.
stop_pids() {
  local pid _
  for pid in "$@"; do
    if running "$pid"; then kill "$pid" 2>/dev/null || true; fi
  done
  for _ in $(seq 50); do
    any_running "$@" || break
    sleep 0.1
  done
  for pid in "$@"; do
    if running "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
    wait "$pid" 2>/dev/null || true
  done
}

stop_tracked() {
  local reversed=() i
  for ((i = ${#tracked[@]} - 1; i >= 0; i--)); do reversed+=("${tracked[i]}"); done
  ((${#reversed[@]} == 0)) || stop_pids "${reversed[@]}"
  tracked=()
}

# await_line FILE PATTERN PID: waits up to ten seconds for a line of FILE that
# matches the extended regular expression. 1 when PID ended without writing
# one, 2 on the time-out.
await_line() {
  local _
  for _ in $(seq 200); do
    grep -qE "$2" "$1" 2>/dev/null && return 0
    if ! running "$3"; then
      grep -qE "$2" "$1" 2>/dev/null && return 0
      return 1
    fi
    sleep 0.05
  done
  return 2
}

# read_range NAME DEFAULT: range_first and range_last from the variable NAME.
read_range() {
  local value=${!1:-$2}
  if [[ $value =~ ^([0-9]+)(-([0-9]+))?$ ]]; then
    range_first=$((10#${BASH_REMATCH[1]}))
    range_last=$((10#${BASH_REMATCH[3]:-${BASH_REMATCH[1]}}))
    ((range_first <= range_last)) && return 0
  fi
  echo "$1 must be FIRST-LAST or one number, not \"$value\"" >&2
  return 1
}

# start_claiming WHAT FOLDER NAME PATTERN IN-USE COMMAND...: starts COMMAND,
# which says it is ready by a line matching PATTERN on its standard output or
# on descriptor 3 (kept in FOLDER/NAME.out; its errors in FOLDER/NAME.log),
# and waits until it is ready (0) or has ended: 1 when its errors match
# IN-USE (the number is taken), else 2, with its errors shown.
start_claiming() {
  local what=$1 out=$2/$3.out log=$2/$3.log pattern=$4 inUse=$5 pid status=0
  shift 5
  "$@" >"$out" 3>&1 2>"$log" &
  pid=$!
  track "$pid"
  await_line "$out" "$pattern" "$pid" || status=$?
  ((status == 0)) && return 0
  stop_pids "$pid"
  untrack "$pid"
  ((status == 1)) && grep -qE "$inUse" "$log" && return 1
  local within=""
  ((status == 2)) && within=" within ten seconds"
  echo "$what did not start$within:" >&2
  cat "$log" >&2
  return 2
}

# claim_display FOLDER [XVFB-ARGS...]: Xvfb without TCP on the first display
# number of PENWICK_DISPLAYS it can bind. Sets display (":N"); its notes go
# to FOLDER.
claim_display() {
  local folder=$1 n status
  shift
  read_range PENWICK_DISPLAYS "$displays_default" || return 1
  for ((n = range_first; n <= range_last; n++)); do
    # With -displayfd the server writes its number once clients can connect.
    status=0
    start_claiming "The X server" "$folder" xvfb '^[0-9]+$' 'already running|already active' \
      Xvfb ":$n" -displayfd 3 -nolisten tcp "$@" || status=$?
    if ((status == 0)); then
      # shellcheck disable=SC2034 # for the caller
      display=:$n
      return 0
    fi
    ((status == 1)) || return 1
  done
  echo "No free X display in ${PENWICK_DISPLAYS:-$displays_default} (PENWICK_DISPLAYS)" >&2
  return 1
}

# start_window_manager FOLDER: openbox on $display with the system's settings
# (kept in FOLDER), but a title bar of icon, caption, minimise and close
# only. Openbox takes the buttons of every title bar from its settings: what
# a window's hints forbid (a maximise for a window of fixed size) it refuses
# but still shows as a button that does nothing, and no window of Penwick
# has a maximise box. Returns once openbox manages the screen.
start_window_manager() {
  local folder=$1 settings=/etc/xdg/openbox/rc.xml _
  local config=()
  if [[ -r $settings ]]; then
    sed 's|<titleLayout>[A-Za-z]*</titleLayout>|<titleLayout>NLIC</titleLayout>|' \
      "$settings" >"$folder/openbox.xml"
    config=(--config-file "$folder/openbox.xml")
  fi
  # It runs its start-up command once it manages the screen.
  DISPLAY=$display openbox "${config[@]}" --startup "touch $folder/wm-ready" \
    >"$folder/openbox.log" 2>&1 &
  track $!
  for _ in $(seq 50); do
    [[ -e $folder/wm-ready ]] && return 0
    sleep 0.1
  done
  echo "The window manager did not start" >&2
  return 1
}

# claim_vnc_port FOLDER DISPLAY [X11VNC-ARGS...]: x11vnc for DISPLAY on the
# first port of PENWICK_VNC_PORTS it can bind. Sets vnc_port, as x11vnc
# reports it; its notes go to FOLDER.
claim_vnc_port() {
  local folder=$1 server=$2 port status
  shift 2
  read_range PENWICK_VNC_PORTS "$vnc_ports_default" || return 1
  for ((port = range_first; port <= range_last; port++)); do
    # x11vnc prints PORT=N once it listens.
    status=0
    start_claiming "The VNC server" "$folder" vnc '^PORT=[0-9]+$' \
      'could not obtain listening port' x11vnc -display "$server" -rfbport "$port" "$@" ||
      status=$?
    if ((status == 0)); then
      # shellcheck disable=SC2034 # for the caller
      vnc_port=$(sed -n 's/^PORT=//p' "$folder/vnc.out" | head -n 1)
      return 0
    fi
    ((status == 1)) || return 1
  done
  echo "No free VNC port in ${PENWICK_VNC_PORTS:-$vnc_ports_default} (PENWICK_VNC_PORTS)" >&2
  return 1
}
