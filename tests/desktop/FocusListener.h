#pragma once
// The receiver of the focus events penwick-focus-listener prints.

#include <QDBusMessage>
#include <QObject>
#include <cstdio>

class FocusPrinter : public QObject {
  Q_OBJECT

 public slots:
  // An AT-SPI Focus event: the object that took the focus is its path.
  void focused(const QDBusMessage& message) {
    std::printf("focus %s\n", qPrintable(message.path()));
    std::fflush(stdout);
  }
};
