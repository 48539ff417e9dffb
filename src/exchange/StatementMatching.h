#pragma once
// Which register rows a statement's lines already are, as checks clear: a
// check reaches the bank when its payee cashes it, so a line that carries
// the row's check number may come up to half a year after the row's date;
// every other pairing must be within a few days.

#include <cstdint>
#include <optional>
#include <vector>

#include "Statement.h"
#include "core/Register.h"

namespace penwick {

inline constexpr int kMatchDays = 4;          // apart, either way, without a shared check number
inline constexpr int kClearingDays = 180;     // after the check's date, with its number
inline constexpr int kClearedBeforeDays = 4;  // before the check's date, with its number

// How far apart (in days) a row in use and a line stand when they can be one
// transaction: same kind, same amount, and then by their check numbers
// (CheckNumber's rule): equal numbers within -4..+180 days of the row; a
// line's number and no row number, or neither, within 4 days; a row's number
// and none on the line, never. Where either has no real date, the texts
// must be equal (distance 0). Nothing when they cannot be one.
[[nodiscard]] std::optional<std::int64_t> MatchDistance(const RegisterRow& row,
                                                        const StatementEntry& entry);

// The best one-to-one pairing of rows and lines: of all the pairings
// MatchDistance allows, the one with the most pairs, and among those the
// smallest sum of distances (successive shortest augmenting paths, exact).
// The row of each line, 0 for none.
[[nodiscard]] std::vector<int> BestPairing(const Register& reg, const Statement& statement);

}  // namespace penwick
