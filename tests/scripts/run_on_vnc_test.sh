#!/usr/bin/env bash
# scripts/run-on-vnc.sh starts the program only once the window manager and
# the VNC server are up, tells the address in the form viewers read as a port
# with a viewer package to install, and stops everything when the program ends.
# Usage: run_on_vnc_test.sh SOURCE-FOLDER
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program: what it finds the moment it starts.
cat >"$work/probe.sh" <<'PROBE'
#!/usr/bin/env bash
out=$1
echo "$DISPLAY" >"$out.display"
if xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; then
  echo "window manager up" >>"$out.probe"
else
  echo "no window manager" >>"$out.probe"
fi
port=$(grep -o '127\.0\.0\.1::[0-9]*' "$out" | head -n 1 | sed 's/.*:://')
if [[ -n $port ]] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  echo "vnc listening on $port" >>"$out.probe"
fi
PROBE
chmod +x "$work/probe.sh"

status=0
fail() { echo "FAIL: $*"; status=1; }
for run in 1 2 3; do
  out=$work/out$run
  "$source_dir/scripts/run-on-vnc.sh" "$work/probe.sh" "$out" >"$out" 2>&1 || fail "run $run ended with $?"
  probe=$(cat "$out.probe" 2>/dev/null)
  [[ $probe == *"window manager up"* ]] || fail "run $run: the program started before the window manager: $probe"
  [[ $probe == *"vnc listening"* ]] || fail "run $run: no VNC server at the address told: $(cat "$out")"
  grep -q 'tigervnc-viewer' "$out" || fail "run $run: no viewer package named"
  if grep -qE '127\.0\.0\.1:[0-9]' "$out"; then fail "run $run: an address a viewer reads as a display"; fi
  display=$(cat "$out.display" 2>/dev/null)
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] || break; sleep 0.1; done
  [[ -n $display && ! -e /tmp/.X11-unix/X${display#:} ]] || fail "run $run: display $display still there"
done
[[ $status -eq 0 ]] && echo "ok: $(head -n 2 "$work/out1" | tail -n 1)"
exit $status
