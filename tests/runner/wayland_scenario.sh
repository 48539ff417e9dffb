#!/usr/bin/env bash
# Runs one scenario under Wayland: a headless compositor of its own (started
# and stopped by its process id), and the application on Qt's Wayland
# platform. One compositor for each scenario: the windows of two scenarios
# never share a screen or the keyboard's focus.
# Usage: wayland_scenario.sh PENWICK-SCENARIO SCENARIO-FILE
set -uo pipefail
runner=$1 scenario=$2
compositor=$(dirname "$0")/../../scripts/wayland-compositor.sh
source "$(dirname "$0")/common.sh"
trap '"$compositor" stop "$work/wayland"; rm -rf "$work"' EXIT
lines=$("$compositor" start "$work/wayland") || exit 1
eval "$lines"
export WAYLAND_DISPLAY SWAYSOCK
PENWICK_SCENARIO_PLATFORM=wayland "$runner" "$scenario"
