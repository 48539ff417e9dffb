#!/usr/bin/env python3
"""Exports registers with `penwick --export` and reads them back with tools
no one here wrote: hledger and ledger give the register's last balance for
assets:checking, Finance::QIF reads every record, Python's csv module every
row.

Usage: outside_readers.py PENWICK REGISTER.pwk...
"""
import csv
import datetime
import io
import os
import re
import subprocess
import sys
import tempfile
from decimal import Decimal

FIELDS = ['InUse', 'IsDeposit', 'Cleared', 'Number', 'Date', 'Description', 'DepositAmount',
          'CheckAmount', 'Balance', 'Memo']
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print('FAIL:', what)


def read_register(path):
    lines = open(path, encoding='utf-8', newline='').read().split('\r\n')
    count = int(lines[0])
    rows = []
    for i in range(count):
        block = lines[1 + 10 * i:11 + 10 * i]
        rows.append(dict(zip(FIELDS, block)))
    return rows


def money(text):
    return Decimal(text.replace('$', '').replace(',', ''))


def stored_date(text):
    try:
        return datetime.datetime.strptime(text.strip(), '%m/%d/%y').date()
    except ValueError:
        return None


def export(penwick, fmt, path):
    run = subprocess.run([penwick, '--export', fmt, path], capture_output=True,
                         env={k: v for k, v in os.environ.items() if k not in ('DISPLAY', 'WAYLAND_DISPLAY')})
    check(run.returncode == 0, f'--export {fmt} {path}: status {run.returncode} {run.stderr!r}')
    return run.stdout


def balance_by(tool, journal):
    out = subprocess.run([tool, '-f', journal, 'balance', 'assets:checking'], capture_output=True,
                         text=True, check=True).stdout
    line = next((l for l in out.splitlines() if l.strip().endswith('assets:checking')), '')
    amount = line.strip().rsplit(None, 1)[0] if line else '(none)'
    return money(amount) if amount != '0' else Decimal(0)


def qif_records(path):
    script = r'''
use Finance::QIF;
my $qif = Finance::QIF->new(file => $ARGV[0], autodetect => 1);
while (my $r = $qif->next) {
  print join("\t", map { $_ // "" } @$r{qw(header date transaction number payee status)}), "\n";
}'''
    out = subprocess.run(["perl", "-e", script, path], capture_output=True, check=True).stdout
    return [line.split('\t') for line in out.decode('utf-8').splitlines()]


def main():
    penwick, registers = sys.argv[1], sys.argv[2:]
    work = tempfile.mkdtemp(prefix='penwick-outside-')
    for path in registers:
        name = os.path.basename(path)
        rows = read_register(path)
        last = Decimal(rows[-1]['Balance'].strip())

        journal = os.path.join(work, name + '.journal')
        open(journal, 'wb').write(export(penwick, 'journal', path))
        for tool in ('hledger', 'ledger'):
            got = balance_by(tool, journal)
            print(f'{name}: {tool} balance assets:checking = ${got} (register: {last})')
            check(got == last, f'{name}: {tool} gives {got}, the register {last}')

        qif = os.path.join(work, name + '.qif')
        open(qif, 'wb').write(export(penwick, 'qif', path))
        records = qif_records(qif)
        print(f'{name}: Finance::QIF read {len(records)} records (register: {len(rows)} rows)')
        check(len(records) == len(rows), f'{name}: Finance::QIF read {len(records)} records')
        for row, (header, date, amount, number, payee, status) in zip(rows, records):
            cents = Decimal((row['DepositAmount'] if row['IsDeposit'] == '1' else row['CheckAmount']).strip() or 0)
            expected = cents if row['IsDeposit'] == '1' else -cents
            day = stored_date(row['Date'])
            check(header == 'Type:Bank', f'{name}: header {header}')
            check(date == (day.strftime('%m/%d/%Y') if day else row['Date'].strip()), f'{name}: date {date}')
            check(Decimal(amount) == expected, f'{name}: amount {amount} for {expected}')
            check(number == ('' if row['Number'].strip() in ('', 'XXX') else row['Number'].strip()),
                  f'{name}: number {number!r}')
            check(payee == row['Description'].strip(), f'{name}: payee {payee!r}')
            check(status == ('*' if row['Cleared'] == '1' else ''), f'{name}: status {status!r}')

        data = export(penwick, 'csv', path)
        lines = data.split(b'\r\n')
        check(lines[-1] == b'' and all(b'\n' not in l for l in lines), f'{name}: CSV lines end in CR LF')
        table = list(csv.DictReader(io.StringIO(data.decode('utf-8'), newline='')))
        print(f'{name}: csv read {len(table)} rows (register: {len(rows)} rows)')
        check(len(table) == len(rows), f'{name}: csv read {len(table)} rows')
        for row, line in zip(rows, table):
            day = stored_date(row['Date'])
            deposit = row['IsDeposit'] == '1'
            expected = {
                'Number': row['Number'].strip(),
                'Date': day.isoformat() if day else row['Date'].strip(),
                'Description': row['Description'].strip(),
                'Deposit': row['DepositAmount'].strip() if deposit else '',
                'Withdrawal': '' if deposit else row['CheckAmount'].strip(),
                'Cleared': 'yes' if row['Cleared'] == '1' else 'no',
                'Balance': row['Balance'].strip(),
                'Memo': row['Memo'].strip(),
            }
            check(line == expected, f'{name}: csv row {line} for {expected}')
    subprocess.run(['rm', '-rf', work], check=True)
    print(f'{len(registers)} registers: ' + ('all checks passed' if not failures else f'{len(failures)} failures'))
    return 1 if failures else 0


sys.exit(main())
