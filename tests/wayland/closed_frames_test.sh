#!/usr/bin/env bash
# Windows close under Wayland only once the frame they last asked for has
# come, from the protocol log (WAYLAND_DEBUG=1) of frames.scn in a compositor
# of its own. Qt (6.4) takes a frame's answer on a thread of its own and drops
# a closing window's frame request on the main thread, unlocked: a window
# that goes while its frame is still asked for may have the request let go
# twice, and the program ends in libwayland ("wl_proxy_unref: Assertion
# `proxy->refcount > 0' failed"). The scenario closes each box the moment it
# has appeared, so without the wait most go with a frame still asked for;
# so does a short print job's abort box, deleted as it stands.
# Usage: closed_frames_test.sh PENWICK-SCENARIO
set -uo pipefail
runner=$1
here=$(dirname "$0")
source "$here/../runner/common.sh"
WAYLAND_DEBUG=1 "$here/../runner/wayland_scenario.sh" "$runner" "$here/frames.scn" \
  >"$work/log" 2>&1
grep -q "^scenario passed" "$work/log" || {
  echo "FAIL: the scenario did not pass:"
  grep "^scenario" "$work/log"
  exit 1
}
status=0 closed=0
while read -r surface pending; do
  closed=$((closed + 1))
  if ((pending > 0)); then
    echo "FAIL: window $closed ($surface) closed with $pending frame(s) still asked for"
    status=1
  else
    echo "ok window $closed ($surface): closed once its frames had come"
  fi
done < <(awk -f "$here/dropped_frames.awk" "$work/log")
# The About box at the start, the input box, the About box three times and
# three abort boxes.
((closed >= 8)) || { echo "FAIL: $closed windows closed in the log, not 8"; status=1; }
exit $status
