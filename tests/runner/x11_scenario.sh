#!/usr/bin/env bash
# Runs one scenario on a private X display (Xvfb and openbox, as ./run
# starts them, from PENWICK_DISPLAYS) with Qt's X11 platform, beside its runs
# offscreen and under Wayland. Skipped (77) where Xvfb or openbox is missing.
# Usage: x11_scenario.sh PENWICK-SCENARIO SCENARIO-FILE
set -uo pipefail
runner=$1 scenario=$2
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: no $tool"; exit 77; }
done
source "$(dirname "$0")/../../scripts/private-display.sh"
source "$(dirname "$0")/common.sh"
trap 'stop_tracked; rm -rf "$work"' EXIT
use_runtime_folder "$work"
claim_display "$work" -screen 0 1024x768x24 || exit 1
start_window_manager "$work" || exit 1
DISPLAY=$display PENWICK_SCENARIO_PLATFORM=xcb "$runner" "$scenario"
