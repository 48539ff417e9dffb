/*
 * Turns a scheduler problem into the user's message text and shows it in a box, with an empty text
 * meaning that there is nothing to show.
 */
#include "SchedulerMessages.h"

#include "framework/MessageBox.h"
#include "framework/Styles.h"

namespace printer {

std::string SchedulerProblemText(const SchedulerProblem& problem) {
  switch (problem.Fault) {
    case SchedulerFault::NoAnswer:
      return "The print scheduler does not answer\r\n" + SchedulerAddress();
    case SchedulerFault::Unreadable:
      return "The print scheduler gave an answer that cannot be read\r\n" + SchedulerAddress();
    case SchedulerFault::Unreachable:
      // Only this fault uses Reason; the two above name the scheduler's address instead.
      return "The print scheduler cannot be reached\r\n" + problem.Reason;
    case SchedulerFault::None:
    case SchedulerFault::GivenUp:
      break;
  }
  return {};
}

void ReportSchedulerProblem(fw::Window* owner, const SchedulerProblem& problem) {
  const std::string text = SchedulerProblemText(problem);
  // Keeps None and GivenUp quiet.
  if (!text.empty())
    fw::MessageBox(owner, text, "Printer Error", fw::kMbOk | fw::kMbIconExclamation);
}

}  // namespace printer
