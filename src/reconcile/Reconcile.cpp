// Reconcile (command 250): the clearing dialog, the bank's balance, the
// comparison with the register's cleared balance and, on Yes, the balance
// adjustment after the last row in use. Every box is owned by the main window
// and shows no icon.
#include <memory>
#include <string>

#include "ClearingDialog.h"
#include "ReconcileCommands.h"
#include "core/Reconciliation.h"
#include "document/Document.h"
#include "framework/Application.h"
#include "framework/InputDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "host/CommandHost.h"
#include "host/RecomputeOrUndo.h"
#include "host/UndoableStep.h"
#include "resources/CommandIds.h"

namespace penwick {
namespace {

constexpr const char* kReconcileCaption = "RECONCILE";
constexpr const char* kQuestionCaption = "Reconcile";

std::string UnbalancedQuestion(const std::string& bankText, std::int64_t differenceCents) {
  return "Register is not ballanced\r\nBank Ballance is $" + bankText + "\r\nThe difference is $" +
         DifferenceText(differenceCents) + "\r\nEnter Ballance Adjustment?";
}

// Asks for the bank's balance until it passes its rule; false on Cancel.
bool AskBankBalance(CommandHost& host, std::string& bankText) {
  for (;;) {
    if (fw::InputBox(&host.Owner(), "Reconcile", "Input Bank ballance", bankText,
                     kBankBalanceMaxLength + 1) != fw::kIdOk)
      return false;
    const AmountVerdict verdict = ValidateBankBalance(bankText);
    if (verdict.Accepted) return true;
    fw::MessageBox(&host.Owner(), verdict.Message, verdict.Caption, fw::kMbOk);
  }
}

void AddAdjustment(CommandHost& host, const Comparison& comparison) {
  Register& reg = host.Doc().Reg();
  fw::Window* owner = &host.Owner();
  if (!comparison.AdjustmentFits()) {
    fw::MessageBox(owner, "The difference is too large for one Ballance Adjustment",
                   kReconcileCaption, fw::kMbOk);
    return;
  }
  if (reg.Full()) {
    fw::MessageBox(owner, "check register is full", " ", fw::kMbOk);
    return;
  }
  const RegisterSnapshot snapshot = TakeSnapshot(host);
  // Not scrolled into view; the cursor stands on it.
  host.SetCurrentRow(reg.AppendRow(AdjustmentRow(comparison, host.GetToday().DateText())));
  if (!RecomputeOrUndo(host, snapshot)) return;
  host.RedrawRows();
  host.Doc().SetChanged(true);
}

// The stages of the command after the check for an opening row.
void ReconcileStages(CommandHost& host) {
  Document& doc = host.Doc();
  fw::Window* owner = &host.Owner();
  if (fw::Application::ExecDialog(std::make_unique<ClearingDialog>(host)) != fw::kIdOk) {
    fw::MessageBox(owner, "Cancelled", kReconcileCaption, fw::kMbOk);
    return;
  }
  // Even when no mark moved; it stays so on every path from here.
  doc.SetChanged(true);
  host.RedrawRows();

  std::string bankText(kBankBalancePreset);
  if (!AskBankBalance(host, bankText)) return;

  const Comparison comparison =
      CompareBalances(SumClearedBalance(doc.Reg()).Cents(), BankBalanceCents(bankText));
  if (comparison.Balanced()) {
    fw::MessageBox(owner, "Register is ballanced!!!", kReconcileCaption, fw::kMbOk);
    return;
  }
  if (fw::MessageBox(owner, UnbalancedQuestion(bankText, comparison.DifferenceCents),
                     kQuestionCaption, fw::kMbYesNo) != fw::kIdYes)
    return;
  AddAdjustment(host, comparison);
}

}  // namespace

void Reconcile(CommandHost& host) {
  const Register& reg = host.Doc().Reg();
  // Without an opening row there is nothing to reconcile, and the adjustment
  // would take row 1.
  if (!reg.Started()) {
    host.RunCommand(command::kNew);
    return;
  }
  // One step, whatever it changed: the marks and the adjustment together.
  UndoableStep step(host, "Reconcile");
  ReconcileStages(host);
  step.Keep();
}

}  // namespace penwick
