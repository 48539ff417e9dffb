#!/usr/bin/env bash
# A private CUPS scheduler for tests and for trying printing by hand, that
# never touches the machine's own CUPS setup.
#
#   scripts/print-scheduler.sh start DIR [nodefault] [maxrequest=BYTES]
#   scripts/print-scheduler.sh stop DIR
#
# start: runs cupsd with its own configuration, state, spool, logs and
# ServerBin under DIR, listening only on the socket DIR/cups.sock. It adds a
# raw queue "capture" (the default, unless "nodefault" is given) whose backend
# keeps each job's document as DIR/capture/JOB.pdf and its title as
# DIR/capture/JOB.title, a queue "rejecting" that refuses every job, and
# (without maxrequest) a queue "setup" with a printer description (see below).
# maxrequest=BYTES makes the scheduler refuse larger requests, as when its
# spool has no room.
# Then it prints the lines to eval: CUPS_SERVER, and CUPS_SERVERROOT (an empty
# client folder, so that no lpoptions or client.conf of the machine count).
# stop: ends that cupsd by its process id; the captures and logs stay.
# Nothing is written outside DIR: the list of queues (Printcap) is DIR/printcap
# and the client tools' temporary files are under DIR
# (tests/print/scheduler_files_test.sh checks it).
# Every folder is reachable by an ordinary user (tests may drop to "nobody").
set -euo pipefail

usage() {
  echo "usage: $0 start DIR [nodefault] [maxrequest=BYTES] | stop DIR" >&2
  exit 2
}
(($# >= 2)) || usage
action=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)
sock=$dir/cups.sock
pidfile=$dir/cupsd.pid

stop() {
  [[ -f $pidfile ]] || return 0
  local pid
  pid=$(cat "$pidfile")
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$pidfile"
}

case $action in
  stop)
    stop
    exit 0
    ;;
  start) ;;
  *) usage ;;
esac
makeDefault=yes
maxRequest=0
for option in "${@:3}"; do
  case $option in
    nodefault) makeDefault=no ;;
    maxrequest=*) maxRequest=${option#maxrequest=} ;;
    *) usage ;;
  esac
done

command -v cupsd >/dev/null || PATH=$PATH:/usr/sbin
command -v cupsd >/dev/null || { echo "cupsd is not installed (package cups)" >&2; exit 1; }
stop
# Job numbers start again at 1: captures of an earlier run go too.
rm -rf "$dir/etc" "$dir/state" "$dir/cache" "$dir/spool" "$dir/lib" "$dir/client" "$dir/capture" \
  "$sock"
mkdir -p "$dir"/{etc,state,cache,spool/tmp,log,lib/backend,capture,client}
chmod 755 "$dir" "$dir/client" "$dir/log"
# The backend may run as another account than the caller's.
chmod 1777 "$dir/capture"

system_lib=/usr/lib/cups
for sub in filter daemon notifier cgi-bin monitor driver; do
  [[ -e $system_lib/$sub ]] && ln -s "$system_lib/$sub" "$dir/lib/$sub"
done
for backend in "$system_lib"/backend/*; do
  ln -s "$backend" "$dir/lib/backend/$(basename "$backend")"
done

# The capture backend: called without arguments it lists its device; for a
# job it keeps the document and the title.
cat >"$dir/lib/backend/penwick-capture" <<EOF
#!/bin/sh
if [ \$# -eq 0 ]; then
  echo 'direct penwick-capture "Penwick capture" "Penwick capture"'
  exit 0
fi
out="$dir/capture/\$1"
if [ \$# -ge 6 ]; then cat "\$6" >"\$out.part"; else cat >"\$out.part"; fi
printf '%s\n' "\$3" >"\$out.title"
chmod 644 "\$out.part" "\$out.title"
mv "\$out.part" "\$out.pdf"
exit 0
EOF
chmod 755 "$dir/lib/backend/penwick-capture"

account=()
if [[ $(id -u) -eq 0 ]]; then
  account=("User lp" "Group lp" "SystemGroup root")
fi
{
  echo "ServerRoot $dir/etc"
  echo "StateDir $dir/state"
  echo "CacheDir $dir/cache"
  echo "RequestRoot $dir/spool"
  echo "TempDir $dir/spool/tmp"
  echo "ServerBin $dir/lib"
  echo "DataDir /usr/share/cups"
  echo "DocumentRoot /usr/share/cups/doc-root"
  echo "AccessLog $dir/log/access_log"
  echo "ErrorLog $dir/log/error_log"
  echo "PageLog $dir/log/page_log"
  echo "FileDevice No"
  # The list of queues goes here, not over the machine's /run/cups/printcap.
  echo "Printcap $dir/printcap"
  for line in "${account[@]}"; do echo "$line"; done
} >"$dir/etc/cups-files.conf"

cat >"$dir/etc/cupsd.conf" <<EOF
Listen $sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel info
MaxLogSize 0
PreserveJobHistory Yes
PreserveJobFiles No
MaxJobs 0
MaxRequestSize $maxRequest
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
touch "$dir/etc/printers.conf"

# Foreground mode keeps the daemon's own pid in $!; setsid leaves the caller's
# session and signals alone.
setsid cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
  </dev/null >>"$dir/log/cupsd.out" 2>&1 &
echo $! >"$pidfile"
# A step that fails from here on says so and ends the daemon it started.
trap 'echo "the private scheduler could not be set up; see $dir/log" >&2; stop' ERR

export CUPS_SERVER=$sock CUPS_SERVERROOT=$dir/client
# The client tools' temporary files stay here too.
export TMPDIR=$dir/spool/tmp
for _ in $(seq 100); do
  [[ -S $sock ]] && lpstat -r >/dev/null 2>&1 && break
  if ! kill -0 "$(cat "$pidfile")" 2>/dev/null; then
    echo "cupsd did not start; see $dir/log" >&2
    cat "$dir/log/error_log" "$dir/log/cupsd.out" >&2 2>/dev/null || true
    exit 1
  fi
  sleep 0.1
done
lpstat -r >/dev/null 2>&1 || { echo "cupsd does not answer on $sock" >&2; stop; exit 1; }

lpadmin -p capture -E -v penwick-capture:/capture -D "Penwick capture" 2>/dev/null
lpadmin -p rejecting -E -v penwick-capture:/rejecting 2>/dev/null
cupsreject rejecting
# "setup": a PostScript queue with a printer description from CUPS's sample
# drivers, so that it reports media, orientation, two-sided printing (its
# duplexer installed) and quality for the printer setup. Its backend keeps the
# PostScript it receives, under the same .pdf name; tests read its jobs'
# options on the scheduler, not their text. Setting its option sends the
# description to the scheduler, which a request limit may refuse: a scheduler
# with one has no such queue.
if ((maxRequest == 0)); then
  lpadmin -p setup -E -v penwick-capture:/setup -m drv:///sample.drv/generic.ppd \
    -o Option1=True 2>/dev/null
fi
[[ $makeDefault == yes ]] && lpadmin -d capture

echo "export CUPS_SERVER=$sock"
echo "export CUPS_SERVERROOT=$dir/client"
