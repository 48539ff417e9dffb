// The steps about what keeps a register safe: the backups a save keeps, the
// recovery copies a window keeps of its unsaved changes, and the end of the
// application by SIGKILL, after which the scenario goes on in a new run of it
// in the same HOME (main.cpp).
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include "ScenarioRunner.h"
#include "StepSupport.h"
#include "UiProbe.h"
#include "storage/Backups.h"
#include "storage/RecoveryCopy.h"

namespace scenario {
namespace {

// The backups of the register at `name` (relative to HOME), newest first.
std::vector<std::string> BackupsOf(const QString& name) {
  return penwick::BackupsOf(QFileInfo(name).absoluteFilePath().toStdString());
}

// The backup `k` (from 1, newest first) of the register in argument 0 and
// the number in argument 1; empty when there is none (`found` says why).
QString BackupArg(const Step& step, std::string& found) {
  int k = 0;
  if (!IntArg(step, 1, k, found)) return {};
  const std::vector<std::string> backups = BackupsOf(Arg(step, 0));
  if (k < 1 || static_cast<std::size_t>(k) > backups.size()) {
    found = "the register has " + std::to_string(backups.size()) + " backups";
    return {};
  }
  return QString::fromStdString(backups[static_cast<std::size_t>(k - 1)]);
}

}  // namespace

// backups "REGISTER" N: the register has N backups.
Runner::Result Runner::OnBackups(const Step& step, std::string& found) {
  int n = 0;
  if (!IntArg(step, 1, n, found)) return Result::Fail;
  const std::size_t count = BackupsOf(Arg(step, 0)).size();
  if (count == static_cast<std::size_t>(n)) return Result::Done;
  found = std::to_string(count) + " backups";
  return Result::Fail;
}

// copybackup "REGISTER" K "TO": copies its Kth newest backup to TO.
Runner::Result Runner::OnCopybackup(const Step& step, std::string& found) {
  const QString backup = BackupArg(step, found);
  if (backup.isEmpty()) return Result::Fail;
  QFile::remove(Arg(step, 2));
  if (QFile::copy(backup, Arg(step, 2))) return Result::Done;
  found = "cannot copy " + backup.toStdString();
  return Result::Fail;
}

// recovery N: within a second, N recovery copies stand in the state folder.
Runner::Result Runner::OnRecovery(const Step& step, std::string& found) {
  int n = 0;
  if (!IntArg(step, 0, n, found)) return Result::Fail;
  const QDir folder(QString::fromStdString(penwick::RecoveryFolder()));
  const qsizetype count = folder.entryList({"*.pwk"}, QDir::Files).size();
  if (count == n) return Result::Done;
  found = std::to_string(count) + " recovery copies";
  return isWaiting_ && waiting_.elapsed() > 1000 ? Result::Fail : Result::Wait;
}

// kill: the runner kills the application with SIGKILL where it stands; the
// steps after this one run in a new start of it.
Runner::Result Runner::OnKill(const Step&, std::string&) {
  std::fflush(stdout);
  ::kill(::getppid(), SIGUSR1);
  for (;;) ::pause();
}

}  // namespace scenario
