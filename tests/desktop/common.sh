# Shared by the desktop tests: a private temporary folder, removed on exit,
# and a way to run penwick as a user would on the offscreen platform with the
# window probe preloaded.

# The locale whose words the checks expect (the system's reasons for errors,
# the validators' verdicts), whatever the machine's.
export LC_ALL=C.UTF-8
unset LANGUAGE

work=$(mktemp -d /tmp/penwick-desktop-XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# run_probed BINARY [ARGS...]: prints what the probe saw; a fresh HOME each time.
run_probed() {
  local home
  home=$(mktemp -d "$work/home-XXXXXX")
  # A sanitizer build would refuse a preloaded library that comes before its runtime.
  env -u DISPLAY -u WAYLAND_DISPLAY HOME="$home" XDG_RUNTIME_DIR="$home" \
    XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=offscreen \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    LD_PRELOAD="$PROBE" timeout 60 "$@" 2>"$home/stderr" ||
    { cat "$home/stderr" >&2; fail "$* did not end by itself with status 0"; }
}

# expect_same WHAT EXPECTED ACTUAL
expect_same() {
  if [[ "$2" != "$3" ]]; then
    printf 'FAILED: %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3" >&2
    exit 1
  fi
}
