#pragma once
// The entry dialog shared by check entry, deposit entry and check editing,
// and the check all three apply to what it returns: the amount and the date,
// each with its message, and the date as a row stores it.

#include <memory>
#include <string>
#include <vector>

#include "core/Calendar.h"
#include "core/Payees.h"
#include "document/EntryBuffer.h"

namespace fw {
class Dialog;
class Window;
}  // namespace fw

namespace penwick {

class CommandHost;

// Control ids of the template "ADDCHECK".
inline constexpr int kEntryHeadingId = 101;
inline constexpr int kEntryNumberId = 102;
inline constexpr int kEntryDateId = 106;
inline constexpr int kEntryDescriptionId = 107;
inline constexpr int kEntryAmountId = 110;
inline constexpr int kEntryMemoId = 122;

// What the dialog offers beside the buffer's texts: the payees the
// description field completes (with the amount each was last used with),
// and what the keys of the number and date fields step from.
struct EntryAids {
  std::vector<PayeeAmount> Payees;
  int HighestNumber = 0;
  CivilDate Today;
};

// The aids of a check (`deposit` false) or deposit dialog: this register's
// payees of that kind, most recent first, then those of earlier registers.
[[nodiscard]] EntryAids MakeEntryAids(CommandHost& host, bool deposit);

// The dialog on template "ADDCHECK" with static 101 and edits 102, 106, 107,
// 110 and the memo line 122 bound, in this order, to the fields of `buffer`,
// ready to be run through the modal-dialog service; it opens with the
// buffer's FocusId focused (and sets it back to 0). `buffer` must outlive the dialog.
std::unique_ptr<fw::Dialog> MakeEntryDialog(fw::Window* parent, EntryBuffer& buffer,
                                            EntryAids aids = {});

// Runs the entry dialog on `buffer`: 1 for OK, 2 for Cancel.
int RunEntryDialog(fw::Window* parent, EntryBuffer& buffer, EntryAids aids = {});

// Checks what an entry dialog closed with OK returned, before anything is
// stored: the amount as people type it (CheckTypedAmount), then the date,
// which must be a day that exists typed as M/D/YY, MM/DD/YY, M/D/YYYY or
// MM/DD/YYYY. A refusal is told in a box owned by the main window with only
// an OK button; the buffer keeps every text as typed, with the refused field
// to be focused, and the caller shows the dialog again. Once both are
// accepted the buffer's amount and date are rewritten as a row stores them.
// True when the entry is accepted.
[[nodiscard]] bool EntryAccepted(CommandHost& host, EntryBuffer& buffer);

}  // namespace penwick
