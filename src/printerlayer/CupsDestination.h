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
  std::string Name;
  std::string DeviceUri;
  // The destination's defaults and the user's lpoptions, passed with each job.
  std::vector<std::pair<std::string, std::string>> Options;
  // The page in device units, turned for a landscape choice, and its margins.
  int PageWidth = 0;
  int PageHeight = 0;
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int PrintableWidth() const { return PageWidth - Left - Right; }
  int PrintableHeight() const { return PageHeight - Top - Bottom; }
};

enum class DestinationLookup { Found, NoDefault, Unreachable };

// `why` is the system's text for an unreachable scheduler.
DestinationLookup FindDefaultDestination(PrinterDestination& destination, std::string& why);

// Letter with quarter-inch margins, for a destination that reports no media.
void SetLetterPage(PrinterDestination& destination);

}  // namespace printer
