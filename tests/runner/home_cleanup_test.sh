#!/usr/bin/env bash
# The runner's temporary HOME goes however a run ends: passed, failed, timed
# out, or stopped by a signal; a second instance, killed when its starter
# fails, leaves none either. Usage: home_cleanup_test.sh PENWICK-SCENARIO
set -uo pipefail
runner=$1
source "$(dirname "$0")/common.sh"

printf 'start\nexpect dialog ABOUT\npress 1\nexpect main\n' >"$work/pass.scn"
printf 'start\nexpect dialog ABOUT\npress 1\nexpect main\ncaption "not this"\n' >"$work/fail.scn"
# Waits far longer than the time-out for a dialog that never comes.
printf 'start\nexpect dialog NOSUCH\n' >"$work/hang.scn"
# Fails while a second instance, which shares its HOME, still runs.
mkdir "$work/fixtures"
cp "$work/hang.scn" "$work/fixtures/hang.scn"
printf 'start\nexpect dialog ABOUT\npress 1\nexpect main\nsecond "hang.scn"\nrun "sleep 1"\ncaption "not this"\n' \
  >"$work/second.scn"

status=0
check() {  # NAME EXPECTED-CODE CODE OUTPUT WANTED-TEXT
  local leftover
  leftover=$(find "$TMPDIR" -maxdepth 1 -name 'penwick-scenario-*' | wc -l)
  if [[ $3 -ne $2 || $4 != *"$5"* || $leftover -ne 0 ]]; then
    echo "FAIL $1: exit $3 (wanted $2), output: $4, temporary HOMEs left: $leftover"
    status=1
  else
    echo "ok $1: $4"
  fi
}

out=$("$runner" "$work/pass.scn"); check passed 0 $? "$out" "scenario passed"
out=$("$runner" "$work/fail.scn"); check failed 1 $? "$out" "scenario failed at line 5"
out=$("$runner" --timeout 2 "$work/hang.scn"); check "timed out" 1 $? "$out" "timed out after 2 seconds"
out=$("$runner" "$work/second.scn"); check "failed beside a second instance" 1 $? "$out" "scenario failed at line 7"

"$runner" "$work/hang.scn" >"$work/stopped.out" &
pid=$!
for _ in $(seq 50); do
  [[ -n $(find "$TMPDIR" -maxdepth 1 -name 'penwick-scenario-*') ]] && break
  sleep 0.1
done
sleep 0.5
kill -TERM "$pid"
wait "$pid"
check stopped 1 $? "$(cat "$work/stopped.out")" "stopped by signal 15"
exit $status
