#!/usr/bin/env bash
# The private print scheduler of the tests writes no file outside its own
# folder: neither while it starts and sets up its queues, nor while a job
# prints, nor while it stops (the machine's /run/cups/printcap above all).
# Every file it and the client tools open for writing, make, rename, remove
# or change is traced (strace) and must lie under the folder.
#
#   scheduler_files_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
script=$source_dir/scripts/print-scheduler.sh
dir=$(mktemp -d /tmp/penwick-scheduler-files-XXXXXX)
chmod 755 "$dir"
tracer=
cleanup() {
  "$script" stop "$dir/s" >/dev/null 2>&1 || true
  [[ -n $tracer ]] && wait "$tracer" 2>/dev/null || true
  rm -rf "$dir"
}
trap cleanup EXIT

calls=openat,creat,rename,renameat,renameat2,mkdir,mkdirat,unlink,unlinkat,rmdir,symlink,symlinkat,link,linkat,chmod,fchmodat,chown,fchownat,truncate,utimensat
# The scheduler stays traced until it stops: the trace runs beside the test.
strace -f -qq -e trace=$calls -o "$dir/trace.start" "$script" start "$dir/s" >"$dir/env" 2>&1 &
tracer=$!
for _ in $(seq 200); do
  grep -q CUPS_SERVERROOT "$dir/env" 2>/dev/null && break
  sleep 0.05
done
grep -q CUPS_SERVERROOT "$dir/env" || { cat "$dir/env" >&2; exit 1; }
eval "$(grep '^export' "$dir/env")"
export TMPDIR=$dir/s/spool/tmp
echo "a page" >"$dir/page.txt"
strace -f -qq -e trace=$calls -o "$dir/trace.lp" lp -d capture "$dir/page.txt" >/dev/null
for _ in $(seq 100); do
  [[ -z $(lpstat -o 2>/dev/null) ]] && break
  sleep 0.1
done
"$script" stop "$dir/s"
wait "$tracer" || true
tracer=

# Absolute paths that a call changed or opened for writing, outside the
# folder: a link's own path (not what it points to), and no call that failed
# because the path was already there.
outside=$(python3 - "$dir" "$dir"/trace.* <<'PY'
import re, sys
folder, traces = sys.argv[1], sys.argv[2:]
changing = re.compile(r'^\d+ +(creat|rename\w*|mkdir\w*|unlink\w*|rmdir|symlink\w*|link\w*|'
                      r'chmod|fchmodat|chown|fchownat|truncate|utimensat)\(')
found = set()
for trace in traces:
    for line in open(trace, errors='replace'):
        opened = line.split('(', 1)[0].endswith(('openat', 'open')) and re.search(
            r'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC', line)
        if not (opened or changing.match(line)) or 'EEXIST' in line:
            continue
        paths = re.findall(r'"(/[^"]*)"', line)
        if re.match(r'^\d+ +(symlink|link)', line):
            paths = paths[-1:]
        found.update(p for p in paths
                     if not p.startswith((folder + '/', '/dev/', '/proc/')))
print('\n'.join(sorted(found)))
PY
)
if [[ -n $outside ]]; then
  echo "the scheduler or its tools wrote outside $dir:" >&2
  echo "$outside" >&2
  exit 1
fi
[[ -s $dir/s/printcap ]] || { echo "no list of queues in $dir/s/printcap" >&2; exit 1; }
echo "nothing written outside the scheduler's folder"
