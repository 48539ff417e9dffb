#pragma once
// What the review of an import shows and how its choices turn: plain rules
// beside the dialog, so that they are tested without one.

#include <string>

#include "ImportPlan.h"

namespace penwick {

// The action a line takes next when the user changes it: an Add line is
// skipped and back; a Match line is skipped, then added instead, then
// matched again; an Imported-before line is added and back; a refused line
// stays refused.
[[nodiscard]] PlannedLine NextAction(const PlannedLine& line);

// "Add", "Skip", "Add instead", "Match 1016 03/04/24 Grocer", "Imported
// before", "Refused: the amount is over 9999.99".
[[nodiscard]] std::string ActionText(const PlannedLine& line, const Register& reg);

// A line of the review: its date as understood (the file's text when it is
// no date), number, description and signed amount, then its action, each
// part apart from the next by two blanks; a screen reader reads it whole.
[[nodiscard]] std::string ReviewLineText(const StatementEntry& entry, const PlannedLine& line,
                                         const Register& reg);

}  // namespace penwick
