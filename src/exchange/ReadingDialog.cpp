/*
 * Asks the running reading, on a timer, whether it is done, and closes the dialog with a code for
 * how it ended. Finishing, overrunning the budget and cancelling each stop the timer before
 * EndDialog.
 */
#include "ReadingDialog.h"

#include <QTimer>
#include <QWidget>

#include "framework/Styles.h"

namespace penwick {

ReadingDialog::ReadingDialog(fw::Window* owner, StatementReading& reading)
    : fw::Dialog(owner, "IMPORTREADING"), reading_(reading) {}

void ReadingDialog::Setup() {
  fw::Dialog::Setup();
  timer_ = new QTimer(Widget());  // goes with the dialog's widget
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Check(); });
  timer_->start(20);
}

void ReadingDialog::Check() {
  // A wait of zero returns without waiting for data, so the window stays responsive.
  if (reading_.Finished(std::chrono::milliseconds(0))) {
    timer_->stop();
    EndDialog(fw::kIdOk);
  } else if (reading_.Elapsed() > kReadingBudget) {
    timer_->stop();
    reading_.Stop();
    EndDialog(kOverBudget);
  }
}

void ReadingDialog::Notify(int controlId, int code) {
  if (controlId == fw::kIdCancel && code == fw::kBnClicked) {
    // Null until Setup has run.
    if (timer_) timer_->stop();
    reading_.Stop();
    EndDialog(fw::kIdCancel);
    return;
  }
  fw::Dialog::Notify(controlId, code);
}

}  // namespace penwick
