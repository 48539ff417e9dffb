#!/usr/bin/env bash
# The Debian package made by CPack: its files where the staged install puts
# them, owned by root with the usual modes; its control fields; and, unpacked
# into an empty root, a binary that starts on the offscreen platform and shows
# the About box.
# Usage: package.sh BUILD_DIR PROBE
set -euo pipefail
build=$(realpath "$1") PROBE=$(realpath "$2")
here=$(dirname "$(realpath "$0")")
source "$here/common.sh"

cpack -G DEB -B "$work/pkg" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$work/pkg/penwick_0.9_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no package $(basename "$deb"): $(ls "$work/pkg")"

listing=$(dpkg-deb -c "$deb")
expect_same "packaged files" "$(cat "$here/expected-files.txt")" \
  "$(awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' <<<"$listing" | LC_ALL=C sort)"
bad=$(awk '$2 != "root/root" || ($1 !~ /^d/ && $6 != "./usr/bin/penwick" && $1 != "-rw-r--r--") ||
           ($6 == "./usr/bin/penwick" && $1 != "-rwxr-xr-x") || ($1 ~ /^d/ && $1 != "drwxr-xr-x")' \
  <<<"$listing")
expect_same "owners and modes" "" "$bad"

field() { dpkg-deb -f "$deb" "$1"; }
expect_same "Package" "penwick" "$(field Package)"
expect_same "Version" "0.9" "$(field Version)"
expect_same "Section" "misc" "$(field Section)"
expect_same "Priority" "optional" "$(field Priority)"
expect_same "Architecture" "$(dpkg --print-architecture)" "$(field Architecture)"
[[ $(field Maintainer) =~ ^[A-Za-z].*\ \<[^@\ ]+@[^@\ ]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
expect_same "Description summary" "personal check register" "$(head -1 <<<"$description")"
(($(wc -l <<<"$description") >= 4)) || fail "no long description: $description"
grep -qvx ' .*' <(tail -n +2 <<<"$description") && fail "long description lines not indented"
depends=$(field Depends)
for need in "libc6 (" "libqt6core6 (" "libqt6gui6 (" "libqt6widgets6 (" qt6-qpa-plugins fonts-dejavu-core libcups2 libofx7; do
  [[ "$depends" == *"$need"* ]] || fail "Depends lacks $need: $depends"
done

root=$work/root
mkdir "$root"
dpkg -x "$deb" "$root"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/usr/share/doc/penwick/copyright" || fail "the copyright file is not machine-readable"
file -b "$root/usr/bin/penwick" | grep -q ', stripped' || fail "the packaged binary is not stripped"
expect_same "the unpacked binary" "Penwick version 0.9" "$("$root/usr/bin/penwick" --version)"
expect_same "the unpacked binary on the offscreen platform" "dialog ABOUT: Penwick for Windows 3.0
caption Penwick version 0.9" "$(run_probed "$root/usr/bin/penwick" | sed -n '1,2p')"
echo "package: all checks passed"
