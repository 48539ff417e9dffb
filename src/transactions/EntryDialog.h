#pragma once
// The entry dialog shared by check entry, deposit entry and check editing,
// and the check all three apply to what it returns: the amount and the date,
// each with its message, and the date as a row stores it.

#include <memory>
#include <string>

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
inline constexpr int kEntryMemoId = 122;  // not bound

// The plain dialog on template "ADDCHECK" with static 101 and edits 102, 106,
// 107 and 110 bound, in this order, to the fields of `buffer`, ready to be run
// through the modal-dialog service. `buffer` must outlive the dialog.
std::unique_ptr<fw::Dialog> MakeEntryDialog(fw::Window* parent, EntryBuffer& buffer);

// Runs the entry dialog on `buffer`: 1 for OK, 2 for Cancel.
int RunEntryDialog(fw::Window* parent, EntryBuffer& buffer);

// Checks what an entry dialog closed with OK returned, before anything is
// stored: the amount (ValidateAmount), then the date, which must be a day
// that exists typed as M/D/YY, MM/DD/YY, M/D/YYYY or MM/DD/YYYY. A refusal is
// told in a box owned by the main window with only an OK button, and the
// caller shows the dialog again. Once both are accepted the buffer's date is
// rewritten as a row stores it, MM/DD/YY. True when the entry is accepted.
[[nodiscard]] bool EntryAccepted(CommandHost& host, EntryBuffer& buffer);

}  // namespace penwick
