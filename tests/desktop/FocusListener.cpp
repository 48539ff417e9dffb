// penwick-focus-listener ADDRESS: stands in for a screen reader on the
// accessibility bus at ADDRESS. It registers for focus events and the
// changes of names, values and selections as a screen reader does (an
// application sends them only while someone listens, and the registry
// forgets a listener once its connection is gone, so it must stay
// connected), prints "listening" once registered, then "focus PATH" for each
// object that takes the focus and "PropertyChange DETAIL PATH" or
// "SelectionChanged  PATH" for each change, until it is stopped.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <cstdio>

#include "FocusListener.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: penwick-focus-listener ADDRESS\n");
    return 2;
  }
  QDBusConnection bus = QDBusConnection::connectToBus(QString::fromLocal8Bit(argv[1]), "a11y");
  if (!bus.isConnected()) {
    std::fprintf(stderr, "cannot reach the accessibility bus\n");
    return 1;
  }
  FocusPrinter listener;
  bus.connect(QString(), QString(), "org.a11y.atspi.Event.Focus", "Focus", &listener,
              SLOT(Focused(QDBusMessage)));
  for (const char* member : {"PropertyChange", "SelectionChanged"})
    bus.connect(QString(), QString(), "org.a11y.atspi.Event.Object", member, &listener,
                SLOT(Changed(QDBusMessage)));
  for (const char* event :
       {"focus:", "object:property-change", "object:property-change:accessible-value",
        "object:selection-changed"}) {
    QDBusMessage registration =
        QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                       "org.a11y.atspi.Registry", "RegisterEvent");
    registration << QString(event) << QStringList() << QString();
    const QDBusMessage reply = bus.call(registration);
    if (reply.type() == QDBusMessage::ErrorMessage) {
      std::fprintf(stderr, "cannot register: %s\n", qPrintable(reply.errorMessage()));
      return 1;
    }
  }
  std::printf("listening\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}
