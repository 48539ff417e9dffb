#pragma once
// The entry dialog shared by check entry, deposit entry and check editing,
// and the two rules all three apply to what it returns: the amount check with
// its message, and the date as a row stores it.

#include <memory>
#include <string>
#include <string_view>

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

// ValidateAmount; a refusal's message is shown in a box owned by the main
// window with only an OK button. True when the amount is accepted.
bool AmountAccepted(CommandHost& host, std::string_view amount);

// The Date a row stores for the text typed in the dialog's 10-character date
// field, which is longer than a row's 8: MM/DD/YYYY becomes MM/DD/YY (a cut
// "07/04/1991" would read as the year 19), and any other text longer than 8
// characters keeps its first 8.
std::string StoredDate(std::string_view typed);

}  // namespace penwick
