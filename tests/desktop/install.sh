#!/usr/bin/env bash
# `cmake --install` into a staging folder: every file where the freedesktop
# and Debian conventions put it, each icon of the size its folder names, the
# desktop entry and the metainfo accepted by their validators without an error
# or a warning, every picture the README shows beside it, the MIME type found
# for *.pwk in any case once the staged database is built, and a man page
# without a lint complaint.
# Usage: install.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
source "$here/common.sh"

stage=$work/stage
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
expect_same "installed files" "$(cat "$here/expected-files.txt")" \
  "$(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)"
[[ -x $stage/usr/bin/penwick ]] || fail "the binary is not executable"
# Every picture the installed README shows stands beside it.
doc=$stage/usr/share/doc/penwick
for picture in $(grep -o '](docs/[^)]*)' "$doc/README.md" | sed 's/^](//; s/)$//'); do
  [[ -f $doc/$picture ]] || fail "the README shows $picture, which is not installed"
done

share=$stage/usr/share
for png in "$share"/icons/hicolor/*x*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  got=$(file -b "$png" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
  expect_same "size of $png" "$size" "$got"
done
grep -q '<svg .*viewBox="0 0 32 32"' "$share/icons/hicolor/scalable/apps/org.penwick.penwick.svg" ||
  fail "the scalable icon is not the 32 by 32 picture"

app=org.penwick.penwick
desktop=$share/applications/$app.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
expect_same "desktop-file-validate" "" "$out"
for line in "Exec=penwick %f" "Icon=$app" "Categories=Office;Finance;" "GenericName=Check register" \
  "MimeType=application/x-penwick-register;"; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry has no line $line"
done
grep -q '^Comment=.' "$desktop" || fail "the desktop entry has no Comment"

out=$(appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
expect_same "appstreamcli validate" "✔ Validation was successful." "$out"
# The whole tree: the metainfo's launchable finds the desktop entry and its icon.
out=$(appstreamcli validate-tree --no-net "$stage" 2>&1) || fail "appstreamcli validate-tree: $out"
expect_same "appstreamcli validate-tree" "✔ Validation was successful." "$out"

XDG_DATA_DIRS=$share update-mime-database "$share/mime"
probe() {  # the type the staged database gives for a file name
  env -u XDG_DATA_HOME XDG_DATA_HOME="$work/no-home" XDG_DATA_DIRS="$share" \
    gio info --attributes=standard::content-type "$1" 2>/dev/null |
    sed -n 's/^ *standard::content-type: //p'
}
for name in register.pwk REGISTER.PWK Mixed.Pwk; do
  printf '12\r\n1\r\n' >"$work/$name"
  expect_same "type of $name" "application/x-penwick-register" "$(probe "$work/$name")"
done
printf 'hello\n' >"$work/notes.txt"
[[ $(probe "$work/notes.txt") != application/x-penwick-register ]] || fail "a .txt file is a register"
grep -qx 'application/x-penwick-register text/plain' "$share/mime/subclasses" ||
  fail "the register type is not a subclass of text/plain"

out=$(mandoc -Tlint -W warning "$share/man/man1/penwick.1.gz" 2>&1) || fail "mandoc: $out"
expect_same "mandoc lint" "" "$out"
man_text=$(mandoc -Tascii "$share/man/man1/penwick.1.gz" | sed 's/.\x08//g')
for word in SYNOPSIS FILES ENVIRONMENT CUPS_SERVER DISPLAY WAYLAND_DISPLAY --help --version; do
  [[ "$man_text" == *"$word"* ]] || fail "the man page does not mention $word"
done
echo "install: all checks passed"
