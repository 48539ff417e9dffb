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
  // Room for an amount as people type it: "2,450.00", "$1,234.56".
  static constexpr int kAmountSize = 11;
  static constexpr int kMemoSize = 61;

  std::string Heading;
  std::string Number;
  std::string Date;
  std::string Description;
  std::string Amount;
  std::string Memo;
  // The control to focus, its text selected, when the dialog opens: the
  // field whose text was refused; 0 for the first field.
  int FocusId = 0;
};

// An empty buffer under `heading`.
inline EntryBuffer HeadedBuffer(const char* heading) {
  EntryBuffer buffer;
  buffer.Heading = heading;
  return buffer;
}

// The program-wide buffers, which keep their texts from one use to the next.
struct EntryBuffers {
  EntryBuffer CheckEntryBuffer = HeadedBuffer("Enter CHECK Data");
  EntryBuffer DepositEntryBuffer = HeadedBuffer("Enter DEPOSIT Data");
  EntryBuffer CheckEditBuffer = HeadedBuffer("Enter CHECK Data");
  // Filled from the deposit or opening row each time it is edited.
  EntryBuffer DepositEditBuffer = HeadedBuffer("Enter DEPOSIT Data");
};

}  // namespace penwick
