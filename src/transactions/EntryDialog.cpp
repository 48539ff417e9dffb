#include "EntryDialog.h"

#include "core/AmountRules.h"
#include "core/Ascii.h"
#include "core/FixedText.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"

namespace penwick {
namespace {

constexpr std::size_t kRowDateCapacity = 8;

// MM/DD/YYYY: two digits, '/', two digits, '/', four digits.
bool isLongDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return false;
  for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
    if (!IsAsciiDigit(text[i])) return false;
  return true;
}

}  // namespace

std::unique_ptr<fw::Dialog> MakeEntryDialog(fw::Window* parent, EntryBuffer& buffer) {
  auto dialog = std::make_unique<fw::Dialog>(parent, "addcheck");
  dialog->BindText(kEntryHeadingId, buffer.Heading, EntryBuffer::kHeadingSize);
  dialog->BindText(kEntryNumberId, buffer.Number, EntryBuffer::kNumberSize);
  dialog->BindText(kEntryDateId, buffer.Date, EntryBuffer::kDateSize);
  dialog->BindText(kEntryDescriptionId, buffer.Description, EntryBuffer::kDescriptionSize);
  dialog->BindText(kEntryAmountId, buffer.Amount, EntryBuffer::kAmountSize);
  // The memo line has no label of its own to be read by, and the amount's,
  // "$", says too little read aloud.
  dialog->NameControl(kEntryMemoId, "Memo");
  dialog->NameControl(kEntryAmountId, "Amount");
  return dialog;
}

int RunEntryDialog(fw::Window* parent, EntryBuffer& buffer) {
  return fw::Application::Instance()->ExecDialog(MakeEntryDialog(parent, buffer));
}

bool AmountAccepted(CommandHost& host, std::string_view amount) {
  const AmountVerdict verdict = ValidateAmount(amount);
  if (!verdict.Accepted) fw::MessageBox(&host.Owner(), verdict.Message, verdict.Caption, fw::MbOk);
  return verdict.Accepted;
}

std::string StoredDate(std::string_view typed) {
  if (isLongDate(typed)) return std::string(typed.substr(0, 6)) + std::string(typed.substr(8, 2));
  return std::string(typed.substr(0, Utf8PrefixBytes(typed, kRowDateCapacity)));
}

}  // namespace penwick
