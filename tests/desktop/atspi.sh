#!/usr/bin/env bash
# The register table as a screen reader gets it: over AT-SPI, from penwick
# running on a private X display with a private session bus and accessibility
# bus, found in the application's accessible tree and read through the AT-SPI
# Table interface, every row in use in it; the table taking the focus and
# the focus following the current cell as the keys and a click move it;
# then a list dialog's lines and a line's action,
# and the dialogs named by their headings; Import's review read and changed.
# Skipped (77) where Xvfb or the
# AT-SPI bus is not installed.
# Usage: atspi.sh PENWICK PROBE FIXTURES FOCUS-LISTENER COMBO-SAMPLE
set -euo pipefail
penwick=$(realpath "$1") PROBE=$(realpath "$2") fixtures=$(realpath "$3") listener=$(realpath "$4")
sample=$(realpath "$5")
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

# Check 104 without its number, for the name of its list line.
sed 's/^104\r$/\r/' "$fixtures/twelve.pwk" >"$work/twelve.pwk"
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
# the current cell, the first row's first, then has it.
has_state "$table" 11 || fail "the table cannot take the focus"
expect_same "grab focus" "(true,)" "$(call "$table" org.a11y.atspi.Component.GrabFocus)"
for _ in $(seq 50); do has_state "$(cell_at 0 0)" 12 && break; sleep 0.1; done
has_state "$(cell_at 0 0)" 12 || fail "the first cell of the top row is not focused"

# Keys as a screen reader makes them, through the registry's device controller.
key() {
  gdbus call --address "$a11y" -d org.a11y.atspi.Registry \
    -o /org/a11y/atspi/registry/deviceeventcontroller \
    -m org.a11y.atspi.DeviceEventController.GenerateKeyboardEvent "$1" "" 3 >/dev/null
}
declare -A keysym=([Left]=65361 [Up]=65362 [Right]=65363 [Down]=65364 [Home]=65360 [End]=65367)
# Until the application has heard of the listener it tells nothing: the focus
# the table took may have gone untold, and Right and Left go on until
# something is. The cursor is then on the first row's first cell.
for _ in 1 2 3 4 5; do
  key "${keysym[Right]}"
  sleep 0.3
  key "${keysym[Left]}"
  sleep 0.3
  [[ -n $(last_focus) ]] && break
done
[[ -n $(last_focus) ]] || fail "no focus was told on Right and Left"
before=$(last_focus)
expect_same "the first row's first cell after Left" "$(cell_at 0 0)" "$before"
# row_of OBJECT: the table row of a cell, as a screen reader asks for it.
row_of() {
  local index
  index=$(call "$1" org.a11y.atspi.Accessible.GetIndexInParent | grep -o '[0-9-][0-9]*')
  call "$table" org.a11y.atspi.Table.GetRowAtIndex "$index" | grep -o '[0-9-][0-9]*'
}
# Each key moves the cursor to another cell, which takes the focus and is
# read; a row read whole is a screen reader's part. The fixture's row N is
# check 100 + N of 01/0N/91, paid to "Payee N"; its first row is the opening one.
while read -r name row column text; do
  key "${keysym[$name]}"
  now=$(await_focus "$before")
  [[ -n $now && $now != "$before" ]] || fail "the focus did not move on $name"
  expect_same "the cell focused on $name" "$(cell_at "$row" "$column")" "$now"
  expect_same "the cell read on $name" "$text" "$(name_of "$now")"
  expect_same "the row told on $name" "$row" "$(row_of "$now")"
  before=$now
done <<'MOVES'
Down 1 0 102
Down 2 0 103
Up 1 0 102
Right 1 1 01/02/91
Right 1 2 Payee 2
End 11 2 Payee 12
Left 11 1 01/12/91
Home 0 1 01/02/91
MOVES
# Every row in use is in the table, also those not drawn.
expect_same "rows" "(<12>,)" "$(get "$table" org.a11y.atspi.Table NRows)"

# A click on a line makes its row current, its column kept. The mouse is
# worked as a screen reader works it, through the registry's device controller.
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
  expect_same "the current row's cell" "$(cell_at "$line" 1)" "$now"
  expect_same "the current row read" "$(printf '01/%02d/91' $((line + 1)))" "$(name_of "$now")"
  before=$now
done

# The main window is a frame, and the file dialogs of Import and Export are
# named by their commands. A menu's action runs the modal dialog before it
# answers: not waited for; Escape closes the dialog again.
frame=$(children /org/a11y/atspi/accessible/root | head -n 1)
expect_same "the main window's role" "('frame',)" "$(call "$frame" org.a11y.atspi.Accessible.GetRoleName)"
for command in Import Export; do
  item=$(find_below /org/a11y/atspi/accessible/root "menu item" "$command...") ||
    fail "no menu item $command..."
  gdbus call --address "$a11y" -d "$app" -o "$item" -m org.a11y.atspi.Action.DoAction 0 \
    --timeout 2 >/dev/null 2>&1 &
  track $!
  await_below /org/a11y/atspi/accessible/root dialog "$command" >/dev/null ||
    fail "no file dialog named $command"
  key 65307
  for _ in $(seq 50); do
    find_below /org/a11y/atspi/accessible/root dialog "$command" >/dev/null || break
    sleep 0.1
  done
  ! find_below /org/a11y/atspi/accessible/root dialog "$command" >/dev/null ||
    fail "Escape did not close the $command dialog"
done

# Help that is read: HELP! opens the help window, its list named Topics; a
# topic chosen (its line's action, as a double click) shows its text in a
# read-only text that takes the focus, so that a screen reader reads it.
item=$(find_below /org/a11y/atspi/accessible/root "menu item" "HELP!") || fail "no menu item HELP!"
call "$item" org.a11y.atspi.Action.DoAction 0 >/dev/null
topics=$(await_below /org/a11y/atspi/accessible/root list Topics) || fail "no list named Topics"
# As a screen reader's user goes to the new window.
expect_same "the topics take the focus" "(true,)" \
  "$(call "$topics" org.a11y.atspi.Component.GrabFocus)"
texts=()
for topic in Overview "File|Save"; do
  line=$(find_below "$topics" "list item" "$topic") || fail "no topic $topic"
  before=$(last_focus)
  expect_same "the topic's action" "(true,)" "$(call "$line" org.a11y.atspi.Action.DoAction 0)"
  # The line takes the focus first, as it is chosen; then the text.
  for _ in $(seq 50); do
    now=$(last_focus)
    [[ $now != "$before" && $(call "$now" org.a11y.atspi.Accessible.GetRoleName) == "('text',)" ]] &&
      break
    sleep 0.1
  done
  expect_same "the focused text's role after $topic" "('text',)" \
    "$(call "$now" org.a11y.atspi.Accessible.GetRoleName)"
  expect_same "the focused text's name after $topic" "Help Information" "$(name_of "$now")"
  has_state "$now" 12 || fail "the text of $topic is not focused"
  count=$(get "$now" org.a11y.atspi.Text CharacterCount | grep -o '[0-9][0-9]*')
  texts+=("$(call "$now" org.a11y.atspi.Text.GetText 0 "$count")")
  [[ ${texts[-1]} != "('',)" ]] || fail "the text of $topic is empty"
  before=$now
  # Back to the list for the next topic.
  key 65056
  key 65056
  key 65056
  sleep 0.3
done
[[ ${texts[0]} != "${texts[1]}" ]] || fail "both topics show the same text"
key 65307
for _ in $(seq 50); do
  find_below /org/a11y/atspi/accessible/root list Topics >/dev/null || break
  sleep 0.1
done

# Values that are announced: Print Report's drop-down lists are named by
# their labels, and Down moves the screen reader's focus to the new value's
# item, which it says.
item=$(find_below /org/a11y/atspi/accessible/root "menu item" "Print Report...") ||
  fail "no menu item Print Report..."
gdbus call --address "$a11y" -d "$app" -o "$item" -m org.a11y.atspi.Action.DoAction 0 \
  --timeout 2 >/dev/null 2>&1 &
track $!
report=$(await_below /org/a11y/atspi/accessible/root dialog "Print Report") ||
  fail "no dialog Print Report"
day=$(find_below "$report" "combo box" "From: Day") || fail "no drop-down list named From: Day"
# Its value, today's day, is told as its description.
today=$(get "$day" org.a11y.atspi.Accessible Description | sed -n "s/^(<'\([0-9][0-9]\)'>,)$/\1/p")
[[ -n $today ]] || fail "the day list tells no day"
# Down past the 29th would reach the list's end.
move=Down sign=+
((10#$today < 30)) || move=Up sign=-
before=$(last_focus)
expect_same "the day takes the focus" "(true,)" "$(call "$day" org.a11y.atspi.Component.GrabFocus)"
now=$(await_focus "$before")
expect_same "the focused day list" "$day" "$now"
for step in 1 2; do
  before=$now
  key "${keysym[$move]}"
  now=$(await_focus "$before")
  expect_same "the new day's role" "('list item',)" "$(call "$now" org.a11y.atspi.Accessible.GetRoleName)"
  expect_same "the new day read" "$(printf '%02d' $((10#$today $sign step)))" "$(name_of "$now")"
done
key 65307
for _ in $(seq 50); do
  find_below /org/a11y/atspi/accessible/root dialog "Print Report" >/dev/null || break
  sleep 0.1
done

# Beside it, Qt's own drop-down list (the smallest program that has one,
# which goes on to its next value by itself): its name is its value whatever
# it is named, and it tells a new value only as a changed name and a
# selection, moving no focus, which a screen reader (Orca 43 among them)
# does not say.
DISPLAY=$display QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$sample" \
  >"$work/sample.out" 2>&1 &
sample_pid=$!
track $sample_pid
other=
for _ in $(seq 50); do
  other=$(gdbus call --address "$a11y" -d org.a11y.atspi.Registry -o /org/a11y/atspi/accessible/root \
    -m org.a11y.atspi.Accessible.GetChildren | grep -o "':[0-9.]*'" | tr -d "'" | grep -vx "$app" |
    head -n 1) && [[ -n $other ]] && break
  sleep 0.1
done
[[ -n $other ]] || fail "the combo sample is not on the accessibility bus"
sample_call() { gdbus call --address "$a11y" -d "$other" -o "$1" -m "$2" "${@:3}"; }
combo=
for _ in $(seq 50); do
  queue=(/org/a11y/atspi/accessible/root)
  for ((i = 0; i < ${#queue[@]} && i < 100; i++)); do
    if [[ $(sample_call "${queue[i]}" org.a11y.atspi.Accessible.GetRoleName) == "('combo box',)" ]]; then
      combo=${queue[i]}
      break 2
    fi
    queue+=($(sample_call "${queue[i]}" org.a11y.atspi.Accessible.GetChildren |
      { grep -o "'/org/a11y/atspi/[^']*'" || true; } | tr -d "'"))
  done
  sleep 0.1
done
[[ -n $combo ]] || fail "no combo box in the sample"
expect_same "the sample's combo named by its value" "(<'01'>,)" \
  "$(gdbus call --address "$a11y" -d "$other" -o "$combo" -m org.freedesktop.DBus.Properties.Get \
    org.a11y.atspi.Accessible Name)"
sample_call "$combo" org.a11y.atspi.Component.GrabFocus >/dev/null
for _ in $(seq 50); do [[ $(last_focus) == "$combo" ]] && break; sleep 0.1; done
expect_same "the sample's combo focused" "$combo" "$(last_focus)"
for _ in $(seq 50); do grep -q "^PropertyChange accessible-name $combo$" "$work/focus.log" && break; sleep 0.1; done
grep -q "^PropertyChange accessible-name $combo$" "$work/focus.log" ||
  fail "the sample told no new name"
grep -q "^SelectionChanged  $combo$" "$work/focus.log" || fail "the sample told no selection"
sleep 0.5
expect_same "the focus after the sample's new value" "$combo" "$(last_focus)"
expect_same "the sample's combo named by its new value" "(<'02'>,)" \
  "$(gdbus call --address "$a11y" -d "$other" -o "$combo" -m org.freedesktop.DBus.Properties.Get \
    org.a11y.atspi.Accessible Name)"
kill "$sample_pid"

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
# A check without a number is read by its date and amount (and sorts first).
expect_same "the list's lines" "01/04/91  \$10.00|102  \$10.00|103  \$10.00" \
  "$(IFS='|'; echo "${lines[*]:0:3}")"
second=$(children "$list" | sed -n 2p)
expect_same "the line's role" "('list item',)" "$(call "$second" org.a11y.atspi.Accessible.GetRoleName)"
expect_same "the line's first action" "('Press',)" "$(call "$second" org.a11y.atspi.Action.GetName 0)"
expect_same "the action is taken" "(true,)" "$(call "$second" org.a11y.atspi.Action.DoAction 0)"
await_below /org/a11y/atspi/accessible/root label "Enter CHECK Data" >/dev/null ||
  fail "the line's action opened no entry dialog"
number=$(await_below /org/a11y/atspi/accessible/root text "NUM") || fail "no NUM field"
expect_same "the entry dialog's check" "('102',)" \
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
