#!/usr/bin/env python3
"""penwick --import-plan and --import, read by a script: the plan's lines,
the accounts of a file of several, the refusals and their statuses, the
import written with its backup, a register a window holds refused.

Usage: import_command_line.py PENWICK FIXTURES"""
import fcntl
import os
import shutil
import subprocess
import sys
import tempfile

penwick, fixtures = sys.argv[1], sys.argv[2]
failures = []


def check(what, got, wanted):
    if got != wanted:
        failures.append(f"{what}:\n  got    {got!r}\n  wanted {wanted!r}")


with tempfile.TemporaryDirectory() as home:
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/.config",
               XDG_STATE_HOME=home + "/.local/state", TZ="UTC")
    env.pop("DISPLAY", None)  # needs none
    for name in ["before_statement.pwk", "statement.ofx", "two_accounts.ofx", "investment.ofx"]:
        shutil.copy(os.path.join(fixtures, name), home)
    register = home + "/before_statement.pwk"
    original = open(register, "rb").read()

    def run(*args):
        done = subprocess.run([penwick, *args], env=env, cwd=home, capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr

    status, out, err = run("--import-plan", "statement.ofx", register)
    check("plan status", (status, err), (0, ""))
    check("plan", [line.split("\t") for line in out.splitlines()], [
        ["add", "2024-03-12", "103", "-45.00", "Hardware"],
        ["match", "2024-03-06", "101", "-12.50", "GROCER 101", "2"],
        ["add", "2024-03-09", "", "-80.00", "POWER CO AUTOPAY"],
        ["match", "2024-03-08", "", "500.00", "PAYROLL", "4"],
        ["add", "2024-03-11", "", "-4.75", "Coffee & Cake"],
        ["refused", "2024-03-13", "", "-12000.00", "Used car", "the amount is over 9999.99"],
        ["refused", "2024-03-14", "", "", "Interest", "the amount is 0 or cannot be read"],
    ])
    check("the plan changes nothing", open(register, "rb").read(), original)

    status, out, err = run("--import-plan", "two_accounts.ofx", register)
    check("several accounts", (status, out, err.splitlines()[1:]),
          (2, "", ["4567\tChecking ...4567, 2 transactions, 2024-03-05 to 2024-03-06",
                   "8888\tSavings ...8888, 1 transaction, 2024-03-10 to 2024-03-10"]))
    status, out, err = run("--import-plan", "two_accounts.ofx", "--account", "8888", register)
    check("the account chosen", (status, out), (0, "add\t2024-03-10\t\t100.00\tTransfer in\n"))

    status, out, err = run("--import-plan", "investment.ofx", register)
    check("an investment statement", (status, out, err),
          (1, "", "penwick: investment.ofx: The file holds an investment account's statement, "
                  "which a check register cannot take\n"))
    with open(home + "/bank.csv", "w") as f:
        f.write("Wann;Was;Betrag\n05.03.2024;Miete;-600,00\n")
    status, out, err = run("--import-plan", "bank.csv", register)
    check("unknown columns", (status, err),
          (1, "penwick: The columns of this file are not known; import it once in the window\n"))

    # A window holds the register: refused, nothing written.
    with open(home + "/.before_statement.pwk.lock", "a") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        status, out, err = run("--import", "statement.ofx", register)
        check("held by a window", (status, err),
              (1, "penwick: The register is already open in another window.\n"))
    check("nothing written while held", open(register, "rb").read(), original)

    status, out, err = run("--import", "statement.ofx", register)
    check("import", (status, out, err),
          (0, "Added 3, matched 2 (1 marked cleared), refused 2\n"
              "2024-03-13 -12000.00 Used car: the amount is over 9999.99\n"
              "2024-03-14 Interest: the amount is 0 or cannot be read\n", ""))
    backups = os.listdir(home + "/.local/state/penwick/backups")
    check("one backup of the file replaced", len(backups), 1)
    status, out, err = run("--import-plan", "statement.ofx", register)
    check("the same statement again", [line.split("\t")[0] for line in out.splitlines()],
          ["match", "match", "match", "match", "match", "refused", "refused"])

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("import from the command line: all checks passed")
