#!/usr/bin/env bash
# Makes the README's pictures of printing: the top of a printed register page
# (what the private scheduler's capture queue received, rendered by pdftoppm)
# and the abort dialog shown while the job runs.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build build --target penwick-scenario >/dev/null
work=$(mktemp -d)
chmod 755 "$work"
mkdir "$work/shots"
chmod 777 "$work/shots"  # the scenario runner drops root
trap 'scripts/print-scheduler.sh stop "$work/scheduler" >/dev/null; rm -rf "$work"' EXIT
eval "$(scripts/print-scheduler.sh start "$work/scheduler")"
PENWICK_SCREENSHOTS=$work/shots build/tests/runner/penwick-scenario scripts/readme-printed-page.scn
pdf=$(ls "$work/scheduler/capture/"*.pdf | head -1)
mkdir -p docs
# 100 dots per inch; the top 3.3 inches of the Letter page hold the listing.
pdftoppm -png -r 100 -f 1 -l 1 -x 0 -y 0 -W 850 -H 330 "$pdf" "$work/page"
cp "$work"/page*.png docs/printed-register.png
cp "$work/shots/abort-dialog.png" docs/abort-dialog.png
echo "docs/printed-register.png docs/abort-dialog.png"
