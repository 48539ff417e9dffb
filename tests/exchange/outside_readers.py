#!/usr/bin/env python3
"""Exports registers with `penwick --export` and reads them back with tools
no one here wrote: hledger and ledger give the register's last balance for
assets:checking, its balance at the opening row's own date when rows were
typed before it, and read every transaction back field by field (`hledger
print -O csv`, `ledger csv`: date, mark, code, description, amount);
Finance::QIF reads every record, Python's csv module every row.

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


def balance_before(tool, journal, day):
    """The balance of assets:checking on the days before `day`."""
    end = day.isoformat() if tool == 'hledger' else day.strftime('%Y/%m/%d')
    out = subprocess.run([tool, '-f', journal, 'balance', 'assets:checking', '-e', end],
                         capture_output=True, text=True, check=True).stdout
    line = next((l for l in out.splitlines() if l.strip().endswith('assets:checking')), '')
    return money(line.strip().rsplit(None, 1)[0]) if line else Decimal(0)


def booking_dates(rows):
    """The date each row is booked on, as the journal's rule says: its own,
    else the nearest earlier row's (the first later one's before any); the
    opening row's on the earliest of all when that is earlier."""
    dates = [stored_date(row['Date']) for row in rows]
    real = [d for d in dates if d]
    if not real:
        return None
    last, booked = real[0], []
    for day in dates:
        last = day or last
        booked.append(last)
    booked[0] = min(real)
    return booked


def journal_transactions(tool, journal):
    """(date, mark, code, description, comment, assets:checking amount) a
    transaction, as the tool reads it back."""
    if tool == 'hledger':
        out = subprocess.run(['hledger', '-f', journal, 'print', '-O', 'csv'], capture_output=True,
                             text=True, check=True).stdout
        found = {}
        for line in csv.DictReader(io.StringIO(out)):
            if line['account'] == 'assets:checking':
                found[int(line['txnidx'])] = (line['date'], line['status'], line['code'],
                                              line['description'], line['comment'],
                                              Decimal(line['amount']))
        return [found[i] for i in sorted(found)]
    out = subprocess.run(['ledger', '-f', journal, 'csv', 'assets:checking'], capture_output=True,
                         text=True, check=True).stdout
    # ledger escapes a quote with a backslash; it names a transaction without
    # a description "<Unspecified payee>".
    return [(date.replace('/', '-'), status, code, '' if payee == '<Unspecified payee>' else payee,
             note, Decimal(amount))
            for date, code, payee, _account, _commodity, amount, status, note
            in csv.reader(io.StringIO(out), escapechar='\\', doublequote=False)]


def csv_text(text):
    """A text field as the CSV guards it from spreadsheets."""
    return "'" + text if text[:1] in ('=', '+', '-', '@', '\t', '\r', "'") else text


def check_journal(name, rows, journal):
    booked = booking_dates(rows)
    for tool in ('hledger', 'ledger'):
        read = journal_transactions(tool, journal)
        check(len(read) == len(rows), f'{name}: {tool} read {len(read)} transactions')
        for i, (row, got) in enumerate(zip(rows, read)):
            date, mark, code, description, comment, amount = got
            deposit = row['IsDeposit'] == '1'
            cents = Decimal((row['DepositAmount'] if deposit else row['CheckAmount']).strip() or 0)
            number = row['Number'].strip()
            whole = row['Description'].strip()
            wanted = (booked[i].isoformat() if booked else date, '*' if row['Cleared'] == '1' else '',
                      number if number not in ('', 'XXX') and not set('()') & set(number) else '',
                      whole.replace(';', ','), cents if deposit else -cents)
            check((date, mark, code, description, amount) == wanted,
                  f'{name}: {tool} read row {i + 1} as {got}, the register {wanted}')
            if ';' in whole:
                check(f'description: {whole}' in comment,
                      f'{name}: {tool} row {i + 1} comment {comment!r} lacks {whole!r}')
        own = stored_date(rows[0]['Date'])
        if booked and own and booked[0] < own:
            changes = [Decimal(r['DepositAmount'].strip() or 0) if r['IsDeposit'] == '1'
                       else -Decimal(r['CheckAmount'].strip() or 0) for r in rows]
            wanted = sum((c for c, day in zip(changes, booked) if day < own), Decimal(0))
            got = balance_before(tool, journal, own)
            print(f'{name}: {tool} balance before {own} = ${got} (register: {wanted})')
            check(got == wanted, f'{name}: {tool} gives {got} before {own}, the register {wanted}')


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
        check_journal(name, rows, journal)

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
            if row is rows[0] and booking_dates(rows):
                day = booking_dates(rows)[0]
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
                'Number': csv_text(row['Number'].strip()),
                'Date': day.isoformat() if day else row['Date'].strip(),
                'Description': csv_text(row['Description'].strip()),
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
