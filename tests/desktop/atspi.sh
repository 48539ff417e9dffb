#!/usr/bin/env bash
# The register table as a screen reader gets it: over AT-SPI, from penwick
# running on a private X display with a private session bus and accessibility
# bus, found in the application's accessible tree and read through the AT-SPI
# Table interface. Skipped (77) where Xvfb or the AT-SPI bus is not installed.
# Usage: atspi.sh PENWICK PROBE FIXTURES
set -euo pipefail
penwick=$(realpath "$1") PROBE=$(realpath "$2") fixtures=$(realpath "$3")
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
"$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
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
echo "at-spi: all checks passed"
