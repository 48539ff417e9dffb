#pragma once
// The message boxes the print tests saw (each answered at once), with when.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <vector>

namespace printtest {

struct ShownMessage {
  QString Text;
  qint64 At;                     // ms on Clock()
  bool OverAbortDialog = false;  // a "Cancel Printing" box was open under it
};

std::vector<ShownMessage>& Shown();
// Their texts.
QStringList ShownTexts();
QElapsedTimer& Clock();

}  // namespace printtest
