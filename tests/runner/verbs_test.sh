#!/usr/bin/env bash
# How the runner takes its steps: a verb it does not know and a step with the
# wrong number of arguments fail at that line with what was wrong, once the
# application has ended only the file steps run on, after a `kill` the
# steps go on in a new start of the application in the same HOME, and
# commands and controls are taken by name as well as by number.
# Usage: verbs_test.sh PENWICK-SCENARIO
set -uo pipefail
runner=$1
source "$(dirname "$0")/common.sh"

started='start\nexpect dialog ABOUT\npress 1\nexpect main\n'
ended="${started}close\nexpect ended\n"
# NAME|STEPS|WHAT THE RUNNER SAYS
cases=(
  'unknown verb|frobnicate 1\n|scenario failed at line 1: frobnicate 1: no such step'
  'too few arguments|today\n|scenario failed at line 1: today: expected 1 arguments, found 0'
  'too many arguments|'"$started"'press 1 2\n|scenario failed at line 5: press 1 2: expected 1 arguments, found 2'
  'files after the end|'"$ended"'writefile "a" "x\\r\\n"\nfileline "a" 1 "x"\n|scenario passed: 8 steps'
  'window after the end|'"$ended"'caption "Penwick"\n|scenario failed at line 7: caption "Penwick": the application has ended'
  'names and numbers|'"$started"'menu New\ntype "100.00"\npress OK\nexpect main\nmenu 201\nexpect dialog ADDCHECK\nset Amount "12.50"\ntext 110 "12.50"\nset 107 "Grocer"\ntext Payee "Grocer"\npress Cancel\nexpect main\ngreyed Undo no\n|scenario passed: 17 steps'
  'an unknown command name|'"$started"'menu AddChek\n|scenario failed at line 5: menu AddChek: no command named AddChek'
  'an unknown control name|'"$started"'menu New\nset Amont "1.00"\n|scenario failed at line 6: set Amont "1.00": no control named Amont'
  'a message box button by name|'"$started"'menu SaveAs\nexpect dialog 32513\npress Cancel\nexpect main\n|scenario passed: 8 steps'
  'a new start after a kill|'"$started"'writefile "a" "x\\r\\n"\nkill\n'"$started"'fileline "a" 1 "x"\ncaption "x"\n|scenario failed at line 12: caption "x": "Penwick version 0.9"'
)
status=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name steps wanted <<<"$entry"
  printf "$steps" >"$work/case.scn"
  out=$("$runner" --timeout 30 "$work/case.scn")
  if [[ $out == "$wanted" ]]; then
    echo "ok $name"
  else
    echo "FAIL $name: got: $out"
    echo "  wanted: $wanted"
    status=1
  fi
done
# The help lists the verbs, and both forms of a command and of a control.
help=$("$runner" --help)
for wanted in '^  menu 1$' '^  set 2$' '^  201 AddCheck$' 'set Amount "12.50"' '^  ADDCHECK:.* 110 Amount'; do
  if grep -qE "$wanted" <<<"$help"; then
    echo "ok help has /$wanted/"
  else
    echo "FAIL help lacks /$wanted/"
    status=1
  fi
done
exit $status
