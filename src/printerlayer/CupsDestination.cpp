#include "CupsDestination.h"

#include "CupsLibrary.h"

#include <cups/cups.h>
#include <cstring>

namespace printer {
namespace {

constexpr int kQuarterInch = 635;  // hundredths of a millimetre

int toUnits(int hundredthsOfMm) {
  return (hundredthsOfMm * kPrinterUnitsPerInch + 1270) / 2540;
}

void setPage(PrinterDestination& d, int width, int length, int left, int top, int right,
             int bottom) {
  d.PageWidth = toUnits(width);
  d.PageHeight = toUnits(length);
  d.Left = toUnits(left);
  d.Top = toUnits(top);
  d.Right = toUnits(right);
  d.Bottom = toUnits(bottom);
}

// The chosen media by name, else the destination's default; false when the
// destination reports neither.
bool mediaSize(http_t* http, cups_dest_t* dest, PrinterDestination& d) {
  cups_dinfo_t* info = cupsCopyDestInfo(http, dest);
  const char* chosen = cupsGetOption("media", dest->num_options, dest->options);
  cups_size_t size{};
  bool found = false;
  if (info && chosen)
    found = cupsGetDestMediaByName(http, dest, info, chosen, CUPS_MEDIA_FLAGS_DEFAULT, &size);
  if (info && !found && !chosen)
    found = cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size);
  if (info) cupsFreeDestInfo(info);
  if (found) {
    setPage(d, size.width, size.length, size.left, size.top, size.right, size.bottom);
    return true;
  }
  // A queue without media lists (a raw queue) still takes a named size.
  if (chosen) {
    const pwg_media_t* pwg = pwgMediaForPWG(chosen);
    if (!pwg) pwg = pwgMediaForLegacy(chosen);
    if (!pwg) pwg = pwgMediaForPPD(chosen);
    if (pwg) {
      setPage(d, pwg->width, pwg->length, kQuarterInch, kQuarterInch, kQuarterInch, kQuarterInch);
      return true;
    }
  }
  return false;
}

bool landscape(cups_dest_t* dest) {
  const char* orientation =
      cupsGetOption("orientation-requested", dest->num_options, dest->options);
  if (orientation && (std::strcmp(orientation, "4") == 0 || std::strcmp(orientation, "5") == 0))
    return true;
  return cupsGetOption("landscape", dest->num_options, dest->options) != nullptr;
}

}  // namespace

void SetLetterPage(PrinterDestination& destination) {
  setPage(destination, 21590, 27940, kQuarterInch, kQuarterInch, kQuarterInch, kQuarterInch);
}

DestinationLookup FindDefaultDestination(PrinterDestination& destination, std::string& why) {
  if (!CupsLibraryLoaded(why)) return DestinationLookup::Unreachable;
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              30000, nullptr);
  if (!http) {
    why = cupsLastErrorString();
    return DestinationLookup::Unreachable;
  }
  cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
  if (!dest) {
    const ipp_status_t status = cupsLastError();
    why = cupsLastErrorString();
    httpClose(http);
    return status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE ? DestinationLookup::Unreachable
                                                          : DestinationLookup::NoDefault;
  }
  destination = PrinterDestination{};
  destination.Name = dest->name;
  for (int i = 0; i < dest->num_options; ++i)
    destination.Options.emplace_back(dest->options[i].name, dest->options[i].value);
  if (const char* uri = cupsGetOption("device-uri", dest->num_options, dest->options))
    destination.DeviceUri = uri;
  if (!mediaSize(http, dest, destination)) SetLetterPage(destination);
  if (landscape(dest)) {
    PrinterDestination& d = destination;
    d = PrinterDestination{d.Name,   d.DeviceUri, d.Options, d.PageHeight, d.PageWidth,
                           d.Bottom, d.Left,      d.Top,     d.Right};
  }
  cupsFreeDests(1, dest);
  httpClose(http);
  return DestinationLookup::Found;
}

}  // namespace printer
