/*
 * Shows the entry dialog and judges what was typed in it. MakeEntryAids gathers the payees, the
 * highest check number and today's date; MakeEntryDialog binds the buffer's texts to the controls
 * and gives the aids to EntryDialog, which uses them for stepping keys and payee completion. After
 * OK the caller passes the buffer to EntryAccepted, which either shows a message and notes the
 * field to focus next, or rewrites the amount and date in their accepted form.
 */
#include "EntryDialog.h"

#include <utility>

#include "core/AmountRules.h"
#include "core/EntryKeys.h"
#include "document/Document.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "storage/PayeeFile.h"

namespace penwick {
namespace {

// Deliberately without the doubled and trailing blanks of the amount message.
constexpr const char* kDateMessage = "All dates must be in this format: 12/31/91";
constexpr const char* kDateCaption = "Invalid Date Format";

class EntryDialog : public fw::Dialog {
 public:
  EntryDialog(fw::Window* parent, std::string openingAmount, EntryAids aids)
      : fw::Dialog(parent, "addcheck"),
        openingAmount_(std::move(openingAmount)),
        aids_(std::move(aids)) {}

 protected:
  void Setup() override {
    fw::Dialog::Setup();
    if (fw::Edit* number = EditById(kEntryNumberId))
      number->FilterTyping([this, number](char32_t typed) { return NumberKey(*number, typed); });
    if (fw::Edit* date = EditById(kEntryDateId))
      date->FilterTyping([this, date](char32_t typed) { return DateKey(*date, typed); });
    if (fw::Edit* description = EditById(kEntryDescriptionId)) {
      std::vector<std::string> names;
      names.reserve(aids_.Payees.size());
      for (const PayeeAmount& payee : aids_.Payees) names.push_back(payee.Payee);
      description->OfferCompletions(names,
                                    [this](const std::string& chosen) { PayeeChosen(chosen); });
    }
  }

 private:
  // Returns true only when it has replaced the field's text. A '+' or '-' for which SteppedNumber
  // has no result returns false, as any other character does.
  bool NumberKey(fw::Edit& field, char32_t typed) const {
    if (typed != U'+' && typed != U'-') return false;
    const std::optional<std::string> stepped =
        SteppedNumber(field.Text(), typed == U'+' ? 1 : -1, aids_.HighestNumber);
    if (!stepped) return false;
    field.SetText(*stepped);
    return true;
  }

  // Here '+' and '-' return true in each case, because SteppedDate gives a text where
  // SteppedNumber may give none.
  bool DateKey(fw::Edit& field, char32_t typed) const {
    if (typed == U't' || typed == U'T')
      field.SetText(StoredDateText(aids_.Today));
    else if (typed == U'+' || typed == U'-')
      field.SetText(SteppedDate(field.Text(), typed == U'+' ? 1 : -1, aids_.Today));
    else
      return false;
    return true;
  }

  // The amount last used with the payee, unless the user has typed an amount already.
  void PayeeChosen(const std::string& chosen) {
    fw::Edit* amount = EditById(kEntryAmountId);
    // A text equal to the opening amount counts as untouched: a dialog opened with 25.00 that
    // still shows 25.00 takes the payee's amount, one changed to 30.00 keeps it.
    if (!amount || amount->Text() != openingAmount_) return;
    for (const PayeeAmount& payee : aids_.Payees) {
      if (payee.Payee != chosen) continue;
      amount->SetText(payee.Amount);
      amount->SelectAll();
      return;
    }
  }

  std::string openingAmount_;
  EntryAids aids_;
};

}  // namespace

EntryAids MakeEntryAids(CommandHost& host, bool deposit) {
  const Register& reg = host.Doc().Reg();
  // Checks' and deposits' payees come merged in one list; the loop below picks the kind asked for
  // and keeps the merged order.
  const std::vector<PayeeAmount> all =
      MergedPayees(RegisterPayees(reg), ReadPayeeFile(PayeeFilePath()), kKeptPayees * 2);
  EntryAids aids;
  for (const PayeeAmount& payee : all)
    if (payee.IsDeposit == deposit) aids.Payees.push_back(payee);
  aids.HighestNumber = HighestCheckNumber(reg);
  const TodayTexts today = host.GetToday();
  aids.Today = {today.Year, today.Month, today.Day};
  return aids;
}

std::unique_ptr<fw::Dialog> MakeEntryDialog(fw::Window* parent, EntryBuffer& buffer,
                                            EntryAids aids) {
  auto dialog = std::make_unique<EntryDialog>(parent, buffer.Amount, std::move(aids));
  dialog->BindText(kEntryHeadingId, buffer.Heading, EntryBuffer::kHeadingSize);
  dialog->BindText(kEntryNumberId, buffer.Number, EntryBuffer::kNumberSize);
  dialog->BindText(kEntryDateId, buffer.Date, EntryBuffer::kDateSize);
  dialog->BindText(kEntryDescriptionId, buffer.Description, EntryBuffer::kDescriptionSize);
  dialog->BindText(kEntryAmountId, buffer.Amount, EntryBuffer::kAmountSize);
  dialog->BindText(kEntryMemoId, buffer.Memo, EntryBuffer::kMemoSize);
  // The memo line has no label of its own to be read by, and the amount's,
  // "$", says too little read aloud.
  dialog->NameControl(kEntryMemoId, "Memo");
  dialog->NameControl(kEntryAmountId, "Amount");
  // The exchange resets FocusId to 0, so the field a refusal asked for gets the focus in one
  // dialog only.
  dialog->FocusOnOpen(std::exchange(buffer.FocusId, 0));
  return dialog;
}

int RunEntryDialog(fw::Window* parent, EntryBuffer& buffer, EntryAids aids) {
  return fw::Application::ExecDialog(MakeEntryDialog(parent, buffer, std::move(aids)));
}

bool EntryAccepted(CommandHost& host, EntryBuffer& buffer) {
  // The amount is judged before the date, so an entry with both wrong shows the amount's message
  // first and the date's only once the amount passes.
  const AmountVerdict verdict = CheckTypedAmount(buffer.Amount);
  if (!verdict.Accepted) {
    fw::MessageBox(&host.Owner(), verdict.Message, verdict.Caption, fw::kMbOk);
    buffer.FocusId = kEntryAmountId;
    return false;
  }
  const std::optional<CivilDate> date = ParseTypedDate(buffer.Date);
  if (!date) {
    fw::MessageBox(&host.Owner(), kDateMessage, kDateCaption, fw::kMbOk);
    buffer.FocusId = kEntryDateId;
    return false;
  }
  // Written back only after both checks pass: a good amount beside a refused date also returns to
  // the dialog as typed.
  buffer.Amount = verdict.Amount;
  buffer.Date = StoredDateText(*date);
  return true;
}

}  // namespace penwick
