#include "RestoreBackup.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/Document.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Dialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "framework/Window.h"
#include "host/CommandHost.h"
#include "host/RegisterReading.h"
#include "host/UndoableStep.h"
#include "resources/CommandIds.h"
#include "storage/Backups.h"
#include "storage/RegisterFileIo.h"

namespace penwick {
namespace {

constexpr const char* kCaption = "Restore Backup";

// The backups of the document's file, newest first; none while it has no file.
std::vector<std::string> BackupsOfDocument(const Document& doc) {
  return doc.NoFileName() ? std::vector<std::string>{} : BackupsOf(doc.FileName());
}

constexpr int kBackupListId = 160;

// "Sunday, January 3, 2027 14:05": a backup's local date and time written
// out, in the words of the program's other texts whatever the locale.
std::string WrittenOut(WallClock::time_point when) {
  static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  const std::time_t seconds = WallClock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[96];
  std::snprintf(text, sizeof text, "%s, %s %d, %d %02d:%02d", kDays[local.tm_wday % 7],
                kMonths[local.tm_mon % 12], local.tm_mday, local.tm_year + 1900, local.tm_hour,
                local.tm_min);
  return text;
}

// A backup's line: when its content was written and how many rows it holds.
std::string BackupLine(const std::string& backup) {
  Register reg;
  const Result<FileStamp> read = LoadRegisterFile(backup, reg);
  std::string line = WrittenOut(BackupWritten(backup)) + "   ";
  if (!read) return line + "cannot be read";
  return line + std::to_string(reg.RowCount()) + (reg.RowCount() == 1 ? " row" : " rows");
}

// The list of the register's backups, newest first; Restore, Enter or a
// double click takes the selected one, Cancel or Escape none.
class RestoreBackupDialog : public fw::Dialog {
 public:
  // `chosen` gets the backup chosen, when the dialog ends with Restore.
  RestoreBackupDialog(CommandHost& host, const std::vector<std::string>& backups,
                      std::string& chosen)
      : fw::Dialog(&host.Owner(), "restore_backup"), backups_(backups), chosen_(chosen) {}

 protected:
  void Setup() override {
    fw::Dialog::Setup();
    fw::ListBox* list = ListBoxById(kBackupListId);
    if (!list) return;
    for (std::size_t i = 0; i < backups_.size(); ++i)
      list->Add(BackupLine(backups_[i]), static_cast<int>(i));
    list->Select(0);
  }

  void Notify(int controlId, int code) override {
    if (controlId == kBackupListId && code == fw::kLbnDblClk) {
      Choose();
      return;
    }
    if (controlId == fw::kIdOk) {
      Choose();
      return;
    }
    fw::Dialog::Notify(controlId, code);
  }

 private:
  void Choose() {
    fw::ListBox* list = ListBoxById(kBackupListId);
    const int selected = list ? list->Selected() : -1;
    if (selected < 0) return;
    chosen_ = backups_[static_cast<std::size_t>(list->ItemData(selected))];
    EndDialog(fw::kIdOk);
  }

  const std::vector<std::string>& backups_;
  std::string& chosen_;
};

}  // namespace

void RestoreBackup(CommandHost& host) {
  Document& doc = host.Doc();
  const std::vector<std::string> backups = BackupsOfDocument(doc);
  if (backups.empty()) {
    fw::MessageBox(&host.Owner(), "This register has no backups yet", kCaption,
                   fw::kMbOk | fw::kMbIconInformation);
    return;
  }
  std::string chosen;
  fw::Application::ExecDialog(std::make_unique<RestoreBackupDialog>(host, backups, chosen));
  if (chosen.empty()) return;
  std::optional<Register> loaded = ReadRegisterFor(host, chosen);
  if (!loaded) return;

  UndoableStep step(host, kCaption);
  doc.Reg() = *loaded;
  doc.SetChanged(true);
  host.SetScrollPosition(1);
  host.SetCurrentRow(1);
  host.RedrawRows();
  step.Keep();
}

void ShowRestoreItem(CommandHost& host) {
  host.Owner().EnableMenuItem(command::kRestoreBackup, !BackupsOfDocument(host.Doc()).empty());
}

}  // namespace penwick
