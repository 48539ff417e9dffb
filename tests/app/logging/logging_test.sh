#!/bin/bash
# The logging categories: off by default, each one's lines on a save, an
# import, a print and a recovery once QT_LOGGING_RULES turns them on, and no
# amount or payee outside penwick.import.data.
#   logging_test.sh PENWICK-SCENARIO
set -euo pipefail
runner=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

env -u QT_LOGGING_RULES "$runner" "$here/logging.scn" >"$out/off.out" 2>"$out/off.err" ||
  fail "the scenario failed with the logs off: $(cat "$out/off.out")"
if grep -q '^penwick\.' "$out/off.err"; then
  fail "lines written with the categories off: $(grep '^penwick\.' "$out/off.err" | head -3)"
fi

QT_LOGGING_RULES="penwick.*=true" "$runner" "$here/logging.scn" >"$out/on.out" 2>"$out/on.err" ||
  fail "the scenario failed with the logs on: $(cat "$out/on.out")"
log=$out/on.err
expect() {  # CATEGORY PATTERN WHAT
  grep -E "^$1: " "$log" | grep -qE -- "$2" || fail "no $1 line of $3 (/$2/)"
}
expect penwick.file 'lock .*/\.reg\.pwk\.lock: held by this window' "the lock"
expect penwick.file 'save to .*/reg\.pwk : not the file this window read or wrote' "a first save"
expect penwick.file 'write .*/reg\.pwk, [0-9]+ bytes, a new file: written' "the first save"
expect penwick.file 'stamp check of .*/reg\.pwk: unchanged \(' "the stamp"
expect penwick.file 'backup of .*/reg\.pwk: .*/backups/reg\.pwk~' "the second save's backup"
expect penwick.file 'write .*/reg\.pwk, [0-9]+ bytes, a new file renamed over the old one: written' \
  "the second save"
expect penwick.import 'read .*bank\.csv as CSV : read' "the import's file"
expect penwick.import 'plan: transactions 1 .* added 1 matched 0 .* refused 0' "the import's plan"
expect penwick.import.data 'read: 07/02/1991 check 5\.67 .*payee Marrowby Bakery' "a transaction"
expect penwick.import.data 'added row 3 .*5\.67 Marrowby Bakery' "a row added"
expect penwick.print 'connected to ' "the connection"
expect penwick.print 'request Create-Job: [0-9]+ ms, returned' "a request and its time"
expect penwick.print 'job [0-9]+ whole' "the job"
expect penwick.recovery 'copy .*, [0-9]+ bytes: written' "the copy kept"
expect penwick.recovery 'copies left by ended runs in .*: 1' "the copies found"
expect penwick.recovery 'offered .* of .*reg\.pwk : recover' "the offer"
expect penwick.file 'read .*/recovery/.*, [0-9]+ bytes, 4 rows' "the copy read back"

# The amounts and payees of the register stay out of every other category.
if grep -E '^penwick\.' "$log" | grep -v '^penwick\.import\.data: ' |
  grep -E 'Quillfeather|Marrowby|Tallowmere|12\.34|5\.67|100\.00|81\.99|80\.99'; then
  fail "an amount or a payee outside penwick.import.data"
fi
echo "logging: $(grep -c '^penwick\.' "$log") lines, none by default"
