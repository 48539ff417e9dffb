// Reconcile (command 250): the clearing dialog, the bank's balance, the
// comparison with the register's cleared balance and, on Yes, the balance
// adjustment after the last row in use. Every box is owned by the main window
// and shows no icon.
#include <memory>
#include <string>

#include "ClearingDialog.h"
#include "ReconcileCommands.h"
#include "app/MainWindow.h"
#include "core/Reconciliation.h"
#include "file/FileCommands.h"
#include "framework/Application.h"
#include "framework/InputDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "transactions/RecomputeOrUndo.h"

namespace penwick {
namespace {

constexpr const char* kReconcileCaption = "RECONCILE";
constexpr const char* kQuestionCaption = "Reconcile";

std::string UnbalancedQuestion(const std::string& bankText, std::int64_t differenceCents) {
  return "Register is not ballanced\r\nBank Ballance is $" + bankText + "\r\nThe difference is $" +
         DifferenceText(differenceCents) + "\r\nEnter Ballance Adjustment?";
}

// Asks for the bank's balance until it passes its rule; false on Cancel.
bool AskBankBalance(MainWindow& window, std::string& bankText) {
  for (;;) {
    if (fw::InputBox(&window, "Reconcile", "Input Bank ballance", bankText,
                     kBankBalanceMaxLength + 1) != fw::IdOk)
      return false;
    const AmountVerdict verdict = ValidateBankBalance(bankText);
    if (verdict.Accepted) return true;
    fw::MessageBox(&window, verdict.Message, verdict.Caption, fw::MbOk);
  }
}

void AddAdjustment(MainWindow& window, const Comparison& comparison) {
  Register& reg = window.Reg();
  if (!comparison.AdjustmentFits()) {
    fw::MessageBox(&window, "The difference is too large for one Ballance Adjustment",
                   kReconcileCaption, fw::MbOk);
    return;
  }
  if (reg.Full()) {
    fw::MessageBox(&window, "check register is full", " ", fw::MbOk);
    return;
  }
  const RegisterSnapshot snapshot = TakeSnapshot(window);
  // Not scrolled into view.
  reg.AppendRow(AdjustmentRow(comparison, window.GetToday().DateText()));
  if (!RecomputeOrUndo(window, snapshot)) return;
  window.RedrawRows();
  window.Changed = true;
}

}  // namespace

void Reconcile(MainWindow& window) {
  // Without an opening row there is nothing to reconcile, and the adjustment
  // would take row 1.
  if (!window.Reg().RegisterOpen() || window.Reg().RowCount() < 1) {
    New(window);
    return;
  }

  if (fw::Application::Instance()->ExecDialog(std::make_unique<ClearingDialog>(window)) !=
      fw::IdOk) {
    fw::MessageBox(&window, "Cancelled", kReconcileCaption, fw::MbOk);
    return;
  }
  // Even when no mark moved; it stays so on every path from here.
  window.Changed = true;
  window.RedrawRows();

  std::string bankText(kBankBalancePreset);
  if (!AskBankBalance(window, bankText)) return;

  const Comparison comparison =
      CompareBalances(SumClearedBalance(window.Reg()).Cents(), BankBalanceCents(bankText));
  if (comparison.Balanced()) {
    fw::MessageBox(&window, "Register is ballanced!!!", kReconcileCaption, fw::MbOk);
    return;
  }
  if (fw::MessageBox(&window, UnbalancedQuestion(bankText, comparison.DifferenceCents),
                     kQuestionCaption, fw::MbYesNo) != fw::IdYes)
    return;
  AddAdjustment(window, comparison);
}

}  // namespace penwick
