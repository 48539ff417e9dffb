#include "CupsDestination.h"

#include "KeptJobs.h"

#include <cups/cups.h>
#include <cstring>

namespace printer {
namespace {

constexpr int kQuarterInch = 635;  // hundredths of a millimetre

int ToUnits(int hundredthsOfMm) {
  return (hundredthsOfMm * kPrinterUnitsPerInch + 1270) / 2540;
}

void SetPage(PrinterDestination& d, int width, int length, int left, int top, int right,
             int bottom) {
  d.PageWidth = ToUnits(width);
  d.PageHeight = ToUnits(length);
  d.Left = ToUnits(left);
  d.Top = ToUnits(top);
  d.Right = ToUnits(right);
  d.Bottom = ToUnits(bottom);
}

// The chosen media by name, else the destination's default; false when the
// destination reports neither.
// `info` is the destination's information; nullptr when it has none.
bool MediaSize(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, PrinterDestination& d) {
  const char* chosen = cupsGetOption("media", dest->num_options, dest->options);
  cups_size_t size{};
  bool found = false;
  if (info && chosen)
    found = cupsGetDestMediaByName(http, dest, info, chosen, CUPS_MEDIA_FLAGS_DEFAULT, &size);
  if (info && !found && !chosen)
    found = cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
  if (found) {
    SetPage(d, size.width, size.length, size.left, size.top, size.right, size.bottom);
    return true;
  }
  // A queue without media lists (a raw queue) still takes a named size.
  if (chosen) {
    const pwg_media_t* pwg = pwgMediaForPWG(chosen);
    if (!pwg) pwg = pwgMediaForLegacy(chosen);
    if (!pwg) pwg = pwgMediaForPPD(chosen);
    if (pwg) {
      SetPage(d, pwg->width, pwg->length, kQuarterInch, kQuarterInch, kQuarterInch, kQuarterInch);
      return true;
    }
  }
  return false;
}

bool Landscape(cups_dest_t* dest) {
  const char* orientation =
      cupsGetOption("orientation-requested", dest->num_options, dest->options);
  if (orientation && (std::strcmp(orientation, "4") == 0 || std::strcmp(orientation, "5") == 0))
    return true;
  return cupsGetOption("landscape", dest->num_options, dest->options) != nullptr;
}

}  // namespace

void SetLetterPage(PrinterDestination& destination) {
  SetPage(destination, 21590, 27940, kQuarterInch, kQuarterInch, kQuarterInch, kQuarterInch);
}

cups_dest_t* LookUpDefaultDest(SchedulerLink& link) {
  // A request of our own first: libcups's lookup reports a scheduler that
  // failed it as one without a default destination.
  ipp_t* answer =
      link.Request("CUPS-Get-Default",
                   [](http_t* http) {
                     return cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
                   })
          .value_or(nullptr);
  if (!answer && link.FailedRequest() != SchedulerFault::None) return nullptr;
  ippDelete(answer);
  // It answers: the jobs we had to give up while it did not can go now.
  CancelKeptJobs(link);
  // The default, never a destination by name: libcups looks for a name it
  // cannot find (or that a scheduler failing the request does not answer
  // for) on the network too, on a connection of its own without our
  // deadline, where a stopped scheduler held the command for a minute.
  cups_dest_t* dest =
      link.Request("the default destination",
                   [](http_t* http) { return cupsGetNamedDest(http, nullptr, nullptr); })
          .value_or(nullptr);
  if (!dest) link.FailedRequest();
  return dest;
}

DestinationLookup FindDefaultDestination(PrinterDestination& destination,
                                         SchedulerLink::WaitProcedure wait,
                                         SchedulerProblem& problem) {
  SchedulerLink link(std::move(wait));
  cups_dest_t* dest = link.Open() ? LookUpDefaultDest(link) : nullptr;
  problem = link.Problem();
  if (!dest)
    return problem.Fault == SchedulerFault::None ? DestinationLookup::NoDefault
                                                 : DestinationLookup::Failed;
  destination = PrinterDestination{};
  destination.Name = dest->name;
  for (int i = 0; i < dest->num_options; ++i)
    destination.Options.emplace_back(dest->options[i].name, dest->options[i].value);
  if (const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options))
    destination.DeviceUri = uri;
  cups_dinfo_t* info = link.Request("the destination's information",
                                    [dest](http_t* http) { return cupsCopyDestInfo(http, dest); })
                           .value_or(nullptr);
  if (!info && link.FailedRequest() != SchedulerFault::None) {
    cupsFreeDests(1, dest);
    problem = link.Problem();
    return DestinationLookup::Failed;
  }
  if (!MediaSize(link.Http(), dest, info, destination)) SetLetterPage(destination);
  if (info) cupsFreeDestInfo(info);
  const bool turned = Landscape(dest);
  cupsFreeDests(1, dest);
  if (turned) {
    PrinterDestination& d = destination;
    d = PrinterDestination{d.Name,   d.DeviceUri, d.Options, d.PageHeight, d.PageWidth,
                           d.Bottom, d.Left,      d.Top,     d.Right};
  }
  return DestinationLookup::Found;
}

}  // namespace printer
