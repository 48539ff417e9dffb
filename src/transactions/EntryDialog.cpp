#include "EntryDialog.h"

#include "core/AmountRules.h"
#include "core/Calendar.h"
#include "framework/Application.h"
#include "framework/Dialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"

namespace penwick {
namespace {

// Deliberately without the doubled and trailing blanks of the amount message.
constexpr const char* kDateMessage = "All dates must be in this format: 12/31/91";
constexpr const char* kDateCaption = "Invalid Date Format";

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

bool EntryAccepted(CommandHost& host, EntryBuffer& buffer) {
  const AmountVerdict verdict = ValidateAmount(buffer.Amount);
  if (!verdict.Accepted) {
    fw::MessageBox(&host.Owner(), verdict.Message, verdict.Caption, fw::MbOk);
    return false;
  }
  const std::optional<CivilDate> date = ParseTypedDate(buffer.Date);
  if (!date) {
    fw::MessageBox(&host.Owner(), kDateMessage, kDateCaption, fw::MbOk);
    return false;
  }
  buffer.Date = StoredDateText(*date);
  return true;
}

}  // namespace penwick
