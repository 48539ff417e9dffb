#pragma once
// The receiver of the events penwick-focus-listener prints.

#include <QDBusMessage>
#include <QObject>
#include <cstdio>

class FocusPrinter : public QObject {
  Q_OBJECT

 public slots:
  // An AT-SPI Focus event: the object that took the focus is its path.
  void Focused(const QDBusMessage& message) {
    std::printf("focus %s\n", qPrintable(message.path()));
    std::fflush(stdout);
  }
  // An object event (a property changed, a selection): its kind, its detail
  // ("accessible-name") and its object.
  void Changed(const QDBusMessage& message) {
    const QString detail =
        message.arguments().isEmpty() ? QString() : message.arguments().front().toString();
    std::printf("%s %s %s\n", qPrintable(message.member()), qPrintable(detail),
                qPrintable(message.path()));
    std::fflush(stdout);
  }
};
