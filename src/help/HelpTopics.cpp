// The topic texts as the help window shows them, one literal a line, blanks at
// line ends included.
#include "HelpTopics.h"

#include "Version.h"

namespace penwick {

const std::array<HelpTopic, 21> kHelpTopics = {{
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
     "kept as it was."},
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
    {"Edit|Row Cursor",
     "While the table has the keyboard, one\r\n"
     "row is current, framed with dots and\r\n"
     "pointed at. Up, Down, Page Up, Page\r\n"
     "Down, Home and End move it; a click\r\n"
     "makes a row current.\r\n"
     "Edit Row... (Enter, a double click)\r\n"
     "edits it; Delete Row (Delete) deletes\r\n"
     "it after asking; Cleared (Space) sets\r\n"
     "or removes its cleared mark. The right\r\n"
     "button, the Menu key or Shift+F10 show\r\n"
     "the three beside the row.\r\n"
     "A deposit whose mark you remove is one\r\n"
     "the bank has not credited yet: it does\r\n"
     "not count in the cleared balance.\r\n"
     "Transaction|Edit Deposit... lists the\r\n"
     "deposits to edit."},
    {"File|Backups",
     "Each save keeps what it replaces as a\r\n"
     "backup in ~/.local/state/penwick: the\r\n"
     "last 20 saves, and the last of each of\r\n"
     "the last 30 days. Restore Backup reads\r\n"
     "one back into the window; Undo takes it\r\n"
     "back, and nothing is written until you\r\n"
     "save.\r\n"
     "\r\n"
     "Unsaved changes are kept as a recovery\r\n"
     "copy. If Penwick ends before they are\r\n"
     "saved, the next start offers them."},
    {"File|Shared Files",
     "A register open in a window is locked.\r\n"
     "Penwick asks before it opens a register\r\n"
     "open in another window, and before it\r\n"
     "saves over one changed outside its\r\n"
     "window.  A damaged file is not read."},
    {"Keyboard",
     "Ctrl+N New, Ctrl+O Open, Ctrl+S Save,\r\n"
     "Ctrl+Shift+S Save As, Ctrl+P Print\r\n"
     "Register, F1 HELP!\r\n"
     "Ctrl+Z Undo, Ctrl+Y Redo, Ctrl+F Find,\r\n"
     "F3 Find Next\r\n"
     "In a list, Enter or Space on the\r\n"
     "selected line does what a double\r\n"
     "click on it does; the arrows select.\r\n"
     "In the table: arrows, Page Up/Down,\r\n"
     "Home, End move the row cursor; Enter\r\n"
     "Edit Row, Delete Delete Row, Space\r\n"
     "Cleared, Menu or Shift+F10 the row's\r\n"
     "menu.\r\n"
     "Dates are typed as 12/31/91,\r\n"
     "12/31/1991 or 1/2/91.\r\n"
     "In this window Enter shows the topic\r\n"
     "and Escape closes the window."},
    {"Screen Reader",
     "Tab puts the keyboard on the register\r\n"
     "table: a screen reader reads the\r\n"
     "current row, and the new row or cell\r\n"
     "each time the cursor moves; Left and\r\n"
     "Right go across the row's cells. Each\r\n"
     "dialog is named by its heading, each\r\n"
     "field by its label. Tab reaches the\r\n"
     "text of a help topic, which takes the\r\n"
     "focus while a screen reader runs. The\r\n"
     "table takes the desktop's colours, a\r\n"
     "dark palette too."},
}};

}  // namespace penwick
