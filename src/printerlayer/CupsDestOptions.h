#pragma once
// What a CUPS destination lets the user choose (media, orientation, two-sided
// printing, print quality, copies), read from the destination's information
// on the scheduler with its current choices, and the store of the user's
// choices as their lpoptions for that destination.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "SchedulerLink.h"

namespace printer {

// One choice the destination supports, by its IPP keyword, with the texts the
// user reads.
struct DestChoice {
  std::string Option;  // "media", "orientation-requested", "sides", "print-quality"
  std::vector<std::pair<std::string, std::string>> Values;  // value, label; empty: not offered
  int Current = -1;                                         // index into Values, -1: none
};

struct DestChoices {
  std::string Name;
  DestChoice Media, Orientation, Sides, Quality;
  int CopiesMin = 1, CopiesMax = 1, Copies = 1;
  bool CopiesOffered = false;
};

using DestOptions = std::vector<std::pair<std::string, std::string>>;

// The choices of destination `name`, the default destination; nullopt when it
// is no longer the default, the scheduler gives no information on it, or
// fails the request (`problem` says how).
// The window repaints while the scheduler is asked.
[[nodiscard]] std::optional<DestChoices> ReadDestChoices(const std::string& name,
                                                         SchedulerProblem& problem);

// Adds `options` to the user's options of destination `name`, as
// `lpoptions -p NAME -o OPTION=VALUE...` does, so that every later job and
// every other program uses them. False when they cannot be stored: with the
// system's words for the file that cannot be written in `error`, or how the
// scheduler failed in `problem`.
[[nodiscard]] bool StoreDestOptions(const std::string& name, const DestOptions& options,
                                    std::string& error, SchedulerProblem& problem);

}  // namespace printer
