#!/usr/bin/env python3
"""Writes bad_input.scn from the tables below: run it here after changing them.

Every dialog that takes an amount gets every bad amount, the entry dialog
every bad date, and texts at and past each field's limit, non-ASCII and
control characters and pasted line breaks. A bad amount or date is refused
with its message and the dialog again; a date is stored as MM/DD/YY; any
other text is stored as the field takes it; no balance goes wrong.
"""

INVALID = ('Invalid character in number', ' ')
FORMAT = ('All numbers must be in this format:  123.45', 'Invalid Number Format ')
TOO_LARGE = ('Amounts cannot be more than $9999.99', 'Invalid Number Format ')

# (typed, what the 10-character field holds, the refusal)
BAD_AMOUNTS = [
    ('-0', '-0', INVALID),
    ('-1.00', '-1.00', INVALID),
    ('1e5', '1e5', INVALID),
    ('12,34', '12,34', INVALID),
    ('12,50', '12,50', INVALID),  # a comma before two digits is no thousands comma
    ('\u00e9.00', '\u00e9.00', INVALID),
    ('.', '.', FORMAT),
    ('', '', FORMAT),
    ('12.345', '12.345', FORMAT),
    ('1234.567', '1234.567', FORMAT),
    ('1.2.34', '1.2.34', FORMAT),  # a second point would corrupt every later balance
    ('10000', '10000', TOO_LARGE),
    ('12345678', '12345678', TOO_LARGE),  # no longer cut: the field takes 10 characters
    ('12345678901', '1234567890', TOO_LARGE),  # cut at the field's 10 characters
]

# Amounts as people type them, taken as deposits: (typed, stored).
TAKEN_AMOUNTS = [
    ('5', '5.00'),
    ('12.5', '12.50'),
    (' 5', '5.00'),
    ('5 ', '5.00'),
    ('\t1.00', '1.00'),  # pasted with a tab, which becomes a blank
    ('1.00\n', '1.00'),  # pasted with its line break, which becomes a blank
    ('$2,450.00', '2450.00'),
]

DATE = ('All dates must be in this format: 12/31/91', 'Invalid Date Format')

# (typed, what the 10-character field holds): each is refused.
BAD_DATES = [
    ('', ''),
    ('07/04\n/91', '07/04 /91'),  # pasted with its line break
    ('07/04/91 ', '07/04/91 '),
    ('7-4-91', '7-4-91'),
    ('2005-03-09', '2005-03-09'),
    ('07/04/191', '07/04/191'),
    ('007/04/91', '007/04/91'),
    ('07/04', '07/04'),
    ('07/04/9\u0661', '07/04/9\u0661'),  # a digit, but not an ASCII one
    ('02/30/26', '02/30/26'),  # days that do not exist
    ('02/29/26', '02/29/26'),
    ('13/01/26', '13/01/26'),
    ('00/10/91', '00/10/91'),
    ('10/00/91', '10/00/91'),
    ('07/04/1968', '07/04/1968'),  # four-digit years outside 1969-2068
    ('07/04/2069', '07/04/2069'),
]

# Checks that are taken: (number, date, payee, amount) as typed, then as stored.
TAKEN = [
    (('1234', '07/04/91', 'x' * 40, '9999.99'), ('1234', '07/04/91', 'x' * 40, '9999.99')),
    (('12345', '7/4/1991', 'y' * 45, '.50'), ('1234', '07/04/91', 'y' * 40, '.50')),
    (('1\r\n2', '7/4/91', 'Grocer\nMain St', '05.00'), ('1 2', '07/04/91', 'Grocer Main St', '05.00')),
    (('\u00e7a', '02/29/00', 'Caf\u00e9 M\u00fcller \u20ac \u263a', '0.00'),
     ('\u00e7a', '02/29/00', 'Caf\u00e9 M\u00fcller \u20ac \u263a', '0.00')),
    (('', '12/31/2068', 'Tab\there', '1.00'), ('', '12/31/68', 'Tab here', '1.00')),
    (('\x1b1', '07/04/91', 'Nul\x00 and bell\x07', '1.00'), (' 1', '07/04/91', 'Nul  and bell ', '1.00')),
    (('7', '1/1/1969', 'Grocer\r\nMain St\r\n', '2.00'), ('7', '01/01/69', 'Grocer Main St ', '2.00')),
]


def q(text):
    text = text.replace('\\', '\\\\').replace('"', '\\"').replace('\r', '\\r') \
        .replace('\n', '\\n').replace('\t', '\\t')
    return '"' + ''.join('\\x%02x' % ord(c) if ord(c) < 0x20 else c for c in text) + '"'


def refused_date(date_shown):
    """OK on the open entry dialog with a bad date typed and a good amount:
    the date message, then the dialog again with the date as typed, focused,
    and the amount as typed; Cancel then."""
    step('set Amount "1.00"')
    step('press OK')
    step('expect message %s %s' % (q(DATE[0]), q(DATE[1])))
    step('press OK')
    step('expect dialog ADDCHECK')
    step('text Date ' + q(date_shown))
    step('focused Date')
    step('text Amount "1.00"')
    step('press Cancel')


def cents(amount):
    whole, frac = amount.split('.')
    return int(whole or '0') * 100 + int(frac)


def money(value):
    text = '%d.%02d' % divmod(abs(value), 100)
    return ('-' if value < 0 else '') + text


out = []
step = out.append
step('# Written by make_bad_input.py from its tables; change them there.')
step('# Bad input in every dialog that takes an amount or a text: each bad amount')
step('# is refused with its message and the dialog again, each text stored as the')
step('# field takes it (line breaks become blanks), and no balance goes wrong.')
step('today 07/04/1991')
step('start')
step('expect dialog ABOUT')
step('press OK')
step('expect main')

# The opening balance.
step('')
step('# New: the opening balance.')
step('menu New')
for typed, held, refusal in BAD_AMOUNTS:
    if refusal is None:
        continue
    step('expect input "Opening Ballance" "Input opening ballance"')
    step('type ' + q(typed))
    step('value ' + q(held))
    step('press OK')
    step('expect message %s %s' % (q(refusal[0]), q(refusal[1])))
    step('press OK')
step('expect input "Opening Ballance" "Input opening ballance"')
step('type "100.00"')
step('press OK')
step('expect main')
step('row 0 "XXX" "07/04/91" "Opening Ballance" "100.00" "X" "" "100.00"')

# Check and deposit entry refuse each bad amount; Cancel then adds nothing.
for menu, what in (('AddCheck', 'Add Check'), ('AddDeposit', 'Add Deposit')):
    step('')
    step('# %s: every bad amount is refused, the dialog shows what was typed.' % what)
    for typed, held, refusal in BAD_AMOUNTS:
        if refusal is None:
            continue
        step('menu %s' % menu)
        step('expect dialog ADDCHECK')
        step('set Amount ' + q(typed))
        step('text Amount ' + q(held))
        step('press OK')
        step('expect message %s %s' % (q(refusal[0]), q(refusal[1])))
        step('press OK')
        step('expect dialog ADDCHECK')
        step('text Amount ' + q(held))
        step('focused Amount')
        step('press Cancel')
        step('expect main')
    step('')
    step('# %s: every bad date is refused; the dialog comes back as typed.' % what)
    for typed, held in BAD_DATES:
        step('menu %s' % menu)
        step('expect dialog ADDCHECK')
        step('set Date ' + q(typed))
        step('text Date ' + q(held))
        refused_date(held)
        step('expect main')
    step('# A bad amount and a bad date: the amount is told first, then the date.')
    step('menu %s' % menu)
    step('expect dialog ADDCHECK')
    step('set Date "02/30/91"')
    step('set Amount "12,34"')
    step('press OK')
    step('expect message %s %s' % (q(INVALID[0]), q(INVALID[1])))
    step('press OK')
    step('expect dialog ADDCHECK')
    step('text Date "02/30/91"')
    step('set Amount "1.00"')
    step('press OK')
    step('expect message %s %s' % (q(DATE[0]), q(DATE[1])))
    step('press OK')
    step('expect dialog ADDCHECK')
    step('press Cancel')
    step('expect main')
    step('row 1 "" "" "" "" "" "" ""')

# Checks whose texts are at or past their limits, or odd.
step('')
step('# Texts at and past each limit, non-ASCII and control characters, pasted line breaks.')
balance = 10000
rows = []
for typed, stored in TAKEN:
    number, date, payee, amount = typed
    step('menu AddCheck')
    step('expect dialog ADDCHECK')
    step('set Number ' + q(number))
    step('set Date ' + q(date))
    step('set Payee ' + q(payee))
    step('set Amount ' + q(amount))
    step('press OK')
    step('expect main')
    balance -= cents(stored[3])
    rows.append((stored, balance))
# Amounts as people type them are taken, as deposits.
deposits = []
for typed, stored in TAKEN_AMOUNTS:
    step('menu AddDeposit')
    step('expect dialog ADDCHECK')
    step('set Amount ' + q(typed))
    step('press OK')
    step('expect main')
    balance += cents(stored)
    deposits.append((stored, balance))

# Edit Check refuses each bad amount and keeps the check as it was.
step('')
step('# Edit Check: every bad amount is refused and comes back as typed; Cancel')
step('# then keeps the check\'s amount.')
step('menu EditCheck')
step('expect dialog EDIT_CHECK')
for typed, held, refusal in BAD_AMOUNTS:
    if refusal is None:
        continue
    step('dblclick Checks "1234  $9999.99"')
    step('expect dialog ADDCHECK')
    step('set Amount ' + q(typed))
    step('press OK')
    step('expect message %s %s' % (q(refusal[0]), q(refusal[1])))
    step('press OK')
    step('expect dialog ADDCHECK')
    step('text Amount ' + q(held))
    step('focused Amount')
    step('press Cancel')
    step('expect dialog EDIT_CHECK')
step('')
step('# Edit Check: every bad date is refused; the check keeps its date.')
for typed, held in BAD_DATES:
    step('dblclick Checks "1234  $9999.99"')
    step('expect dialog ADDCHECK')
    step('set Date ' + q(typed))
    refused_date(held)
    step('expect dialog EDIT_CHECK')
step('press Finished')
step('expect main')

# What the file holds: every text as stored, every balance exact.
step('')
step('# The file: 2001 lines, every text as stored, every balance exact.')
step('menu Save')
step('expect dialog 32513')
step('type "bad.pwk"')
step('press OK')
step('expect main')
step('filelines "bad.pwk" 2001')
step('fileline "bad.pwk" 1 "%d"' % (len(rows) + len(deposits) + 1))


def field_line(row, offset):
    return 2 + (row - 1) * 10 + offset


def padded(text, width):
    return text + ' ' * (width - len(text)) if len(text) < width else text


for index, ((number, date, payee, amount), value) in enumerate(rows, start=2):
    step('fileline "bad.pwk" %d %s' % (field_line(index, 3), q(number)))
    step('fileline "bad.pwk" %d %s' % (field_line(index, 4), q(date)))
    step('fileline "bad.pwk" %d %s' % (field_line(index, 5), q(payee)))
    step('fileline "bad.pwk" %d %s' % (field_line(index, 7), q(amount)))
    step('fileline "bad.pwk" %d %s' % (field_line(index, 8), q(padded(money(value), 7))))
for index, (amount, value) in enumerate(deposits, start=len(rows) + 2):
    step('fileline "bad.pwk" %d %s' % (field_line(index, 6), q(amount)))
    step('fileline "bad.pwk" %d %s' % (field_line(index, 8), q(padded(money(value), 8 if value < 0 else 7))))
step('close')
step('expect ended')

with open('bad_input.scn', 'w', encoding='utf-8') as f:
    f.write('\n'.join(out) + '\n')
