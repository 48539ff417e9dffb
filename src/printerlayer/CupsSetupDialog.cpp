/*
 * Shows a destination's print choices in a dialog and turns the selections back into pairs of
 * option and value. The table kLists ties each combo box to its member of DestChoices. Setup and
 * CanClose both walk that table, so an entry's position in a combo box is also its index in
 * Values. CanClose gathers the result in a local list and hands it to the caller's DestOptions,
 * held by reference, only once the copies have passed their check.
 */
#include "CupsSetupDialog.h"

#include <charconv>

#include "framework/Controls.h"
#include "framework/MessageBox.h"
#include "framework/Resources.h"
#include "framework/Styles.h"

namespace printer {

using namespace fw;  // the style bits, controls and templates
namespace {

constexpr unsigned kListStyle = kWsChild | kWsVisible | kWsVScroll | kWsTabStop | kCbsDropDownList;

// Rows stand 18 units apart: labels at 9, 27, 45, 63 and 81, each control 2 units higher than its
// label.
constexpr ControlTemplate kSetupControls[] = {
    {ControlKind::Static, -1, "Paper size:", 6, 9, 60, 9, kSsRight, "MediaLabel"},
    {ControlKind::ComboBox, kSetupMediaId, nullptr, 70, 7, 130, 80, kListStyle, "Media"},
    {ControlKind::Static, -1, "Orientation:", 6, 27, 60, 9, kSsRight, "OrientationLabel"},
    {ControlKind::ComboBox, kSetupOrientationId, nullptr, 70, 25, 130, 60, kListStyle,
     "Orientation"},
    {ControlKind::Static, -1, "Two-sided:", 6, 45, 60, 9, kSsRight, "SidesLabel"},
    {ControlKind::ComboBox, kSetupSidesId, nullptr, 70, 43, 130, 60, kListStyle, "Sides"},
    {ControlKind::Static, -1, "Print quality:", 6, 63, 60, 9, kSsRight, "QualityLabel"},
    {ControlKind::ComboBox, kSetupQualityId, nullptr, 70, 61, 130, 60, kListStyle, "Quality"},
    {ControlKind::Static, -1, "Copies:", 6, 81, 60, 9, kSsRight, "CopiesLabel"},
    {ControlKind::Edit, kSetupCopiesId, "", 70, 79, 30, 12, kWsBorder | kWsTabStop, "Copies"},
    {ControlKind::PushButton, 1, "OK", 50, 100, 44, 14, kBsDefPushButton | kWsTabStop, "OK"},
    {ControlKind::PushButton, 2, "Cancel", 112, 100, 44, 14, kBsPushButton | kWsTabStop, "Cancel"},
};

constexpr DialogTemplate kSetupTemplate{kCupsSetupTemplate,
                                        kWsPopup | kWsCaption | kDsModalFrame,
                                        20,
                                        20,
                                        208,
                                        122,
                                        "Printer Setup",
                                        nullptr,
                                        0,
                                        kSetupControls};

struct ChoiceList {
  int Id;
  DestChoice DestChoices::*Choice;
};

// A further combo box needs its id both here and in kSetupControls. Copies is absent because it is
// typed, not picked, and is handled apart.
constexpr ChoiceList kLists[] = {
    {kSetupMediaId, &DestChoices::Media},
    {kSetupOrientationId, &DestChoices::Orientation},
    {kSetupSidesId, &DestChoices::Sides},
    {kSetupQualityId, &DestChoices::Quality},
};

}  // namespace

CupsSetupDialog::CupsSetupDialog(Window* owner, DestChoices choices, DestOptions& chosen)
    : Dialog(owner, kCupsSetupTemplate), choices_(std::move(choices)), chosen_(chosen) {
  resources::AddDialog(kSetupTemplate);
}

void CupsSetupDialog::Setup() {
  Dialog::Setup();
  SetCaption("Printer Setup - " + choices_.Name);
  for (const ChoiceList& list : kLists) {
    ComboBox* combo = ComboBoxById(list.Id);
    if (!combo) continue;
    const DestChoice& choice = choices_.*list.Choice;
    // Added in the order of Values, which CanClose relies on; the second of the pair is shown, the
    // first is what goes into the option.
    for (const auto& value : choice.Values) combo->Add(value.second);
    combo->Select(choice.Current);
    // With no values, no selection can be in range in CanClose, so the option is left out.
    combo->Widget()->setEnabled(!choice.Values.empty());
  }
  if (Edit* copies = EditById(kSetupCopiesId)) {
    copies->SetLimit(5);
    copies->SetText(std::to_string(choices_.Copies));
    copies->Widget()->setEnabled(choices_.CopiesOffered);
  }
}

bool CupsSetupDialog::CanClose() {
  DestOptions chosen;
  for (const ChoiceList& list : kLists) {
    const DestChoice& choice = choices_.*list.Choice;
    const ComboBox* combo = ComboBoxById(list.Id);
    const int selected = combo ? combo->Selected() : -1;
    // With three values, 0 to 2 are taken; -1, for no selection or no control, adds nothing.
    if (selected >= 0 && selected < static_cast<int>(choice.Values.size()))
      chosen.emplace_back(choice.Option, choice.Values[static_cast<std::size_t>(selected)].first);
  }
  if (choices_.CopiesOffered) {
    const std::string text = EditById(kSetupCopiesId) ? EditById(kSetupCopiesId)->Text() : "";
    int copies = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), copies);
    // The whole text must be a number: "2x" stops at the x, while an empty text, " 2" and "+2"
    // fail at once, and a number too large for int gives an error.
    if (error != std::errc() || end != text.data() + text.size() || copies < choices_.CopiesMin ||
        copies > choices_.CopiesMax) {
      MessageBox(this,
                 "Copies must be a number from " + std::to_string(choices_.CopiesMin) + " to " +
                     std::to_string(choices_.CopiesMax),
                 "Printer Setup", kMbOk | kMbIconExclamation);
      return false;
    }
    // Written from the parsed number, so "007" becomes "7".
    chosen.emplace_back("copies", std::to_string(copies));
  }
  // Replaces whatever the caller's list held before.
  chosen_ = std::move(chosen);
  return true;
}

}  // namespace printer
