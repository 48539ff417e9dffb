#include "CupsDestOptions.h"

#include <cups/cups.h>
#include <cups/pwg.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "CupsDestination.h"
#include "SchedulerWait.h"

namespace printer {
namespace {

struct DestsDeleter {
  int Count;
  void operator()(cups_dest_t* dests) const { cupsFreeDests(Count, dests); }
};
struct InfoDeleter {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};

// Labels of the enumerations and keywords the dialog offers; other values
// keep their own text.
const char* OrientationLabel(int value) {
  switch (value) {
    case 3:
      return "Portrait";
    case 4:
      return "Landscape";
    case 5:
      return "Reverse landscape";
    case 6:
      return "Reverse portrait";
    default:
      return nullptr;
  }
}
const char* QualityLabel(int value) {
  switch (value) {
    case 3:
      return "Draft";
    case 4:
      return "Normal";
    case 5:
      return "High";
    default:
      return nullptr;
  }
}
const char* SidesLabel(const std::string& value) {
  if (value == "one-sided") return "Off";
  if (value == "two-sided-long-edge") return "Long edge (book)";
  if (value == "two-sided-short-edge") return "Short edge (flip)";
  return nullptr;
}

// A media name the system has no words for: its common name ("A4",
// "Letter") when it has one, else the name's own middle part.
std::string MediaLabel(const std::string& name) {
  if (pwg_media_t* media = pwgMediaForPWG(name.c_str()); media && media->ppd) return media->ppd;
  const std::size_t first = name.find('_');
  const std::size_t last = name.rfind('_');
  if (first != std::string::npos && last > first) return name.substr(first + 1, last - first - 1);
  return name;
}

class DestReader {
 public:
  DestReader(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
      : http_(http), dest_(dest), info_(info) {}

  DestChoice Keywords(const char* option, const char* (*label)(const std::string&)) const {
    DestChoice choice{option, {}, -1};
    ipp_attribute_t* supported = cupsFindDestSupported(http_, dest_, info_, option);
    for (int i = 0; supported && i < ippGetCount(supported); ++i) {
      const char* value = ippGetString(supported, i, nullptr);
      if (!value) continue;
      // Our own texts, not libcups's localizations: those may fetch the
      // printer's strings over a connection of libcups's own, without our
      // deadline, and name a size by its measures ("8.5 x 11") where the
      // user knows it by name ("Letter").
      const char* text = label ? label(value) : nullptr;
      choice.Values.emplace_back(value, text                       ? std::string(text)
                                        : choice.Option == "media" ? MediaLabel(value)
                                                                   : std::string(value));
    }
    Preselect(choice);
    return choice;
  }

  DestChoice Enums(const char* option, const char* (*label)(int)) const {
    DestChoice choice{option, {}, -1};
    ipp_attribute_t* supported = cupsFindDestSupported(http_, dest_, info_, option);
    for (int i = 0; supported && i < ippGetCount(supported); ++i) {
      const int value = ippGetInteger(supported, i);
      const char* text = label(value);
      if (text) choice.Values.emplace_back(std::to_string(value), text);
    }
    Preselect(choice);
    return choice;
  }

  void Copies(DestChoices& choices) const {
    ipp_attribute_t* supported = cupsFindDestSupported(http_, dest_, info_, "copies");
    if (!supported || ippGetValueTag(supported) != IPP_TAG_RANGE) return;
    int upper = 1;
    const int lower = ippGetRange(supported, 0, &upper);
    if (upper < lower || upper < 1) return;
    choices.CopiesOffered = true;
    choices.CopiesMin = lower < 1 ? 1 : lower;
    choices.CopiesMax = upper;
    choices.Copies = choices.CopiesMin;
    if (const char* current = cupsGetOption("copies", dest_->num_options, dest_->options)) {
      choices.Copies = std::atoi(current);
    } else if (ipp_attribute_t* standard = cupsFindDestDefault(http_, dest_, info_, "copies")) {
      choices.Copies = ippGetInteger(standard, 0);
    }
    if (choices.Copies < choices.CopiesMin || choices.Copies > choices.CopiesMax)
      choices.Copies = choices.CopiesMin;
  }

 private:
  // The user's own choice when they made one, else the destination's default.
  void Preselect(DestChoice& choice) const {
    std::string current;
    if (const char* mine =
            cupsGetOption(choice.Option.c_str(), dest_->num_options, dest_->options)) {
      current = mine;
    } else if (ipp_attribute_t* standard =
                   cupsFindDestDefault(http_, dest_, info_, choice.Option.c_str())) {
      if (ippGetValueTag(standard) == IPP_TAG_ENUM || ippGetValueTag(standard) == IPP_TAG_INTEGER)
        current = std::to_string(ippGetInteger(standard, 0));
      else if (const char* value = ippGetString(standard, 0, nullptr))
        current = value;
    }
    // Without a default of its own a page is printed upright (3, portrait).
    if (current.empty() && choice.Option == "orientation-requested") current.push_back('3');
    for (std::size_t i = 0; i < choice.Values.size(); ++i)
      if (choice.Values[i].first == current) choice.Current = static_cast<int>(i);
  }

  http_t* http_;
  cups_dest_t* dest_;
  cups_dinfo_t* info_;
};

// The user's options file, which libcups writes: root's is the client
// folder's, everyone else's is in their home.
std::string LpoptionsPath() {
  if (::getuid() == 0) {
    const char* root = std::getenv("CUPS_SERVERROOT");
    return std::string(root && *root ? root : "/etc/cups") + "/lpoptions";
  }
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.cups/lpoptions";
}

// Why `path` cannot be written: the file's own reason when it is there, else
// that of the nearest folder above it that is; libcups, which makes the
// folder first, keeps only the last failure ("No such file or directory").
std::string WhyNotWritable(std::string path) {
  for (;;) {
    if (::access(path.c_str(), F_OK) == 0) {
      if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
      return {};
    }
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return {};
    path.resize(slash);
  }
}

}  // namespace

std::optional<DestChoices> ReadDestChoices(const std::string& name, SchedulerProblem& problem) {
  SchedulerLink link(&RepaintWhileWaiting);
  std::unique_ptr<cups_dest_t, DestsDeleter> dest(link.Open() ? LookUpDefaultDest(link) : nullptr,
                                                  DestsDeleter{1});
  problem = link.Problem();
  // The setup is the default destination's: one that is no longer the
  // default (changed since the command began) has none to show.
  if (!dest || name != dest->name) return std::nullopt;
  std::unique_ptr<cups_dinfo_t, InfoDeleter> info(
      link.Request("the destination's choices",
                   [&dest](http_t* http) { return cupsCopyDestInfo(http, dest.get()); })
          .value_or(nullptr));
  if (!info) link.FailedRequest();
  problem = link.Problem();
  if (!info) return std::nullopt;

  // What follows reads the information already fetched: no more requests.
  const DestReader reader(link.Http(), dest.get(), info.get());
  DestChoices choices;
  choices.Name = name;
  choices.Media = reader.Keywords("media", nullptr);
  choices.Orientation = reader.Enums("orientation-requested", &OrientationLabel);
  choices.Sides = reader.Keywords("sides", &SidesLabel);
  choices.Quality = reader.Enums("print-quality", &QualityLabel);
  reader.Copies(choices);
  return choices;
}

bool StoreDestOptions(const std::string& name, const DestOptions& options, std::string& error,
                      SchedulerProblem& problem) {
  SchedulerLink link(&RepaintWhileWaiting);
  if (!link.Open()) {
    problem = link.Problem();
    return false;
  }
  cups_dest_t* dests = nullptr;
  int count = link.Request("the destinations",
                           [&dests](http_t* http) { return cupsGetDests2(http, &dests); })
                  .value_or(0);
  if (count == 0 && link.FailedRequest() != SchedulerFault::None) {
    problem = link.Problem();
    return false;
  }
  cups_dest_t* dest = cupsGetDest(name.c_str(), nullptr, count, dests);
  if (!dest) {
    count = cupsAddDest(name.c_str(), nullptr, count, &dests);
    dest = cupsGetDest(name.c_str(), nullptr, count, dests);
  }
  bool stored = false;
  int written = 0;  // libcups leaves the reason of a file it could not write in errno only
  if (dest) {
    for (const auto& [option, value] : options)
      dest->num_options =
          cupsAddOption(option.c_str(), value.c_str(), dest->num_options, &dest->options);
    stored = link.Request("store the options", [&](http_t* http) {
      errno = 0;
      const int result = cupsSetDests2(http, count, dests);
      written = errno;
      return result;
    }) == 0;
  }
  if (!stored && link.FailedRequest() != SchedulerFault::None) {
    problem = link.Problem();
  } else if (!stored) {
    error = WhyNotWritable(LpoptionsPath());
    if (error.empty()) error = written ? std::strerror(written) : link.LastErrorText();
  }
  cupsFreeDests(count, dests);
  return stored;
}

}  // namespace printer
