#include "StatementMatching.h"

#include <functional>
#include <limits>
#include <map>
#include <queue>
#include <string>
#include <tuple>
#include <utility>

#include "TextRules.h"
#include "core/Assert.h"
#include "core/DigitStack.h"

namespace penwick {
namespace {

constexpr std::int64_t kUnreached = std::numeric_limits<std::int64_t>::max() / 4;

// What a row is for matching, worked out once.
struct RowKey {
  bool InUse = false;
  bool IsDeposit = false;
  std::int64_t Cents = 0;
  std::string Number;
  std::string DateText;
  std::optional<CivilDate> Date;
};

RowKey KeyOf(const RegisterRow& row) {
  RowKey key;
  key.InUse = row.InUse;
  key.IsDeposit = row.IsDeposit;
  key.Cents = AmountCents(row.IsDeposit ? row.DepositAmount : row.CheckAmount);
  key.Number = CheckNumber(row.Number);
  key.DateText = std::string(Trimmed(row.Date.View()));
  key.Date = ParseStoredDate(key.DateText);
  return key;
}

std::optional<std::int64_t> Distance(const RowKey& row, const StatementEntry& entry) {
  if (!row.InUse || row.IsDeposit != entry.IsDeposit || !entry.Problem.empty()) return std::nullopt;
  if (row.Cents != entry.Cents) return std::nullopt;
  const std::string lineNumber = CheckNumber(entry.Number);
  const bool rowNumbered = !row.Number.empty(), lineNumbered = !lineNumber.empty();
  if (rowNumbered && !lineNumbered) return std::nullopt;  // a withdrawal is not that check
  if (rowNumbered && row.Number != lineNumber) return std::nullopt;
  if (!row.Date || !entry.Date) {
    if (row.DateText != entry.DateText) return std::nullopt;
    return 0;
  }
  const std::int64_t later = DayNumber(*entry.Date) - DayNumber(*row.Date);
  if (rowNumbered) {
    if (later < -kClearedBeforeDays || later > kClearingDays) return std::nullopt;
  } else if (later < -kMatchDays || later > kMatchDays) {
    return std::nullopt;
  }
  return later < 0 ? -later : later;
}

struct Edge {
  int Line = 0;  // index into the statement's entries
  std::int64_t Cost = 0;
};

}  // namespace

std::optional<std::int64_t> MatchDistance(const RegisterRow& row, const StatementEntry& entry) {
  return Distance(KeyOf(row), entry);
}

std::vector<int> BestPairing(const Register& reg, const Statement& statement) {
  const std::vector<StatementEntry>& entries = statement.Entries;
  const int rows = reg.RowCount();
  const int lines = static_cast<int>(entries.size());
  std::vector<int> rowOfLine(entries.size(), 0);

  // Only lines of a row's kind and amount can pair with it: found by key, not by trying all.
  std::map<std::pair<bool, std::int64_t>, std::vector<int>> linesByAmount;
  for (int e = 0; e < lines; ++e)
    if (entries[static_cast<std::size_t>(e)].Problem.empty())
      linesByAmount[{entries[static_cast<std::size_t>(e)].IsDeposit,
                     entries[static_cast<std::size_t>(e)].Cents}]
          .push_back(e);
  // Exports date the opening row on the register's earliest date when rows
  // were typed with dates before it: it matches there too.
  std::optional<CivilDate> earliest;
  for (int r = 1; r <= rows; ++r)
    if (const std::optional<CivilDate> date = ParseStoredDate(Trimmed(reg.Row(r).Date.View()));
        date && (!earliest || DayNumber(*date) < DayNumber(*earliest)))
      earliest = date;
  std::vector<std::vector<Edge>> edges(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    const RowKey key = KeyOf(reg.Row(r + 1));
    if (!key.InUse) continue;
    const auto found = linesByAmount.find({key.IsDeposit, key.Cents});
    if (found == linesByAmount.end()) continue;
    RowKey exported = key;
    if (r == 0 && key.Date && earliest) exported.Date = earliest;
    for (const int e : found->second) {
      const StatementEntry& entry = entries[static_cast<std::size_t>(e)];
      std::optional<std::int64_t> cost = Distance(key, entry);
      if (const auto there = Distance(exported, entry); there && (!cost || *there < *cost))
        cost = there;
      if (cost) edges[static_cast<std::size_t>(r)].push_back({e, *cost});
    }
  }

  // Min-cost flow from a source over the rows and lines to a sink, one unit
  // at a time along the shortest path (Dijkstra over reduced costs); nodes
  // are the rows 0..rows-1, the lines rows..rows+lines-1, and the sink.
  const int sink = rows + lines;
  const auto nodes = static_cast<std::size_t>(sink) + 1;
  std::vector<int> lineOfRow(static_cast<std::size_t>(rows), -1);
  std::vector<int> rowOf(static_cast<std::size_t>(lines), -1);
  std::vector<std::int64_t> costOfLine(static_cast<std::size_t>(lines), 0);
  std::vector<std::int64_t> potential(nodes, 0), distance(nodes);
  std::vector<int> previous(nodes);
  std::vector<bool> settled(nodes);
  using Item = std::pair<std::int64_t, int>;
  for (;;) {
    std::fill(distance.begin(), distance.end(), kUnreached);
    std::fill(previous.begin(), previous.end(), -1);
    std::fill(settled.begin(), settled.end(), false);
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    for (int r = 0; r < rows; ++r)
      if (lineOfRow[static_cast<std::size_t>(r)] < 0 &&
          !edges[static_cast<std::size_t>(r)].empty()) {
        distance[static_cast<std::size_t>(r)] = -potential[static_cast<std::size_t>(r)];
        queue.emplace(distance[static_cast<std::size_t>(r)], r);
      }
    const auto relax = [&](int from, int to, std::int64_t reduced) {
      PENWICK_ASSERT(reduced >= 0);
      const std::int64_t through = distance[static_cast<std::size_t>(from)] + reduced;
      if (through < distance[static_cast<std::size_t>(to)]) {
        distance[static_cast<std::size_t>(to)] = through;
        previous[static_cast<std::size_t>(to)] = from;
        queue.emplace(through, to);
      }
    };
    while (!queue.empty()) {
      const auto [at, node] = queue.top();
      queue.pop();
      const auto n = static_cast<std::size_t>(node);
      if (settled[n] || at != distance[n]) continue;
      settled[n] = true;
      if (node == sink) break;
      if (node < rows) {
        for (const Edge& edge : edges[n]) {
          if (lineOfRow[n] == edge.Line) continue;  // that edge is used: only its reverse is left
          const int line = rows + edge.Line;
          relax(node, line, edge.Cost + potential[n] - potential[static_cast<std::size_t>(line)]);
        }
      } else {
        const int e = node - rows;
        const int row = rowOf[static_cast<std::size_t>(e)];
        if (row < 0)
          relax(node, sink, potential[n] - potential[static_cast<std::size_t>(sink)]);
        else
          relax(node, row,
                -costOfLine[static_cast<std::size_t>(e)] + potential[n] -
                    potential[static_cast<std::size_t>(row)]);
      }
    }
    const auto s = static_cast<std::size_t>(sink);
    if (!settled[s]) break;  // no augmenting path: the pairing has the most pairs
    // Settled nodes move by their distance, the rest by the sink's: reduced costs stay >= 0.
    for (std::size_t n = 0; n < nodes; ++n) potential[n] += settled[n] ? distance[n] : distance[s];
    // Flip the path S -> r0 -> l0 -> r1 -> l1 ... -> T: each row on it takes
    // the line after it (r1 gives l0 up for l1).
    for (int line = previous[s]; line >= 0;) {
      const int row = previous[static_cast<std::size_t>(line)];
      const int e = line - rows;
      for (const Edge& edge : edges[static_cast<std::size_t>(row)])
        if (edge.Line == e) costOfLine[static_cast<std::size_t>(e)] = edge.Cost;
      rowOf[static_cast<std::size_t>(e)] = row;
      lineOfRow[static_cast<std::size_t>(row)] = e;
      line = previous[static_cast<std::size_t>(row)];
    }
  }
  for (int e = 0; e < lines; ++e)
    if (rowOf[static_cast<std::size_t>(e)] >= 0)
      rowOfLine[static_cast<std::size_t>(e)] = rowOf[static_cast<std::size_t>(e)] + 1;
  return rowOfLine;
}

}  // namespace penwick
