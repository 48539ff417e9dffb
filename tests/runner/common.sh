# Shared by the runner's shell tests: a temporary folder, removed on exit,
# with a TMPDIR in it where the runner can still make its HOME once it has
# left the root account.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work" && mkdir "$work/tmp" && chmod 1777 "$work/tmp"
export TMPDIR=$work/tmp
