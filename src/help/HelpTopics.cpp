// The topic texts as the help window shows them, one literal a line, blanks at
// line ends included.
#include "HelpTopics.h"

#include "Version.h"

namespace penwick {

namespace {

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
     "QFX), a QIF file or a CSV file and adds the\r\n"
     "transactions the register does not hold\r\n"
     "yet, after the last row in date order.\r\n"
     "Checks the statement lists get the\r\n"
     "cleared mark, so Reconcile after an\r\n"
     "import needs only the statement's\r\n"
     "closing balance.\r\n"
     "What cannot be added is listed;\r\n"
     "importing the same file again adds\r\n"
     "nothing."},
    {"File|Export",
     "Writes the register as CSV, QIF, a journal\r\n"
     "for hledger and ledger, or the PDF of its\r\n"
     "printed pages, as the type chosen or the\r\n"
     "file's extension says."},
    {"File|Start Next Register",
     "When the register is full: writes a new\r\n"
     "register that opens with the cleared\r\n"
     "balance and holds the checks not yet\r\n"
     "cleared, and opens it. The old file is kept\r\n"
     "as it was."},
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
     "number, date, description, amounts and\r\n"
     "balance of the rows after the top one,\r\n"
     "and brings the row it finds to the top.\r\n"
     "Find Next (F3) goes on."},
    {"File|Backups",
     "Each save keeps what it replaces as a\r\n"
     "backup in ~/.local/state/penwick: the last\r\n"
     "20 saves, and the last of each of the last\r\n"
     "30 days. Restore Backup reads one back\r\n"
     "into the window; Undo takes it back, and\r\n"
     "nothing is written until you save.\r\n"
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
     "Register, Ctrl+Q Quit, F1 HELP!\r\n"
     "Ctrl+Z Undo, Ctrl+Y Redo, Ctrl+F Find,\r\n"
     "F3 Find Next.\r\n"
     "In a list, Enter or Space on the selected\r\n"
     "line does what a double click on it does.\r\n"
     "Dates are typed as 12/31/91,\r\n"
     "12/31/1991 or 1/2/91.\r\n"
     "In this window Enter shows the topic and\r\n"
     "Escape closes the window."},
    {"Screen Reader",
     "Tab puts the keyboard on the register\r\n"
     "table: a screen reader reads the line at\r\n"
     "the top, and the new top line after each\r\n"
     "scroll.\r\n"
     "Each dialog is named by its heading,\r\n"
     "each field by its label."},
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
     "Penwick tells the difference and can book\r\n"
     "it as a Ballance Adjustment.\r\n"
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

const std::span<const HelpTopic> kHelpTopics = kTopics;

}  // namespace penwick
