#!/usr/bin/env bash
# Takes the README's screenshots of the main window and of the row cursor on
# Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target penwick-scenario >/dev/null
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
chmod 777 "$shots"  # the scenario runner drops root
PENWICK_SCREENSHOTS=$shots build/tests/runner/penwick-scenario scripts/readme-screenshot.scn
mkdir -p docs
cp "$shots/main-window.png" docs/main-window.png
cp "$shots/row-cursor.png" docs/row-cursor.png
echo "docs/main-window.png docs/row-cursor.png"
