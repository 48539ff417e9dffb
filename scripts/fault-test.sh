#!/usr/bin/env bash
# The fault tests in one command: the save failing at each step through the
# file layer's seam (also when it writes in place), the real conditions
# (file-size limit, read-only file and folder, a folder or dangling link in the
# file's place, a FIFO, a device, files too large or growing without end,
# binary garbage, damaged files, a second window and another program writing
# the same file, parallel saves, shared files and a second name), bad input in
# every dialog, then the kill test (KILLS runs, default 200, killed mid-save).
#   scripts/fault-test.sh [KILLS]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-200}
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j6 >/dev/null
(cd build && ctest --output-on-failure -j6 \
  -R 'WriteFileAtomically|SaveRegisterFile|LoadRegisterFile|ReadRegisterFrom|ParseRegisterFile|RegisterFileText|FileLock|ChangedSince|scenario\.(file_faults|file_errors|file_damage|file_outside_change|file_two_windows|file_sharing|file_path_bytes|bad_input)')
scripts/kill-save.sh "$kills"
PENWICK_KILL_IN_PLACE=1 scripts/kill-save.sh "$kills"
