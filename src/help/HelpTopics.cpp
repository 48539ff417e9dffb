// The topic texts as the help window shows them, one literal a line, blanks at
// line ends included.
#include "HelpTopics.h"

#include "Version.h"

namespace penwick {

const std::array<HelpTopic, 20> kHelpTopics = {{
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
     "Reads your bank's statement (OFX or QFX),\r\n"
     "a QIF file or a CSV file and adds the\r\n"
     "transactions the register does not hold\r\n"
     "yet, after the last row in date order.\r\n"
     "Checks the statement lists get the cleared\r\n"
     "mark, so Reconcile after an import needs\r\n"
     "only the statement's closing balance.\r\n"
     "What cannot be added is listed; importing\r\n"
     "the same file again adds nothing."},
    {"File|Export",
     "Writes the register as CSV, QIF or a\r\n"
     "journal for hledger and ledger, as the\r\n"
     "type chosen or the file's extension says."},
    {"File|Start Next Register",
     "When the register is full: writes a new\r\n"
     "register that opens with the cleared\r\n"
     "balance and holds the checks not yet\r\n"
     "cleared, and opens it. The old file is\r\n"
     "kept as it was. Its file dialog starts\r\n"
     "in the register's folder."},
    {"Edit|Undo and Find",
     "Undo (Ctrl+Z) takes back the last step:\r\n"
     "an opening balance, a check or deposit\r\n"
     "added, an edit, a deletion, a Reconcile,\r\n"
     "an Import or a Restore Backup. Redo\r\n"
     "(Ctrl+Y) does it again. Neither writes\r\n"
     "the file: Save does. New, Open and Start\r\n"
     "Next Register start afresh.\r\n"
     "\r\n"
     "Find (Ctrl+F) looks for a text in the\r\n"
     "number, date, description, amounts and\r\n"
     "balance of each row, after the row at\r\n"
     "the top, and brings the row it finds to\r\n"
     "the top. Find Next (F3) goes on."},
    {"File|Backups",
     "Each save keeps what it replaces as a\r\n"
     "backup in ~/.local/state/penwick, dated\r\n"
     "by when that content was written: the\r\n"
     "last 20 saves, and each of the last 30\r\n"
     "days as it stood at the day's end.\r\n"
     "Restore Backup lists them with their\r\n"
     "dates and rows, and reads the one you\r\n"
     "choose into the window; Undo takes it\r\n"
     "back, and nothing is written until you\r\n"
     "save.\r\n"
     "\r\n"
     "Unsaved changes are kept as a recovery\r\n"
     "copy. If Penwick ends before they are\r\n"
     "saved, the next start offers them. A\r\n"
     "save cut off part-way is told at the\r\n"
     "next open, which offers the backup."},
    {"File|Shared Files",
     "A register open in a window is locked.\r\n"
     "Penwick asks before it opens a register\r\n"
     "open in another window, and before it\r\n"
     "saves over one changed outside its\r\n"
     "window.  A damaged file is not read.\r\n"
     "A register that cannot be locked is\r\n"
     "told once, and still checked before\r\n"
     "each save."},
    {"Keyboard",
     "Ctrl+N New, Ctrl+O Open, Ctrl+S Save,\r\n"
     "Ctrl+Shift+S Save As, Ctrl+P Print\r\n"
     "Register, F1 HELP!\r\n"
     "Ctrl+Z Undo, Ctrl+Y Redo, Ctrl+F Find,\r\n"
     "F3 Find Next\r\n"
     "In a list, Enter or Space on the\r\n"
     "selected line does what a double\r\n"
     "click on it does.\r\n"
     "Dates are typed as 12/31/91,\r\n"
     "12/31/1991 or 1/2/91.\r\n"
     "In this window Enter shows the topic\r\n"
     "and Escape closes the window."},
    {"Screen Reader",
     "Tab puts the keyboard on the register\r\n"
     "table: a screen reader reads the line\r\n"
     "at the top, and the new top line after\r\n"
     "each scroll. Each dialog is named by\r\n"
     "its heading, each field by its label."},
}};

}  // namespace penwick
