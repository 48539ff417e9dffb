#pragma once
// The user's default CUPS destination (lpoptions default, else the
// server's), found through libcups, which honours CUPS_SERVER: its name,
// device URI, options, and the page of its chosen (else default) media.
// Every request has its deadline (SchedulerLink).

#include <string>
#include <utility>
#include <vector>

#include "SchedulerLink.h"

typedef struct cups_dest_s cups_dest_t;  // libcups's own name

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

enum class DestinationLookup {
  Found,
  NoDefault,  // the scheduler answered, and names no default destination
  Failed,     // the scheduler failed the lookup: `problem` says how
};

// Asks the scheduler, on a link of its own whose requests wait with `wait`.
DestinationLookup FindDefaultDestination(PrinterDestination& destination,
                                         SchedulerLink::WaitProcedure wait,
                                         SchedulerProblem& problem);

// The user's default destination (else the scheduler's) on `link`; nullptr
// when the scheduler failed the lookup (link.Problem() says how) or answered
// that there is none (its fault None). Jobs given up earlier on this
// scheduler are cancelled once it has answered.
cups_dest_t* LookUpDefaultDest(SchedulerLink& link);

// Letter with quarter-inch margins, for a destination that reports no media.
void SetLetterPage(PrinterDestination& destination);

}  // namespace printer
