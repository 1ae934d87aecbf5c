/*
 * Checks that the web preference store keeps typed values in browser-like storage and stays usable
 * when that storage is damaged, full, missing or shared. A test builds a StorageState, opens one
 * or more tabs over it, and then compares what the store answers, what lies in the state's entries
 * and which notices the tab collected. The state is held by shared_ptr, so it outlives a tab, two
 * tabs can work on it at once, and a test can change it behind a store's back. In storage a key
 * carries the prefix "hexbastion." and a value is a small JSON object that names its kind.
 */
#include "backends/web/web_preference_store.h"

#include <gtest/gtest.h>

#include "memory_storage.h"

namespace {

using web::WebPreferenceStore;
using web_test::MemoryStorage;
using web_test::StorageState;

// Members are destroyed in reverse order, so the store goes before the vector its listener writes
// to.
struct Tab {
  std::vector<std::string> notices;
  std::unique_ptr<WebPreferenceStore> store;
};

// A tab of the game on `state`: its store, and what the store told the console.
std::unique_ptr<Tab> open_tab(const std::shared_ptr<StorageState>& state) {
  auto tab = std::make_unique<Tab>();
  // The listener keeps this raw pointer. It stays valid after the return, because moving the
  // unique_ptr does not move the Tab on the heap.
  Tab* raw = tab.get();
  tab->store = std::make_unique<WebPreferenceStore>(std::make_unique<MemoryStorage>(state));
  tab->store->notices().listen([raw](const std::string& text) { raw->notices.push_back(text); });
  return tab;
}

// Plants raw text under full storage keys, bypassing the store's setters, so a test can start from
// values that no setter would write.
std::shared_ptr<StorageState> storage_with(std::map<std::string, std::string> entries) {
  auto state = std::make_shared<StorageState>();
  state->entries = std::move(entries);
  return state;
}

TEST(WebStore, ValuesOutliveTheTabThatSetThem) {
  auto state = std::make_shared<StorageState>();
  {
    // The inner scope destroys the first store before the second opens, so the values read below
    // must have come through the shared state.
    auto tab = open_tab(state);
    tab->store->set_int("level", 3);
    tab->store->set_float("hp", 80.5f);
    tab->store->set_string("playername", "Ann");
  }
  auto reloaded = open_tab(state);
  EXPECT_EQ(reloaded->store->get_int("level"), 3);
  // 80.5 has an exact binary form, so comparing floats for equality holds here.
  EXPECT_EQ(reloaded->store->get_float("hp"), 80.5f);
  EXPECT_EQ(reloaded->store->get_string("playername"), "Ann");
  EXPECT_EQ(state->entries.at("hexbastion.level"), R"({"int":3})");
  EXPECT_EQ(reloaded->store->status(), "");
  EXPECT_TRUE(reloaded->notices.empty());
}

TEST(WebStore, AKeyOfAnotherKindAnswersTheFallback) {
  auto tab = open_tab(storage_with({{"hexbastion.hp", R"({"float":80.5})"}}));
  EXPECT_TRUE(tab->store->has_key("hp"));
  // The stored value is sound but a float, so the int getter answers its fallback, 7. has_key
  // still says true, since it does not ask for a kind.
  EXPECT_EQ(tab->store->get_int("hp", 7), 7);
  EXPECT_EQ(tab->store->get_string("hp", "x"), "x");
  EXPECT_FALSE(tab->store->has_key("gem"));
  EXPECT_EQ(tab->store->get_int("gem", 50), 50);
}

TEST(WebStore, ADamagedValueIsSetAsideAndOnlyItsKeyStartsFromDefault) {
  // 9999999999 is valid JSON but above 2147483647, the largest 32-bit int, and "garbage" is not
  // JSON; both count as damage. The key without the prefix must stay as it is.
  auto state = storage_with({{"hexbastion.level", R"({"int":4})"},
                             {"hexbastion.gem", "{\"int\":9999999999}"},
                             {"hexbastion.tut", "garbage"},
                             {"other.site", "untouched"}});
  auto tab = open_tab(state);
  EXPECT_EQ(tab->store->get_int("level"), 4);
  EXPECT_FALSE(tab->store->has_key("gem"));
  EXPECT_EQ(tab->store->get_int("gem", 50), 50);
  EXPECT_FALSE(tab->store->has_key("tut"));
  EXPECT_EQ(state->entries.at("hexbastion.damaged.gem"), "{\"int\":9999999999}");
  EXPECT_EQ(state->entries.at("hexbastion.damaged.tut"), "garbage");
  EXPECT_EQ(state->entries.count("hexbastion.tut"), 0u);
  EXPECT_EQ(state->entries.at("other.site"), "untouched");
  // ASSERT rather than EXPECT, because the next lines index the vector and must not run if it is
  // shorter.
  ASSERT_EQ(tab->notices.size(), 2u);
  EXPECT_NE(tab->notices[0].find("\"gem\""), std::string::npos);
  EXPECT_NE(tab->notices[1].find("\"tut\""), std::string::npos);

  tab->store->set_int("gem", 60);
  EXPECT_EQ(tab->store->get_int("gem"), 60);
  std::vector<std::string> keys;
  for (const auto& entry : tab->store->entries()) keys.push_back(entry.key);
  // The copies under "damaged." and the other site's key must not show up as preferences; gem is
  // back because it was set again.
  EXPECT_EQ(keys, (std::vector<std::string>{"gem", "level"}));
}

// Values nested far deeper than a stored value ever is: read through the bounded reader, set aside and
// told in a short line, however deep. Copying or printing such a value would overflow the stack.
TEST(WebStore, ADeeplyNestedValueIsSetAsideWithoutReadingItWhole) {
  const std::string deep_array = std::string(100000, '[') + std::string(100000, ']');
  const std::string deep_object = [] {
    std::string text;
    for (int i = 0; i < 50000; ++i) text += "{\"a\":";
    return text + "1" + std::string(50000, '}');
  }();
  // Here the outer object looks like a proper int entry and the depth starts inside its member, so
  // checking the outermost level alone would not catch it.
  const std::string deep_member = "{\"int\":" + deep_array + "}";
  auto state = storage_with({{"hexbastion.gem", deep_array},
                             {"hexbastion.hp", deep_object},
                             {"hexbastion.tut", deep_member},
                             {"hexbastion.level", R"({"int":4})"}});
  auto tab = open_tab(state);
  EXPECT_EQ(tab->store->get_int("level"), 4);
  for (const char* key : {"gem", "hp", "tut"}) {
    EXPECT_FALSE(tab->store->has_key(key)) << key;
    EXPECT_EQ(state->entries.count(std::string("hexbastion.") + key), 0u) << key;
  }
  EXPECT_EQ(state->entries.at("hexbastion.damaged.gem"), deep_array);
  EXPECT_EQ(state->entries.at("hexbastion.damaged.tut"), deep_member);
  ASSERT_EQ(tab->notices.size(), 3u);
  for (const std::string& notice : tab->notices) {
    EXPECT_NE(notice.find("nested"), std::string::npos) << notice.substr(0, 300);
    // The damaged values run to 200000 characters and more, so this limit proves that a notice
    // does not quote one whole. The failure message is cut to 300 characters for the same reason.
    EXPECT_LT(notice.size(), 600u) << notice.substr(0, 300);
  }
}

TEST(WebStore, DamageAppearingLaterIsReportedOnceAndEarlierCopiesAreKept) {
  auto state = storage_with({{"hexbastion.damaged.tut", "old junk"}});
  auto tab = open_tab(state);
  state->entries["hexbastion.tut"] = "new junk";  // another tab, or a hand in the inspector
  EXPECT_EQ(tab->store->get_int("tut", 50), 50);
  state->entries["hexbastion.tut"] = "more junk";
  EXPECT_FALSE(tab->store->has_key("tut"));
  // Two damaged values were met under one key, yet the tab was told once.
  EXPECT_EQ(tab->notices.size(), 1u);
  EXPECT_EQ(state->entries.at("hexbastion.damaged.tut"), "old junk");
  // The plain damaged name was taken before the tab opened, so the new copies get the suffixes .1
  // and .2 and overwrite nothing.
  EXPECT_EQ(state->entries.at("hexbastion.damaged.tut.1"), "new junk");
  EXPECT_EQ(state->entries.at("hexbastion.damaged.tut.2"), "more junk");
}

TEST(WebStore, AFullOrMissingStorageKeepsTheGameGoingInMemory) {
  struct Case {
    const char* name;
    bool available;
    bool full;
  };
  for (Case c : {Case{"full", true, true}, Case{"missing", false, false}}) {
    auto state = storage_with({{"hexbastion.level", R"({"int":2})"}});
    state->available = c.available;
    state->full = c.full;
    auto tab = open_tab(state);
    tab->store->set_int("gem", 40);
    tab->store->set_int("gem", 30);
    EXPECT_EQ(tab->store->get_int("gem"), 30) << c.name;
    // A full storage can still be read, so level is 2. A missing one hides the entry, and the
    // getter falls back to its default, 0.
    EXPECT_EQ(tab->store->get_int("level"), c.available ? 2 : 0) << c.name;
    EXPECT_EQ(tab->store->status(), WebPreferenceStore::kNotSavedLine) << c.name;
    // Both writes of gem fail, but the second failure adds no notice.
    EXPECT_EQ(tab->notices.size(), 1u) << c.name;
    EXPECT_EQ(state->entries.count("hexbastion.gem"), 0u) << c.name;
  }
}

TEST(WebStore, AValueRefusedOnceIsStoredWhenRoomComesBack) {
  auto state = std::make_shared<StorageState>();
  auto tab = open_tab(state);
  state->full = true;
  tab->store->set_int("gem", 40);
  state->full = false;
  // Room alone does not clear the status; it takes the next successful write.
  EXPECT_NE(tab->store->status(), "");
  tab->store->set_int("gem", 35);
  EXPECT_EQ(state->entries.at("hexbastion.gem"), R"({"int":35})");
  EXPECT_EQ(tab->store->get_int("gem"), 35);
  EXPECT_EQ(tab->store->status(), "");
  EXPECT_EQ(tab->notices.size(), 2u);  // not kept, then kept again
}

TEST(WebStore, OfTwoTabsTheLaterWriteWinsPerKey) {
  auto state = std::make_shared<StorageState>();
  auto first = open_tab(state);
  auto second = open_tab(state);
  first->store->set_int("gem", 10);
  first->store->set_int("level", 1);
  second->store->set_int("gem", 20);
  // The first tab wrote 10 itself but must see the other tab's 20, so a store may not answer from
  // its own earlier write while storage works.
  EXPECT_EQ(first->store->get_int("gem"), 20);
  EXPECT_EQ(second->store->get_int("level"), 1);
  first->store->set_int("level", 2);
  EXPECT_EQ(second->store->get_int("level"), 2);
  EXPECT_EQ(open_tab(state)->store->get_int("gem"), 20);
}

}  // namespace
