#pragma once
// The texts the entry dialog exchanges with its controls. Each size counts a
// terminator, as the dialog's transfer does: an edit field takes size - 1
// characters.

#include <string>

namespace penwick {

struct EntryBuffer {
  static constexpr int kHeadingSize = 41;
  static constexpr int kNumberSize = 5;
  static constexpr int kDateSize = 11;
  static constexpr int kDescriptionSize = 41;
  static constexpr int kAmountSize = 8;

  std::string Heading;
  std::string Number;
  std::string Date;
  std::string Description;
  std::string Amount;
};

// The program-wide buffers, which keep their texts from one use to the next.
struct EntryBuffers {
  EntryBuffer CheckEntryBuffer{"Enter CHECK Data", "", "", "", ""};
  EntryBuffer DepositEntryBuffer{"Enter DEPOSIT Data", "", "", "", ""};
  EntryBuffer CheckEditBuffer{"Enter CHECK Data", "", "", "", ""};
  // Filled from the deposit or opening row each time it is edited.
  EntryBuffer DepositEditBuffer{"Enter DEPOSIT Data", "", "", "", ""};
};

}  // namespace penwick
