// The topic texts as the help window shows them, one literal a line, blanks at
// line ends included.
#include "HelpTopics.h"

#include "Version.h"

namespace penwick {

namespace {

// Rows stand in the order the topic list shows them, and the first twelve, "Problems?" to
// "Transaction|Edit Check", are the ones kClassicTopicCount counts, so a new topic goes after
// them. The name is also the lookup key: HelpWindow cuts the selected name to 31 characters and
// then wants an exact match, so a longer name would show nothing. The longest now,
// "Transaction|Entering Checks", has 27. Of two equal names ShowTopic would find the first.
// Adjacent literals join into one, so a comma left out after a name would still compile, with the
// text run into the name and Text empty.
constexpr HelpTopic kTopics[] = {
    {"Problems?",
     "I have tested this program on my \r\n"
     "computer with a VGA monitor and \r\n"
     "postscript printer, however if Penwick does not function with your \r\n"
     "computer please notify the author."},
    {"Overview", "Penwick version " PENWICK_VERSION " is a check\r\n"
                 "register application that runs\r\n"
                 "under Windows 3.0 on the Intel\r\n"
                 "x86.  It allows the user to easily\r\n"
                 "enter transaction into the register,\r\n"
                 "edit transactions, print reports,\r\n"
                 "and ballance the register.  "},
    {"File|New",
     "Saves data currently in the register,\r\n"
     "then clears the register and asks for\r\n"
     "new opening ballance."},
    {"File|Open",
     "Brings up file open dialog box.  Read\r\n"
     "previously saved data file"},
    {"File|SaveAs",
     "Allows the user to save current register\r\n"
     "with a new filename"},
    {"File|Save", "Saves check register with current filename"},
    {"File|Print Report",
     "Brings up dialog box to enter beginning\r\n"
     "and ending dates then searches for all \r\n"
     "transactions during specified time \r\n"
     "period, calculates total deposits \r\n"
     "and withdrawals during the time period,\r\n"
     "and then send the report to Windows \r\n"
     "Print manager."},
    {"File|Print Register", "Prints every transaction in register"},
    {"File|About", "Brings up about dialog box"},
    {"Transaction|Add Check", "Allows user to enter check information"},
    {"Transaction|Delete Check", "Allows user to delete check from register"},
    {"Transaction|Edit Check", "Allows user to edit check"},
    {"File|Import",
     "Reads your bank's statement (OFX or\r\n"
     "QFX), a QIF or a CSV file; a file of several\r\n"
     "accounts asks which to take.\r\n"
     "A review lists every line: Add, Match,\r\n"
     "Imported before, or Refused and why;\r\n"
     "Space changes a line's action, Import\r\n"
     "applies them, Cancel changes nothing.\r\n"
     "A check matches its row when the\r\n"
     "numbers agree and it posts up to 180\r\n"
     "days later; without a number, within 4\r\n"
     "days.\r\n"
     "Unknown CSV columns are asked once\r\n"
     "per bank."},
    {"File|Export",
     "Writes the register as CSV, QIF, a journal\r\n"
     "for hledger and ledger, or the PDF of its\r\n"
     "printed pages, as the type chosen or the\r\n"
     "file's extension says.\r\n"
     "In the CSV, a number or description that\r\n"
     "begins with = + - @ or ' gets a leading '\r\n"
     "so that a spreadsheet shows it as text;\r\n"
     "Import takes it away again. In the journal\r\n"
     "a \";\" of a description is written as \",\" (the\r\n"
     "whole text follows in a \"; description:\"\r\n"
     "comment), and the opening balance\r\n"
     "stands on the earliest date of the\r\n"
     "register's rows."},
    {"File|Start Next Register",
     "When the register is full: writes a new\r\n"
     "register that opens with the cleared\r\n"
     "balance and holds the checks not yet\r\n"
     "cleared, and opens it. The old file is kept\r\n"
     "as it was. Its file dialog starts in the\r\n"
     "register's folder."},
    {"Edit|Undo and Find",
     "Undo (Ctrl+Z) takes back the last step:\r\n"
     "an opening balance, a check or deposit\r\n"
     "added, an edit, a deletion, a Reconcile,\r\n"
     "an Import or a Restore Backup. Redo\r\n"
     "(Ctrl+Y) does it again. Neither writes the\r\n"
     "file: Save does. New, Open and Start\r\n"
     "Next Register start afresh.\r\n"
     "\r\n"
     "Find (Ctrl+F) looks for a text in the\r\n"
     "number, date, description, amounts,\r\n"
     "balance and memo of each row, after the\r\n"
     "row at the top, and brings the row it\r\n"
     "finds to the top. Find Next (F3) goes on."},
    {"Edit|Row Cursor",
     "While the table has the keyboard, one\r\n"
     "row is current, framed with dots: Up,\r\n"
     "Down, Page Up, Page Down, Home, End\r\n"
     "or a click move it.\r\n"
     "Edit Row... (Enter) edits it, Delete Row\r\n"
     "(Delete) deletes it after asking, Cleared\r\n"
     "(Space) sets or removes its mark; the\r\n"
     "right button, Menu or Shift+F10 show\r\n"
     "the three.\r\n"
     "A deposit without its mark does not\r\n"
     "count in the cleared balance.\r\n"
     "Transaction|Edit Deposit... lists the\r\n"
     "deposits."},
    {"File|Backups",
     "Each save keeps what it replaces as a\r\n"
     "backup in ~/.local/state/penwick: the last\r\n"
     "20 saves, and each of the last 30 days as\r\n"
     "it stood at its end.\r\n"
     "Restore Backup lists them by date and\r\n"
     "rows and reads one into the window\r\n"
     "(Undo takes it back).\r\n"
     "Unsaved changes are kept for recovery\r\n"
     "at the next start; a save cut off part-way\r\n"
     "is told at the next open, which offers the\r\n"
     "backup."},
    {"File|Shared Files",
     "A register open in a window is locked.\r\n"
     "Penwick asks before it opens a register\r\n"
     "open in another window, and before it\r\n"
     "saves over one changed outside its\r\n"
     "window. A damaged file is not read.\r\n"
     "A register that cannot be locked is told\r\n"
     "once, and still checked before each save."},
    {"Keyboard",
     "Ctrl+N New, Ctrl+O Open, Ctrl+S Save,\r\n"
     "Ctrl+Shift+S Save As, Ctrl+P Print\r\n"
     "Register, Ctrl+Q Quit, F1 HELP! Ctrl+Z\r\n"
     "Undo, Ctrl+Y Redo, Ctrl+F Find, F3 Find\r\n"
     "Next.\r\n"
     "In a list, Enter or Space on the selected\r\n"
     "line does what a double click does.\r\n"
     "Dates are typed as 12/31/91,\r\n"
     "12/31/1991 or 1/2/91; in a date + and -\r\n"
     "step a day, t gives today; in a check's\r\n"
     "number + and - step it (empty: the\r\n"
     "highest plus one).\r\n"
     "In this window Enter shows the topic\r\n"
     "and Escape closes the window."},
    {"Screen Reader",
     "Tab puts the keyboard on the register\r\n"
     "table: a screen reader reads the current\r\n"
     "row, and the new row or cell each time\r\n"
     "the cursor moves; Left and Right go\r\n"
     "across the row's cells. Each dialog is\r\n"
     "named by its heading, each field by its\r\n"
     "label. Tab reaches the text of a help\r\n"
     "topic, which takes the focus while a\r\n"
     "screen reader runs. The table takes the\r\n"
     "desktop's colours, a dark palette too. On\r\n"
     "X11 a box opens over its window; under\r\n"
     "Wayland the desktop places it."},
    {"Transaction|Entering Checks",
     "Amounts are taken as people write them:\r\n"
     "50 is 50.00, and blanks, a leading $ and\r\n"
     "thousands commas are left out; over\r\n"
     "9999.99 Penwick says \"Amounts cannot\r\n"
     "be more than $9999.99\".\r\n"
     "A refused amount or date comes back as\r\n"
     "typed.\r\n"
     "A payee's first letters offer the payees\r\n"
     "used before, also in earlier registers;\r\n"
     "taking one fills its last amount.\r\n"
     "The memo line (60 characters) is saved,\r\n"
     "shown as the row's tool tip, found by\r\n"
     "Find and exported."},
    {"File|Printer Setup",
     "Opens the setup of your default printer:\r\n"
     "paper size, orientation, two-sided\r\n"
     "printing, quality and copies.\r\n"
     "OK keeps your choices for that printer,\r\n"
     "for Penwick and every other program;\r\n"
     "Cancel keeps nothing."},
    {"File|Export as PDF",
     "Export's type PDF (the printed register)\r\n"
     "writes the very pages Print Register\r\n"
     "prints, on the paper your printer's\r\n"
     "settings name, else Letter, to a file:\r\n"
     "nothing is printed.\r\n"
     "penwick --export pdf FILE.pwk writes\r\n"
     "them to standard output."},
    {"File|Quit",
     "Closes the window, as its close box does\r\n"
     "(Ctrl+Q); with unsaved changes it asks\r\n"
     "first whether to save them.\r\n"
     "While there are any, the caption begins\r\n"
     "with *."},
    {"Transaction|Add Deposit",
     "Allows user to enter deposit information:\r\n"
     "the date, a description and the amount.\r\n"
     "The deposit is added after the last row,\r\n"
     "with its running balance."},
    {"Transaction|Delete Deposit",
     "Lists the deposits by date and amount.\r\n"
     "A double click on one, or Enter, deletes it\r\n"
     "from the register, and the balances after\r\n"
     "it follow."},
    {"Reconcile",
     "Balances the register with the bank.\r\n"
     "Mark the checks the bank has paid, then\r\n"
     "type the bank's balance.\r\n"
     "When the cleared balance differs,\r\n"
     "Penwick tells the difference and can\r\n"
     "book it as a Ballance Adjustment.\r\n"
     "Undo takes the whole Reconcile back."},
    {"View|Balance Chart",
     "Draws the running balance over the\r\n"
     "dates of the rows as a step line, and the\r\n"
     "cleared balance as a second one; below\r\n"
     "zero the line is red.\r\n"
     "Today and zero are marked.\r\n"
     "The chart follows the register as it\r\n"
     "changes; Escape closes it."},
};

}  // namespace

// The span takes its length from the array, so a topic added above reaches both the list that
// HelpWindow::Setup fills and the search in ShowTopic with no count to adjust. It refers to
// kTopics without copying it, which holds because the array and its literals last as long as the
// program. A const at namespace scope would be private to this source file by default; the extern
// declaration in HelpTopics.h, included above, is what lets the help window link to it.
const std::span<const HelpTopic> kHelpTopics = kTopics;

}  // namespace penwick
