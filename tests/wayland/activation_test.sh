#!/usr/bin/env bash
# Activation under Wayland, from the protocol log (WAYLAND_DEBUG=1) of
# activation.scn in a compositor of its own, with sway's default answer to an
# activation request for a window without the keyboard: marking it urgent.
# Each window asks once, as it is shown, and never again: not when the focus
# moves between its controls, not when it gets the keyboard back. A request
# needs a token, which the program can make only from a window that has the
# keyboard, or takes from its launcher (XDG_ACTIVATION_TOKEN, given here as a
# launcher would; used once): so the first window has one request, as has every
# window shown while another had the keyboard; one shown while none had it
# (the main window, after the start-up box) has none. No window is left
# urgent (the scenario asks sway).
# Usage: activation_test.sh PENWICK-SCENARIO
set -uo pipefail
runner=$1
here=$(dirname "$0")
source "$here/../runner/common.sh"
WAYLAND_DEBUG=1 XDG_ACTIVATION_TOKEN=from-the-launcher \
  "$here/../runner/wayland_scenario.sh" "$runner" "$here/activation.scn" >"$work/log" 2>&1
grep -q "^scenario passed" "$work/log" || {
  echo "FAIL: the scenario did not pass:"
  grep "^scenario" "$work/log"
  exit 1
}
status=0 windows=0
while read -r window requests fromKeyboard; do
  windows=$((windows + 1))
  expected=0
  ((window == 1 || fromKeyboard == 1)) && expected=1
  if ((requests != expected)); then
    echo "FAIL: window $window (in the order shown) had $requests activation request(s), not $expected"
    status=1
  else
    echo "ok window $window: $requests activation request(s)"
  fi
done < <(awk -f "$here/activation_requests.awk" "$work/log")
((windows == 5)) || { echo "FAIL: $windows windows shown in the log, not 5"; status=1; }
exit $status
