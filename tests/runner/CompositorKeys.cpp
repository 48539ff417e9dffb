#include "CompositorKeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>

namespace scenario {

bool CompositorKeys::Used() {
  return QGuiApplication::platformName() == "wayland";
}

CompositorKeys::State CompositorKeys::Press(const QStringList& press, int key, std::string& found) {
  if (awaited_ == 0) {
    QCoreApplication::instance()->installEventFilter(this);
    arrived_ = false;
    // wtype returns once the compositor has the key; the application reads
    // it on a later turn of its loop.
    QProcess wtype;
    wtype.setProcessChannelMode(QProcess::MergedChannels);
    wtype.start("wtype", press);
    if (!wtype.waitForFinished(5000) || wtype.exitStatus() != QProcess::NormalExit ||
        wtype.exitCode() != 0) {
      found = "wtype " + press.join(' ').toStdString() +
              " failed: " + (wtype.errorString() + " " + wtype.readAll()).trimmed().toStdString();
      return State::Failed;
    }
    awaited_ = key;
  }
  if (!arrived_) {
    found = "the key has not arrived from the compositor";
    return State::OnItsWay;
  }
  awaited_ = 0;
  QCoreApplication::instance()->removeEventFilter(this);
  return State::Arrived;
}

bool CompositorKeys::eventFilter(QObject* watched, QEvent* event) {
  // A key has arrived once it is pressed: its press may open a modal box, in
  // whose loop the release goes to the window now blocked, and is dropped. A
  // lone Alt acts on its release.
  const QEvent::Type type = event->type();
  const bool counts = awaited_ == Qt::Key_Alt
                          ? type == QEvent::KeyRelease
                          : type == QEvent::ShortcutOverride || type == QEvent::KeyPress;
  if (counts && event->spontaneous() && static_cast<QKeyEvent*>(event)->key() == awaited_)
    arrived_ = true;
  return QObject::eventFilter(watched, event);
}

}  // namespace scenario
