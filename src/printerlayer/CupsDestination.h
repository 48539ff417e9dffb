#pragma once
// The user's default CUPS destination (lpoptions default, else the
// server's), found through libcups, which honours CUPS_SERVER: its name,
// device URI, options, and the page of its chosen (else default) media.

#include <string>
#include <utility>
#include <vector>

namespace printer {

// 300 device units per inch.
inline constexpr int kPrinterUnitsPerInch = 300;

struct PrinterDestination {
  std::string name;
  std::string deviceUri;
  // The destination's defaults and the user's lpoptions, passed with each job.
  std::vector<std::pair<std::string, std::string>> options;
  // The page in device units, turned for a landscape choice, and its margins.
  int pageWidth = 0;
  int pageHeight = 0;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int PrintableWidth() const { return pageWidth - left - right; }
  int PrintableHeight() const { return pageHeight - top - bottom; }
};

enum class DestinationLookup { Found, NoDefault, Unreachable };

// `why` is the system's text for an unreachable scheduler.
DestinationLookup FindDefaultDestination(PrinterDestination& destination, std::string& why);

// Letter with quarter-inch margins, for a destination that reports no media.
void SetLetterPage(PrinterDestination& destination);

}  // namespace printer
