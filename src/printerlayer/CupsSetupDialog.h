#pragma once
// The CUPS driver's setup dialog (template "CUPSSETUP"): the media,
// orientation, two-sided printing and print quality that the destination
// supports, each with its current choice selected, and the number of copies.
// A choice the destination does not offer is shown disabled. OK fills
// `chosen` with the option of every offered choice; Cancel leaves it alone.

#include "CupsDestOptions.h"
#include "framework/Dialog.h"

namespace printer {

inline constexpr const char* kCupsSetupTemplate = "CUPSSETUP";
inline constexpr int kSetupMediaId = 101;
inline constexpr int kSetupOrientationId = 102;
inline constexpr int kSetupSidesId = 103;
inline constexpr int kSetupQualityId = 104;
inline constexpr int kSetupCopiesId = 105;

class CupsSetupDialog : public fw::Dialog {
 public:
  CupsSetupDialog(fw::Window* owner, DestChoices choices, DestOptions& chosen);

 protected:
  void Setup() override;
  bool CanClose() override;

 private:
  DestChoices choices_;
  DestOptions& chosen_;
};

}  // namespace printer
