#!/usr/bin/env bash
# Activation under Wayland, from the protocol log (WAYLAND_DEBUG=1) of
# activation.scn in a compositor of its own, with sway's default answer to an
# activation request for a window without the keyboard: marking it urgent.
# Penwick asks for no window's activation: the compositor gives each new
# window the keyboard by itself, and Qt (6.4) asks for the window that has
# just been given it, twice, from its hook on the focus object. So no window
# may have an activation request before it first has the keyboard, and no
# window is left urgent (the scenario asks sway). The requests after are
# counted as well, so that a log without any (a change of Qt, of the log's
# form) is not taken for a pass.
# Usage: activation_test.sh PENWICK-SCENARIO
set -uo pipefail
runner=$1
here=$(dirname "$0")
source "$here/../runner/common.sh"
WAYLAND_DEBUG=1 "$here/../runner/wayland_scenario.sh" "$runner" "$here/activation.scn" \
  >"$work/log" 2>&1
grep -q "^scenario passed" "$work/log" || {
  echo "FAIL: the scenario did not pass:"
  grep "^scenario" "$work/log"
  exit 1
}
status=0 requested=0
while read -r window before after; do
  requested=$((requested + before + after))
  if ((before > 0)); then
    echo "FAIL: window $window (in the order shown) had $before activation request(s) before it had the keyboard"
    status=1
  else
    echo "ok window $window: no request before it had the keyboard; $after after (Qt's)"
  fi
done < <(awk -f "$here/activation_requests.awk" "$work/log")
((requested > 0)) || { echo "FAIL: no activation request in the log at all"; status=1; }
exit $status
