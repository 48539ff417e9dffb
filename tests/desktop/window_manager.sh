#!/usr/bin/env bash
# The windows as a window manager shows them: a scenario runs on Xvfb with
# openbox as ./run starts it (scripts/private-display.sh) and hands each
# window over; what openbox was told and did is read with xprop and xwininfo,
# and the title bar off the screen. Each window handed over is mapped and
# wholly on the screen. A frame shows no maximise button (no
# window of Penwick has a maximise box) and openbox refuses to maximise; a box
# stands over the window that owns it; a caption is shown whole. Skipped (77)
# where Xvfb, openbox or x11-utils are not installed.
# Usage: window_manager.sh RUNNER TITLE-PROBE SCENARIO
set -uo pipefail
runner=$(realpath "$1") probe=$(realpath "$2") scenario=$(realpath "$3")
for tool in Xvfb openbox xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool"; exit 77; }
done
source "$(dirname "$0")/../../scripts/private-display.sh"
work=$(mktemp -d /tmp/penwick-wm-XXXXXX)
cleanup() {
  stop_tracked
  rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() {
  echo "FAILED: $*"
  status=1
}

use_runtime_folder "$work"
claim_display "$work" -screen 0 1024x768x24 || exit 1
start_window_manager "$work" || exit 1
export DISPLAY=$display
read -r screen_width screen_height < <(xwininfo -root | sed -n 's/.*\(Width\|Height\): *//p' | tr '\n' ' ')

# geometry ID: sets x y width height (of the window's inside, on the screen)
# and left right top bottom (the frame around it).
geometry() {
  local info extents
  info=$(xwininfo -id "$1")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  width=$(sed -n 's/.*Width: *//p' <<<"$info")
  height=$(sed -n 's/.*Height: *//p' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  read -r left right top bottom <<<"${extents:-0 0 0 0}"
}

# shown NAME ID: the window is mapped and viewable, and stands wholly on the
# screen: a check of its frame or its place says nothing of a window that
# does not show.
shown() {
  local info state
  info=$(xwininfo -id "$2")
  state=$(sed -n 's/.*Map State: *//p' <<<"$info")
  [[ $state == IsViewable ]] || {
    fail "$1: not on the screen (map state ${state:-unknown})"
    return 1
  }
  geometry "$2"
  ((x >= 0 && y >= 0 && x + width <= screen_width && y + height <= screen_height)) || {
    fail "$1: not wholly on the screen (${width}x$height at $x,$y)"
    return 1
  }
}

# titled NAME ID: a frame with a caption bar, no maximise button, and a
# window manager that will not maximise it.
titled() {
  local actions bar
  actions=$(xprop -id "$2" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions != *MAXIMIZE* ]] || fail "$1: openbox would maximise it: $actions"
  geometry "$2"
  ((top > 10)) || fail "$1: no caption bar (frame $left $right $top $bottom)"
  bar=$("$probe" $((x - left)) $((y - top)) $((width + left + right)) "$top" "$work/$1-bar.png")
  # Minimise and close (openbox shows both on every window it frames).
  [[ $bar == *"buttons 2"* ]] || fail "$1: the title bar shows other buttons: $bar"
  caption_bar=$bar
}

# over NAME ID [OWNER]: the window's middle stands over OWNER, by default the
# window it is transient for.
over() {
  local owner=${3:-} cx cy
  [[ -n $owner ]] || owner=$(xprop -id "$2" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*')
  [[ -n $owner ]] || { fail "$1: owned by no window"; return; }
  geometry "$2"
  cx=$((x + width / 2)) cy=$((y + height / 2))
  geometry "$owner"
  ((cx >= x && cx < x + width && cy >= y && cy < y + height)) ||
    fail "$1: its middle ($cx,$cy) is not over its owner ($x,$y ${width}x$height)"
}

check() {
  shown "$1" "$2" || return
  case $1 in
    about | menu-about)
      geometry "$2"
      ((left + right + top + bottom == 0)) || fail "$1: a frame around a box without a caption"
      [[ $1 == about ]] || over "$1" "$2"
      ;;
    unreadable | input | clear)
      titled "$1" "$2"
      over "$1" "$2"
      ;;
    cancelled)
      titled "$1" "$2"
      over "$1" "$2"
      # "RECONCILE" ends in an E; a caption cut short ends in the dots of "…".
      local end=${caption_bar##*caption-end-height }
      ((end >= 5)) || fail "cancelled: the caption is cut short: $caption_bar"
      ;;
    main)
      titled "$1" "$2"
      main_window=$2
      ;;
    help | chart)
      # A window of its own, not a box: it opens centred over the main
      # window (up or down as far as the screen lets it).
      titled "$1" "$2"
      over "$1" "$2" "$main_window"
      geometry "$2"
      local middle=$((x + width / 2))
      geometry "$main_window"
      ((middle - (x + width / 2) <= 8 && x + width / 2 - middle <= 8)) ||
        fail "$1: its middle ($middle) is not over the main window's ($((x + width / 2)))"
      ;;
    *) fail "handed an unknown window $1" ;;
  esac
}

mkdir -m 777 "$work/handoff" "$work/tmp"
chmod 1777 "$work/tmp"
chmod 755 "$work"
TMPDIR=$work/tmp PENWICK_SCENARIO_PLATFORM=xcb PENWICK_HANDOFF=$work/handoff \
  "$runner" --timeout 60 "$scenario" >"$work/result" 2>"$work/errors" &
pid=$!
track "$pid"
checked=()
main_window=
while running "$pid"; do
  for file in "$work"/handoff/*; do
    [[ -e $file ]] || continue
    name=${file##*/}
    # A moment for the window manager to frame and draw it.
    sleep 0.5
    check "$name" "$(cat "$file")"
    checked+=("$name")
    rm -f "$file"
  done
  sleep 0.1
done
wait "$pid" 2>/dev/null
untrack "$pid"
grep -q "^scenario passed" "$work/result" || fail "$(cat "$work/result" "$work/errors")"
[[ ${checked[*]} == "about menu-about unreadable main input clear cancelled help chart" ]] ||
  fail "checked only: ${checked[*]}"
((status == 0)) && echo "window manager: all checks passed (${checked[*]})"
exit $status
