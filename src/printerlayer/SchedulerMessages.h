#pragma once
// The messages of a scheduler that failed a request, in a "Printer Error"
// box with the exclamation icon: it does not answer, its answer cannot be
// read, or it cannot be reached (and why), each with the scheduler's address.

#include <string>

#include "SchedulerLink.h"

namespace fw {
class Window;
}

namespace printer {

// The box's text; empty for a request that was answered or given up.
std::string SchedulerProblemText(const SchedulerProblem& problem);

// Shows it, owned by `owner`; nothing for a request answered or given up.
void ReportSchedulerProblem(fw::Window* owner, const SchedulerProblem& problem);

}  // namespace printer
