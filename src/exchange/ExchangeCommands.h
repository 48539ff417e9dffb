#pragma once
// The File menu's commands that move a register's transactions to and from
// other programs' files.

namespace penwick {

class CommandHost;

// 306: reads a bank statement (OFX/QFX), a QIF or a CSV file and adds what
// the register does not hold yet, as one undoable step; runs New first when
// no register is started. A summary box tells what was added, matched and
// refused.
void Import(CommandHost& host);
// 307: writes the register as CSV, QIF or a plain-text journal, the type
// chosen in the save dialog (or named by the file's extension).
void Export(CommandHost& host);

}  // namespace penwick
