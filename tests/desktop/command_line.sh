#!/usr/bin/env bash
# penwick FILE opens FILE after the About box as Open does, and reports a file
# it cannot read as Open does; --help, --version and --export answer without a
# display; anything else on the command line is refused.
# Usage: command_line.sh PENWICK PROBE FIXTURES
set -euo pipefail
penwick=$(realpath "$1") PROBE=$(realpath "$2") fixtures=$(realpath "$3")
source "$(dirname "$0")/common.sh"

about='dialog ABOUT: Penwick for Windows 3.0'

# No argument: the About box, then the empty table under the start caption.
expect_same "no argument" "$about
caption Penwick version 0.9
line 1 [][][][][][][]" \
  "$(run_probed "$penwick" | sed -n '1,3p')"

cp "$fixtures/twelve.pwk" "$work/Twelve Rows.PWK"
cd "$work"
expect_same "a relative FILE is opened under its full path" "$about
caption Penwick version 0.9 - $work/Twelve Rows.PWK
line 1 [XXX][01/02/91][Opening Ballance][1000.00][X][][1000.00]" \
  "$(run_probed "$penwick" "Twelve Rows.PWK")"

expect_same "a missing FILE" "$about
message Penwick: The register could not be read from\\r\\n$work/absent.pwk\\r\\n\\r\\nCannot open the file: No such file or directory
caption Penwick version 0.9
line 1 [][][][][][][]" \
  "$(run_probed "$penwick" "$work/absent.pwk")"

printf 'Dear diary\r\n' >"$work/notes.pwk"
expect_same "a damaged FILE" "$about
message Penwick: The register could not be read from\\r\\n$work/notes.pwk\\r\\n\\r\\nThe file does not begin with the number of rows.
caption Penwick version 0.9" \
  "$(run_probed "$penwick" "$work/sub/../notes.pwk" | sed -n '1,3p')"

# A name that begins with a hyphen, given as ./-name or after "--", which
# ends the options (also of a name such as --help).
cp "$fixtures/twelve.pwk" "$work/-odd.pwk"
cp "$fixtures/twelve.pwk" "$work/--help"
for args in "./-odd.pwk" "-- -odd.pwk" "-- --help"; do
  file=${args##* }
  file=$work/${file#./}
  # shellcheck disable=SC2086
  run_probed "$penwick" $args | grep -qx "caption Penwick version 0.9 - $file" ||
    fail "penwick $args does not open $file"
done

# Answered without a display, and without the probe ever starting a window.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$penwick" --version)
expect_same "--version" "Penwick version 0.9" "$out"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$penwick" --help)
[[ "$out" == "Usage: penwick [--] [FILE]"* && "$out" == *"--version"* ]] || fail "--help: $out"

# --export writes the register to standard output, with no window at all.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$penwick" --export csv "$fixtures/twelve.pwk")
expect_same "--export csv" "Number,Date,Description,Deposit,Withdrawal,Cleared,Balance,Memo
XXX,1991-01-02,Opening Ballance,1000.00,,yes,1000.00,
102,1991-01-02,Payee 2,,10.00,no,990.00," "$(printf '%s\n' "$out" | head -3 | tr -d '\r')"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$penwick" --export journal "$fixtures/twelve.pwk")
[[ "$out" == "1991-01-02 * Opening Ballance"* ]] || fail "--export journal: $out"
# --export pdf: the printed register's pages, with no display, no scheduler
# and no runtime folder, and nothing said on standard error.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=xcb CUPS_SERVER="$work/none.sock" \
  "$penwick" --export pdf "$fixtures/twelve.pwk" >"$work/twelve.pdf" 2>"$work/pdf-errors" ||
  fail "--export pdf failed: $(cat "$work/pdf-errors")"
[[ ! -s $work/pdf-errors ]] || fail "--export pdf said: $(cat "$work/pdf-errors")"
out=$(pdftotext -layout "$work/twelve.pdf" - | sed -n 5p)
expect_same "--export pdf" " XXX 01/02/91 Opening Ballance                     1000.00 X         1000.00" "$out"
if err=$(env -u DISPLAY "$penwick" --export qif "$work/absent.pwk" 2>&1 >/dev/null); then
  fail "--export of a missing file succeeded"
else
  status=$?
fi
expect_same "--export of a missing file" "1 penwick: cannot read $work/absent.pwk: Cannot open the file: No such file or directory" "$status $err"
out=$(env -u DISPLAY "$penwick" --export csv -- -odd.pwk | head -1 | tr -d '\r')
expect_same "--export of a name after --" "Number,Date,Description,Deposit,Withdrawal,Cleared,Balance,Memo" "$out"

for bad in "--export xml x.pwk" "--export csv" "--export" "--export csv --export qif x.pwk" "--open x.pwk" "-platform offscreen" "a.pwk b.pwk" "--helpme" "-h" "-- a.pwk b.pwk" "x.pwk -- y.pwk" "-- --export csv x.pwk"; do
  # shellcheck disable=SC2086
  if err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$penwick" $bad 2>&1 >/dev/null); then
    fail "penwick $bad was accepted"
  else
    status=$?
  fi
  [[ $status -eq 2 && "$err" == "penwick: "*"Try 'penwick --help' for more information." ]] ||
    fail "penwick $bad: status $status, $err"
done
echo "command line: all checks passed"
