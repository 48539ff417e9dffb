#pragma once
// "IMPORTREADING": shown while a statement file takes longer than half a
// second to read, "Reading the file..." and Cancel. It ends by itself when
// the reading ends (IdOk) or passes its time budget (kOverBudget); Cancel
// and Escape stop the reading at once (IdCancel).

#include "StatementReading.h"
#include "framework/Dialog.h"

class QTimer;

namespace penwick {

class ReadingDialog : public fw::Dialog {
 public:
  static constexpr int kOverBudget = 3;
  ReadingDialog(fw::Window* owner, StatementReading& reading);

  void Notify(int controlId, int code) override;

 protected:
  void Setup() override;

 private:
  void Check();

  StatementReading& reading_;
  QTimer* timer_ = nullptr;
};

}  // namespace penwick
