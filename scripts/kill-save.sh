#!/usr/bin/env bash
# Kills the real application with SIGKILL at random moments while it saves in
# a loop, KILLS times (default 200), and checks after every kill that the
# register file on disk is a complete register of one of the saved states,
# never a mix or a part. At the end one more save in each folder must go
# through and leave no temporary file behind.
#   scripts/kill-save.sh [KILLS]
# With PENWICK_KILL_IN_PLACE=1 the register has a second name, so every save
# after the first is written in place, and writes are slowed (1 KiB at a time,
# a pause in each flush, tests/storage/SlowWrites.cpp): after a kill the file
# must be whole, or noted as a save cut off (the next open offers its backup);
# a file that is neither is counted as mixed.
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-200}
parallel=${PENWICK_KILL_PARALLEL:-4}  # runs at once
runner=build/tests/runner/penwick-scenario
[ -x "$runner" ] || { echo "build first: $runner is missing" >&2; exit 1; }
in_place=${PENWICK_KILL_IN_PLACE:-0}
preload=
if [ "$in_place" = 1 ]; then
  preload=$PWD/build/tests/storage/libpenwick_slow_writes.so
  [ -e "$preload" ] || { echo "build first: $preload is missing" >&2; exit 1; }
fi

work=$(mktemp -d /tmp/penwick-kill-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tmp"
chmod 1777 "$work/tmp"
chmod 755 "$work"
export TMPDIR=$work/tmp  # the runner's HOMEs, which a kill leaves behind

# One scenario per folder: a register of 1000.00, then one check of 1.00 after
# another, each saved at once.
saves=150
[ "$in_place" = 1 ] && saves=40  # each save is slow there
make_scenario() {  # make_scenario FOLDER
  {
    echo "today 07/04/1991"
    echo "start"
    echo "expect dialog ABOUT"
    echo "press 1"
    echo "expect main"
    echo "menu 303"
    echo 'expect input "Opening Ballance" "Input opening ballance"'
    echo 'type "1000.00"'
    echo "press 1"
    echo "expect main"
    # The first save names a new file (the run's caller has removed the
    # register an earlier run left; an existing one would make the file
    # dialog ask); every later one replaces it. The temporary files an
    # earlier killed run left stay for these saves to sweep.
    echo "menu 301"
    echo "expect dialog 32513"
    echo "type \"$1/reg.pwk\""
    echo "press 1"
    echo "expect main"
    if [ "$in_place" = 1 ]; then echo "run \"ln -f $1/reg.pwk $1/second-name.pwk\""; fi
    for ((i = 1; i <= saves; i++)); do
      echo "menu 201"
      echo "expect dialog ADDCHECK"
      echo "set 102 \"$((1000 + i))\""
      echo "set 107 \"Payee $i\""
      echo 'set 110 "1.00"'
      echo "press 1"
      echo "expect main"
      echo "menu 304"
    done
    echo "expect main"
    echo "close"
    echo "expect ended"
  } >"$2"
}

for ((p = 0; p < parallel; p++)); do
  mkdir -p "$work/f$p"
  chmod 777 "$work/f$p"
  make_scenario "$work/f$p" "$work/f$p.scn"
done

# The file must be exactly what Save writes for the opening row and the
# first N checks, for some N.
verify() {  # verify FILE
  python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
def block(flags, number, date, desc, dep, chk, bal):
    return ''.join(x + '\r\n' for x in list(flags) + [number, date, desc, dep, chk, bal, ''])
blank = block('000', ' ' * 4, ' ' * 8, ' ' * 40, ' ' * 7, ' ' * 7, ' ' * 7)
text = data.decode('utf-8', 'strict')
n = int(text.split('\r\n', 1)[0]) - 1
expected = str(n + 1) + '\r\n' + block('111', 'XXX', '07/04/91', 'Opening Ballance', '1000.00', ' ' * 7, '1000.00')
for i in range(1, n + 1):
    expected += block('100', str(1000 + i), '07/04/91', 'Payee %d' % i, ' ' * 7, '1.00', ('%d.00' % (1000 - i)).ljust(7))
expected += blank * (200 - 1 - n)
sys.exit(0 if text == expected else 1)
PY
}

# How long one whole run takes, so that the kills fall all over it.
begin=$(date +%s%N)
LD_PRELOAD=$preload "$runner" "$work/f0.scn" >/dev/null
full_ms=$((($(date +%s%N) - begin) / 1000000))
verify "$work/f0/reg.pwk" || { echo "the uninterrupted run wrote a wrong file" >&2; exit 1; }

survived=0
midsave=0
failed=0
cut=0
trial() {  # trial FOLDER-INDEX: one run killed at a random moment; prints its verdict
  local p=$1 folder=$work/f$1
  rm -f "$folder/reg.pwk" "$folder/second-name.pwk"
  LD_PRELOAD=$preload "$runner" "$work/f$p.scn" >/dev/null 2>&1 &
  local pid=$!
  local delay=$((RANDOM % full_ms))
  sleep "$(awk -v ms="$delay" 'BEGIN { printf "%.3f", ms / 1000 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local left
  left=$(find "$folder" -name '.penwick-save-*' | wc -l)
  # The note of a save written in place that the kill cut off.
  local notes
  notes=$(grep -lxF "$folder/reg.pwk" "$work"/tmp/*/.local/state/penwick/saving/*.note 2>/dev/null || true)
  [ -z "$notes" ] || rm -f $notes
  if [ ! -e "$folder/reg.pwk" ] || verify "$folder/reg.pwk"; then
    echo "ok $left"
  elif [ -n "$notes" ]; then
    echo "cut $left"
  else
    mkdir -p build/kill-save-damaged
    cp "$folder/reg.pwk" "build/kill-save-damaged/f$p-$RANDOM.pwk"
    echo "damaged $left"
  fi
}

done_kills=0
while ((done_kills < kills)); do
  for ((p = 0; p < parallel && done_kills + p < kills; p++)); do
    trial "$p" >"$work/result$p" &
  done
  wait
  for ((p = 0; p < parallel && done_kills < kills; p++)); do
    read -r verdict left <"$work/result$p"
    done_kills=$((done_kills + 1))
    case $verdict in
      ok) survived=$((survived + 1)) ;;
      cut) cut=$((cut + 1)) ;;
      *) failed=$((failed + 1)) ;;
    esac
    if ((left > 0)); then midsave=$((midsave + 1)); fi
  done
done

# A later save in each folder goes through and sweeps every leftover.
for ((p = 0; p < parallel; p++)); do
  (rm -f "$work/f$p/reg.pwk" "$work/f$p/second-name.pwk" && LD_PRELOAD=$preload "$runner" "$work/f$p.scn" >/dev/null && verify "$work/f$p/reg.pwk") >"$work/final$p" 2>&1 &
done
final_failed=0
for ((p = 0; p < parallel; p++)); do
  wait -n || final_failed=$((final_failed + 1))
done
leftover=$(find "$work"/f* -name '.penwick-save-*' | wc -l)
failed=$((failed + final_failed))
if [ "$in_place" = 1 ]; then
  echo "kill-save in place, slowed: $done_kills kills (runs of ${full_ms} ms, $saves saves each), $survived left a complete register," \
    "$cut were noted as a save cut off, mixed files: $failed of $done_kills; $leftover temporary files after the next save"
else
  echo "kill-save: $done_kills kills (runs of ${full_ms} ms, $saves saves each), $survived left a complete register," \
    "$midsave left a temporary file (killed mid-save), $failed damaged; $leftover temporary files after the next save"
fi
[ "$failed" = 0 ] && [ "$leftover" = 0 ]
