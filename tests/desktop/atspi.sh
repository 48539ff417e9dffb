#!/usr/bin/env bash
# The register table as a screen reader gets it: over AT-SPI, from penwick
# running on a private X display with a private session bus and accessibility
# bus, found in the application's accessible tree and read through the AT-SPI
# Table interface; the table taking the focus and, on each scroll, moving it
# to the row now at the top, and following the row cursor as a click or a key moves it;
# then a list dialog's lines and a line's action,
# and the dialogs named by their headings; Import's review read and changed.
# Skipped (77) where Xvfb or the
# AT-SPI bus is not installed.
# Usage: atspi.sh PENWICK PROBE FIXTURES FOCUS-LISTENER
set -euo pipefail
penwick=$(realpath "$1") PROBE=$(realpath "$2") fixtures=$(realpath "$3") listener=$(realpath "$4")
source "$(dirname "$0")/common.sh"

launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-daemon gdbus "$launcher"; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool"; exit 77; }
done

source "$(dirname "$0")/../../scripts/private-display.sh"
cleanup() {
  stop_tracked
  rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
claim_display "$work" -screen 0 1024x768x24 || fail "no X display"
# Not forked off, so that it stays this script's child and is stopped with it.
dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/dbus.log" &
track $!
await_line "$work/bus" . $! || fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
# On the display, so that the registry it starts can make mouse events there.
DISPLAY=$display "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
track $!

# Asked for before the launcher owns its name, the session bus would start a
# second launcher of its own, which this script does not know.
for _ in $(seq 50); do
  gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
    -m org.freedesktop.DBus.NameHasOwner org.a11y.Bus | grep -q true && break
  sleep 0.1
done
a11y=
for _ in $(seq 50); do
  a11y=$(gdbus call --session -d org.a11y.Bus -o /org/a11y/bus -m org.a11y.Bus.GetAddress 2>/dev/null |
    sed -n "s/^('\(.*\)',)$/\1/p") && [[ -n $a11y ]] && break
  sleep 0.1
done
[[ -n $a11y ]] || fail "no accessibility bus"

cp "$fixtures/twelve.pwk" "$work/twelve.pwk"
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
  DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 PENWICK_PROBE_HOLD=60 \
  LD_PRELOAD=$PROBE "$penwick" "$work/twelve.pwk" >"$work/app.out" 2>"$work/app.err" &
track $!
for _ in $(seq 200); do
  grep -q '^line 1' "$work/app.out" && break
  sleep 0.1
done
grep -q '^line 1' "$work/app.out" || { cat "$work/app.out" "$work/app.err" >&2; fail "penwick did not start"; }

# The application is the one child of the registry's root.
app=$(gdbus call --address "$a11y" -d org.a11y.atspi.Registry -o /org/a11y/atspi/accessible/root \
  -m org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | head -1 | tr -d "'")
[[ -n $app ]] || fail "penwick is not on the accessibility bus"
call() { gdbus call --address "$a11y" -d "$app" -o "$1" -m "$2" "${@:3}"; }
children() {
  call "$1" org.a11y.atspi.Accessible.GetChildren | { grep -o "'/org/a11y/atspi/[^']*'" || true; } |
    tr -d "'"
}
get() { gdbus call --address "$a11y" -d "$app" -o "$1" -m org.freedesktop.DBus.Properties.Get "$2" "$3"; }

# Down from the application: its windows, their children, until the table
# (the menus left aside).
table=
queue=($(children /org/a11y/atspi/accessible/root))
for ((i = 0; i < ${#queue[@]} && i < 200; i++)); do
  role=$(call "${queue[i]}" org.a11y.atspi.Accessible.GetRoleName)
  if [[ $role == "('table',)" ]]; then
    table=${queue[i]}
    break
  fi
  [[ $role == "('menu bar',)" ]] || queue+=($(children "${queue[i]}"))
done
[[ -n $table ]] || fail "no table in penwick's accessible tree"

expect_same "table name" "(<'Register'>,)" "$(get "$table" org.a11y.atspi.Accessible Name)"
expect_same "rows" "(<6>,)" "$(get "$table" org.a11y.atspi.Table NRows)"
expect_same "columns" "(<7>,)" "$(get "$table" org.a11y.atspi.Table NColumns)"
expect_same "mark column" "('Cleared',)" "$(call "$table" org.a11y.atspi.Table.GetColumnDescription 4)"
cell_at() { call "$table" org.a11y.atspi.Table.GetAccessibleAt "$1" "$2" | grep -o "'/org/a11y/atspi/[^']*'" | tr -d "'"; }
read_line() {
  local line=$1 column out=()
  for column in 0 1 2 3 4 5 6; do
    out+=("$(get "$(cell_at "$line" "$column")" org.a11y.atspi.Accessible Name |
      sed -n "s/^(<'\(.*\)'>,)$/\1/p")")
  done
  local IFS='|'
  echo "${out[*]}"
}
expect_same "line 1" "XXX|01/02/91|Opening Ballance|1000.00|X||1000.00" "$(read_line 0)"
expect_same "line 6" "106|01/06/91|Payee 6|||10.00|950.00" "$(read_line 5)"

# A list's lines over the bus: Edit Check's list holds the checks as lines,
# and a line's first action ("Press") opens the entry dialog on its check.
# find ROOT ROLE [NAME]: the first object below ROOT of that role (and name).
find_below() {
  local queue=("$1") i
  for ((i = 0; i < ${#queue[@]} && i < 500; i++)); do
    if [[ $(call "${queue[i]}" org.a11y.atspi.Accessible.GetRoleName) == "('$2',)" ]] &&
      [[ -z ${3:-} || $(get "${queue[i]}" org.a11y.atspi.Accessible Name) == "(<'$3'>,)" ]]; then
      echo "${queue[i]}"
      return 0
    fi
    queue+=($(children "${queue[i]}"))
  done
  return 1
}
# The wait for any of these: the application answers once the action is taken.
await_below() {
  local found _
  for _ in $(seq 50); do
    found=$(find_below "$@") && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}
name_of() { get "$1" org.a11y.atspi.Accessible Name | sed -n "s/^(<'\(.*\)'>,)$/\1/p"; }
# has_state OBJECT N: AT-SPI state N (11 focusable, 12 focused) is set.
has_state() {
  local words
  words=($(call "$1" org.a11y.atspi.Accessible.GetState | sed 's/uint32//g' | grep -o '[0-9][0-9]*'))
  (((words[$2 / 32] >> ($2 % 32)) & 1))
}

# A screen reader's stand-in listens for the focus from here on.
"$listener" "$a11y" >"$work/focus.log" 2>&1 &
track $!
await_line "$work/focus.log" '^listening' $! || fail "no focus listener: $(cat "$work/focus.log")"
# last_focus: the object that took the focus last, as the listener was told.
last_focus() { sed -n 's/^focus //p' "$work/focus.log" | tail -n 1; }
# await_focus OTHER-THAN: waits for the focus to go to an object other than OTHER-THAN.
await_focus() {
  local now _
  for _ in $(seq 50); do
    now=$(last_focus)
    [[ -n $now && $now != "$1" ]] && break
    sleep 0.1
  done
  echo "$now"
}

# The table takes the keyboard focus, also at a screen reader's request, and
# the first cell of its top row then has it.
has_state "$table" 11 || fail "the table cannot take the focus"
expect_same "grab focus" "(true,)" "$(call "$table" org.a11y.atspi.Component.GrabFocus)"
for _ in $(seq 50); do has_state "$(cell_at 0 0)" 12 && break; sleep 0.1; done
has_state "$(cell_at 0 0)" 12 || fail "the first cell of the top row is not focused"

# Each scroll moves the focus to the row now at the top, a new object, which
# a screen reader then reads. The scroll bar is moved as a screen reader
# moves it. Until the application has heard of the listener it tells
# nothing: the focus the table took may have gone untold, and the first
# scrolls go on until something is.
bar=$(find_below /org/a11y/atspi/accessible/root "scroll bar") || fail "no scroll bar"
scroll_to() {
  gdbus call --address "$a11y" -d "$app" -o "$bar" -m org.freedesktop.DBus.Properties.Set \
    org.a11y.atspi.Value CurrentValue "<$1.0>" >/dev/null
}
top=1
while [[ -z $(last_focus) ]] && ((top < 6)); do
  top=$((top + 1))
  scroll_to "$top"
  sleep 0.3
done
before=
for step in first second third; do
  if [[ $step != first ]]; then
    top=$((top + 3))
    scroll_to "$top"
  fi
  now=$(await_focus "$before")
  [[ -n $now && $now != "$before" ]] || fail "the focus did not move on the scroll to $top"
  expect_same "focus after the $step scroll" "$(cell_at 0 0)" "$now"
  # The fixture's row N is check 100 + N, its first row the opening one.
  number=XXX
  ((top == 1)) || number=$(printf '1%02d' "$top")
  expect_same "the row read after the $step scroll" "$number" "$(name_of "$now")"
  before=$now
done
# The row cursor: a click on a line makes its row current, and Down then
# moves it to the next row; the screen reader is told each current row. The
# mouse and the key are worked as a screen reader works them, through the
# registry's device controller.
mouse() {
  gdbus call --address "$a11y" -d org.a11y.atspi.Registry \
    -o /org/a11y/atspi/registry/deviceeventcontroller \
    -m org.a11y.atspi.DeviceEventController.GenerateMouseEvent "$1" "$2" "$3" >/dev/null
}
for line in 2 4; do
  extents=($(call "$(cell_at "$line" 2)" org.a11y.atspi.Component.GetExtents 0 | grep -o '[0-9-][0-9]*'))
  mouse $((extents[0] + 5)) $((extents[1] + 5)) abs
  mouse $((extents[0] + 5)) $((extents[1] + 5)) b1c
  now=$(await_focus "$before")
  [[ -n $now && $now != "$before" ]] || fail "the focus did not follow the row cursor to line $line"
  expect_same "the current row's cell" "$(cell_at "$line" 0)" "$now"
  expect_same "the current row read" "$(printf '1%02d' $((top + line)))" "$(name_of "$now")"
  before=$now
done
# Down, made as a screen reader makes keys, moves it to the next row.
gdbus call --address "$a11y" -d org.a11y.atspi.Registry \
  -o /org/a11y/atspi/registry/deviceeventcontroller \
  -m org.a11y.atspi.DeviceEventController.GenerateKeyboardEvent 65364 "" 3 >/dev/null
now=$(await_focus "$before")
[[ -n $now && $now != "$before" ]] || fail "the focus did not follow the row cursor on Down"
expect_same "the current row's cell after Down" "$(cell_at 5 0)" "$now"
expect_same "the current row read after Down" "$(printf '1%02d' $((top + 5)))" "$(name_of "$now")"

item=$(find_below /org/a11y/atspi/accessible/root "menu item" "Edit Check...") ||
  fail "no menu item Edit Check..."
# The menu's action runs the modal dialog before it answers: not waited for.
gdbus call --address "$a11y" -d "$app" -o "$item" -m org.a11y.atspi.Action.DoAction 0 \
  --timeout 2 >/dev/null 2>&1 &
track $!
# Each dialog is named by its heading.
await_below /org/a11y/atspi/accessible/root dialog "Double click on check Info. to Edit." \
  >/dev/null || fail "no dialog named by Edit Check's heading"
list=$(await_below /org/a11y/atspi/accessible/root list) || fail "no list in Edit Check"
lines=()
for line in $(children "$list"); do
  lines+=("$(get "$line" org.a11y.atspi.Accessible Name | sed -n "s/^(<'\(.*\)'>,)$/\1/p")")
done
expect_same "the list's lines" "102  \$10.00|103  \$10.00|104  \$10.00" \
  "$(IFS='|'; echo "${lines[*]:0:3}")"
second=$(children "$list" | sed -n 2p)
expect_same "the line's role" "('list item',)" "$(call "$second" org.a11y.atspi.Accessible.GetRoleName)"
expect_same "the line's first action" "('Press',)" "$(call "$second" org.a11y.atspi.Action.GetName 0)"
expect_same "the action is taken" "(true,)" "$(call "$second" org.a11y.atspi.Action.DoAction 0)"
await_below /org/a11y/atspi/accessible/root label "Enter CHECK Data" >/dev/null ||
  fail "the line's action opened no entry dialog"
number=$(await_below /org/a11y/atspi/accessible/root text "NUM") || fail "no NUM field"
expect_same "the entry dialog's check" "('103',)" \
  "$(call "$number" org.a11y.atspi.Text.GetText 0 100)"
entry=$(find_below /org/a11y/atspi/accessible/root dialog "Enter CHECK Data") ||
  fail "the entry dialog is not named by its heading"
find_below "$entry" text Amount >/dev/null || fail "the amount field is not named Amount"

# Import's review over the bus: each statement line read with its action, a
# line's action changing it, Cancel leaving the register as it was. A
# button's action runs what it opens before it answers: not waited for.
press() {
  gdbus call --address "$a11y" -d "$app" -o "$1" -m org.a11y.atspi.Action.DoAction 0 \
    --timeout 2 >/dev/null 2>&1 &
  track $!
}
gone() {
  for _ in $(seq 50); do
    find_below /org/a11y/atspi/accessible/root dialog "$1" >/dev/null || return 0
    sleep 0.1
  done
  fail "the dialog $1 stayed"
}
press "$(find_below "$entry" "push button" Cancel)" || fail "no Cancel in the entry dialog"
gone "Enter CHECK Data"
edit=$(find_below /org/a11y/atspi/accessible/root dialog "Double click on check Info. to Edit.")
press "$(find_below "$edit" "push button" Finished)"
gone "Double click on check Info. to Edit."
cp "$fixtures/statement.ofx" "$work/statement.ofx"
shown=$(read_line 0)
press "$(find_below /org/a11y/atspi/accessible/root "menu item" "Import...")"
name=$(await_below /org/a11y/atspi/accessible/root text "File name:") || fail "no file name field"
call "$name" org.a11y.atspi.EditableText.SetTextContents "$work/statement.ofx" >/dev/null
press "$(find_below /org/a11y/atspi/accessible/root "push button" "Open")"
lines=$(await_below /org/a11y/atspi/accessible/root list "Statement lines") || fail "no review"
review_lines() {
  local line out=()
  for line in $(children "$lines"); do out+=("$(name_of "$line")"); done
  local IFS='|'
  echo "${out[*]:0:3}"
}
expect_same "the review's lines" \
  "2024-03-12  103  Hardware  -45.00  Add|2024-03-06  101  GROCER 101  -12.50  Add|2024-03-09  POWER CO AUTOPAY  -80.00  Add" \
  "$(review_lines)"
first=$(children "$lines" | sed -n 1p)
expect_same "a line's action is taken" "(true,)" "$(call "$first" org.a11y.atspi.Action.DoAction 0)"
for _ in $(seq 50); do [[ $(name_of "$first") == *Skip ]] && break; sleep 0.1; done
expect_same "the line read after its action" "2024-03-12  103  Hardware  -45.00  Skip" \
  "$(name_of "$first")"
cancel=$(find_below /org/a11y/atspi/accessible/root "push button" "Cancel") || fail "no Cancel"
press "$cancel"
for _ in $(seq 50); do find_below /org/a11y/atspi/accessible/root list "Statement lines" >/dev/null || break; sleep 0.1; done
find_below /org/a11y/atspi/accessible/root list "Statement lines" >/dev/null && fail "the review stayed"
expect_same "the register after Cancel" "$shown" "$(read_line 0)"
echo "at-spi: all checks passed"
