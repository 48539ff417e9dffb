#!/usr/bin/env bash
# A private print scheduler whose queues cannot be set up fails its start
# with a message, and leaves no scheduler running behind it. The queues are
# made to fail by an lpadmin that always does.
#
#   scheduler_failed_start_test.sh SOURCE_DIR
set -euo pipefail
script=$1/scripts/print-scheduler.sh
dir=$(mktemp -d /tmp/penwick-scheduler-failed-XXXXXX)
chmod 755 "$dir"
cleanup() {
  "$script" stop "$dir/s" >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT

mkdir "$dir/bin"
printf '#!/bin/sh\nexit 1\n' >"$dir/bin/lpadmin"
chmod 755 "$dir/bin/lpadmin"
mkdir -p "$dir/s"
if PATH=$dir/bin:$PATH "$script" start "$dir/s" >"$dir/out" 2>"$dir/err"; then
  echo "the start succeeded without its queues" >&2
  exit 1
fi
grep -q "see $dir/s/log" "$dir/err" || { echo "no message; it said:" >&2; cat "$dir/err" >&2; exit 1; }
# The daemon it started is gone: none serves its folder.
if pgrep -f -- "-c $dir/s/etc/cupsd.conf" >/dev/null; then
  echo "a scheduler was left running" >&2
  exit 1
fi
echo "ok"
