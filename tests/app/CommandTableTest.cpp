// The menu and the command table name the same commands: no item is left
// without its handler, and no handler without its item.
#include <gtest/gtest.h>

#include <set>

#include "app/CommandTable.h"
#include "resources/MenuResource.h"

namespace penwick {
namespace {

TEST(CommandTable, EveryMenuItemHasItsHandlerAndEveryHandlerItsItem) {
  std::multiset<int> items;
  for (const fw::MenuEntry& entry : kMainMenuResource.Entries)
    if (entry.Kind == fw::MenuEntry::Item) items.insert(entry.Command);
  std::multiset<int> handled;
  for (const CommandEntry& entry : CommandTable()) {
    EXPECT_NE(entry.Handler, nullptr) << entry.Command;
    handled.insert(entry.Command);
  }
  EXPECT_EQ(items, handled);
  EXPECT_FALSE(items.empty());
}

}  // namespace
}  // namespace penwick
