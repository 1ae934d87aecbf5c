/*
 * Checks a table that answers each insert with a handle made of a slot index and a generation. A
 * slot freed by take is filled again under another generation, so a handle kept from before finds
 * nothing instead of the newcomer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/slot_table.h"

using engine::SlotId;
using engine::SlotTable;

namespace {

TEST(SlotTable, FindsWhatIsInAndNothingElse) {
  SlotTable<std::string> table;
  SlotId a = table.insert("a");
  SlotId b = table.insert("b");
  ASSERT_NE(table.find(a), nullptr);
  EXPECT_EQ(*table.find(a), "a");
  EXPECT_EQ(*table.find(b), "b");
  EXPECT_EQ(table.size(), 2u);
  // Three ways to miss: a default handle, a filled slot under the wrong generation, and an index
  // beyond the two slots in use.
  for (SlotId never : {SlotId{}, SlotId{a.index, a.generation + 1}, SlotId{7, 1}}) {
    SCOPED_TRACE(std::to_string(never.index) + "/" + std::to_string(never.generation));
    EXPECT_EQ(table.find(never), nullptr);
  }
}

TEST(SlotTable, AFreedSlotIsReusedUnderANewGenerationAndOldHandlesStayEmpty) {
  SlotTable<std::string> table;
  SlotId first = table.insert("first");
  table.insert("second");
  EXPECT_EQ(table.take(first), "first");
  EXPECT_EQ(table.find(first), nullptr);
  EXPECT_EQ(table.size(), 1u);

  SlotId reused = table.insert("third");
  EXPECT_EQ(reused.index, first.index);
  EXPECT_NE(reused.generation, first.generation);
  EXPECT_EQ(table.find(first), nullptr);
  EXPECT_EQ(*table.find(reused), "third");
}

TEST(SlotTable, TakingAStaleHandleChangesNothing) {
  SlotTable<std::string> table;
  SlotId old = table.insert("old");
  table.take(old);
  SlotId now = table.insert("new");
  // The old handle names a slot that may have a new occupant, so take has to compare generations
  // before it removes anything.
  EXPECT_EQ(table.take(old), "");
  EXPECT_EQ(*table.find(now), "new");
  EXPECT_EQ(table.size(), 1u);
}

TEST(SlotTable, VisitsTheLiveInSlotOrder) {
  SlotTable<int> table;
  std::vector<SlotId> ids;
  for (int i = 0; i < 5; ++i) ids.push_back(table.insert(i));
  table.take(ids[1]);
  table.take(ids[3]);
  std::vector<int> seen;
  table.for_each([&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{0, 2, 4}));
}

}  // namespace
