// Find (208) and Find Next (209): the next row that holds a text comes to
// the table's top line, and a screen reader is told which line it is.
#include <string>

#include "EditCommands.h"
#include "FindRow.h"
#include "document/Document.h"
#include "framework/AccessibleTable.h"
#include "framework/InputDialog.h"
#include "framework/MessageBox.h"
#include "framework/Styles.h"
#include "framework/Window.h"
#include "host/CommandHost.h"

namespace penwick {
namespace {

constexpr const char* kCaption = "Find";
constexpr int kTextSize = 41;  // 40 characters and the terminator

// Looks from the row after `after` and shows the row found.
void FindFrom(CommandHost& host, int after) {
  Document& doc = host.Doc();
  FindState& find = doc.Find();
  const int row = FindRow(doc.Reg(), find.Text, after);
  if (row == 0) {
    fw::MessageBox(&host.Owner(), "Cannot find \"" + find.Text + "\"", kCaption,
                   fw::kMbOk | fw::kMbIconInformation);
    return;
  }
  find.FoundRow = row;
  // The row on the top line, or lower down where the scroll range ends.
  host.SetScrollPosition(row);
  host.SetCurrentRow(row);
  host.RedrawRows();
  if (fw::Surface* surface = host.Owner().DrawingSurface()) fw::FocusTableRow(*surface, row - 1);
}

}  // namespace

void Find(CommandHost& host) {
  FindState& find = host.Doc().Find();
  std::string text = find.Text;
  if (fw::InputBox(&host.Owner(), kCaption, "Find in the register", text, kTextSize) != fw::kIdOk ||
      text.empty())
    return;
  find.Text = text;
  // Find Next goes on from here also when nothing is found.
  find.FoundRow = host.ScrollPosition();
  FindFrom(host, find.FoundRow);
}

void FindNext(CommandHost& host) {
  const FindState& find = host.Doc().Find();
  if (find.Text.empty()) {
    Find(host);
    return;
  }
  FindFrom(host, find.FoundRow);
}

}  // namespace penwick
