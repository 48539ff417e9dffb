#!/usr/bin/env bash
# Takes the README's screenshot of the main window on Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target penwick-scenario >/dev/null
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
chmod 777 "$shots"  # the scenario runner drops root
PENWICK_SCREENSHOTS=$shots build/tests/runner/penwick-scenario scripts/readme-screenshot.scn
mkdir -p docs
cp "$shots/main-window.png" docs/main-window.png
echo "docs/main-window.png"
