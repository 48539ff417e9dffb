#pragma once
// "CSVCOLUMNS": for a CSV file whose header names no known columns, the
// header's names in a list for each of the date, the description, the
// amount or the money-out and money-in pair, and the number (each may be
// "(none)"), and below them the file's first lines as the choice reads
// them. OK takes a choice that is enough (a date and an amount or both of
// the pair); Cancel and Escape take none.

#include "StatementReaders.h"
#include "framework/Dialog.h"

namespace penwick {

class CsvColumnsDialog : public fw::Dialog {
 public:
  CsvColumnsDialog(fw::Window* owner, const CsvHeader& header, CsvColumns& chosen);

  void Notify(int controlId, int code) override;

 protected:
  void Setup() override;
  bool CanClose() override;

 private:
  [[nodiscard]] CsvColumns Choice() const;
  void ShowSample();

  const CsvHeader& header_;
  CsvColumns& chosen_;
};

}  // namespace penwick
