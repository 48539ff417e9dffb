// The topic texts as the help window shows them, one literal a line, blanks at
// line ends included.
#include "HelpTopics.h"

#include "Version.h"

namespace penwick {

const std::array<HelpTopic, 13> kHelpTopics = {{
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
    {"File|Shared Files",
     "A register open in a window is locked.\r\n"
     "Penwick asks before it opens a register\r\n"
     "open in another window, and before it\r\n"
     "saves over one changed outside its\r\n"
     "window.  A damaged file is not read."},
}};

}  // namespace penwick
