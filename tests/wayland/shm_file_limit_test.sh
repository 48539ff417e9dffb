#!/usr/bin/env bash
# The reason file_faults is left out under Wayland: Qt's fault, shown by the
# smallest program, in a compositor of its own. It passes while the fault is
# there (the program draws its window without a limit and ends by SIGSEGV
# under one); once a Qt without it is installed it fails, and file_faults can
# run under Wayland again. Usage: shm_file_limit_test.sh PROGRAM
set -uo pipefail
program=$1
compositor=$(dirname "$0")/../../scripts/wayland-compositor.sh
source "$(dirname "$0")/../runner/common.sh"
trap '"$compositor" stop "$work/wayland"; rm -rf "$work"' EXIT
lines=$("$compositor" start "$work/wayland") || exit 1
eval "$lines"
export WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
  chown nobody "$XDG_RUNTIME_DIR"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
"${as_user[@]}" "$program" 0 || { echo "FAIL: the window is not drawn without a limit"; exit 1; }
"${as_user[@]}" "$program" 4096 2>"$work/errors"
status=$?
if ((status == 128 + 11)) && grep -q "QWaylandShmBuffer: failed: File too large" "$work/errors"; then
  echo "ok: Qt still ends by SIGSEGV when a window's buffer is past the file-size limit"
  exit 0
fi
echo "FAIL: under the limit the program ended with status $status, not by SIGSEGV:"
cat "$work/errors"
echo "Qt may have mended it: run file_faults under Wayland again (tests/CMakeLists.txt)"
exit 1
