/*
 * Checks the table of preference keys that progress::known_keys() gives. Its rows come in three
 * groups: LevelLoader's fields in their own order, then the keys read and written directly, then
 * the settings. The tests check the two ends by position and look up other rows by name with
 * find_key(). The last test passes rows to value_or_default() together with a store, to see when
 * the stored value wins over the default.
 */
#include "progress/known_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/store/memory_preference_store.h"
#include "progress/direct_keys.h"
#include "progress/level_loader.h"
#include "support/numbered.h"

using progress::LevelLoader;

namespace {

using engine::ValueKind;
using progress::KeyValue;
using progress::KnownKey;

// Null when no row has the name. The result points at a row and is used after the loop has ended,
// so known_keys() has to give a view of lasting rows; with a container returned by value the
// pointer would dangle.
const KnownKey* find_key(const std::string& name) {
  for (const KnownKey& key : progress::known_keys()) {
    if (key.name == name) return &key;
  }
  return nullptr;
}

TEST(KnownKeys, ListsEveryKeyOnceWithAKindThatMatchesItsDefault) {
  auto keys = progress::known_keys();
  // 27 LevelLoader keys, "trophyChange", "matchstage", 3 skills, 3 skill prices, 6 upgrade levels,
  // 6 upgrade prices, 4 sound settings, 4 look-and-feel settings.
  EXPECT_EQ(keys.size(), 55u);
  std::set<std::string> names;
  for (const KnownKey& key : keys) {
    // insert() reports false in its second value when the name was already in the set.
    EXPECT_TRUE(names.insert(key.name).second) << "listed twice: " << key.name;
    // The cast works because the numbers of ValueKind follow the order of the alternatives in
    // KeyValue. Moving or adding one means changing the other in the same way.
    EXPECT_EQ(static_cast<std::size_t>(key.kind), key.default_value.index()) << key.name;
  }
}

TEST(KnownKeys, LevelLoaderKeysComeFirstWithTheConstructorValues) {
  auto keys = progress::known_keys();
  auto fields = LevelLoader::fields();
  // The loop below indexes the keys by the position in fields, so a table that is too short has to
  // end the test here.
  ASSERT_GE(keys.size(), fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(keys[i].name, fields[i].key);
    EXPECT_EQ(keys[i].access, KnownKey::Access::LevelLoader);
  }
  struct Expected {
    const char* name;
    KeyValue value;
  };
  // Two variants are equal only when they hold the same alternative, so these rows check the type
  // too: a default of the whole number 75 for "hp" would not equal 75.0f.
  const Expected expected[] = {
      {"level", 0},
      {"gem", 50},
      {"tut", 50},
      {"fakelvl", 1},
      {"stage", 1},
      {"deck1", 0},
      {"deck2", 1},
      {"deck3", 2},
      {"deck4", 3},
      {"claim", 1},
      {"hp", 75.0f},
      {"playername", std::string("LoneRanger")},
      {"otherplname", std::string("NPC")},
      {"tmpgem", 0},
      {"lost", 0},
      {"tutmenu", 0},
  };
  for (const Expected& row : expected) {
    const KnownKey* key = find_key(row.name);
    // Ends the test on a missing key, because the next line reads through the pointer.
    ASSERT_NE(key, nullptr) << row.name;
    EXPECT_EQ(key->default_value, row.value) << row.name;
  }
}

TEST(KnownKeys, DirectKeysCarryTheirSeeds) {
  struct Expected {
    std::string name;
    int value;
    KnownKey::Access access;
  };
  std::vector<Expected> expected = {
      {"trophyChange", 0, KnownKey::Access::Direct},      {"matchstage", 0, KnownKey::Access::Direct},
      {"skill1", 0, KnownKey::Access::DirectSeeded},      {"skill2", 0, KnownKey::Access::DirectSeeded},
      {"skill3", 0, KnownKey::Access::DirectSeeded},      {"skillprice1", 2, KnownKey::Access::DirectSeeded},
      {"skillprice2", 3, KnownKey::Access::DirectSeeded}, {"skillprice3", 4, KnownKey::Access::DirectSeeded}};
  // The prefix of the level keys ends in a digit itself, so n = 3 gives "upg13" for the level and
  // "priceupg3" for the price. Levels start at 1, not 0.
  for (int n = 1; n <= 6; ++n) {
    expected.push_back({test_support::numbered("upg1", n), 1, KnownKey::Access::DirectSeeded});
    expected.push_back({test_support::numbered("priceupg", n), 50, KnownKey::Access::DirectSeeded});
  }
  for (const Expected& row : expected) {
    const KnownKey* key = find_key(row.name);
    ASSERT_NE(key, nullptr) << row.name;
    EXPECT_EQ(key->kind, ValueKind::Int) << row.name;
    EXPECT_EQ(key->default_value, KeyValue(row.value)) << row.name;
    EXPECT_EQ(key->access, row.access) << row.name;
  }
  // The first numbers past both ranges: there are six upgrades and three skills.
  EXPECT_EQ(find_key("upg17"), nullptr);
  EXPECT_EQ(find_key("skill4"), nullptr);
}

TEST(KnownKeys, SettingsComeLastWithTheirDefaults) {
  struct Expected {
    const char* name;
    KeyValue value;
  };
  const Expected expected[] = {{"audio.master", 1.0f},      {"audio.effects", 1.0f},        {"audio.music", 0.6f},
                               {"audio.muted", 0},          {"settings.reduced_motion", 0}, {"settings.haptics", 1},
                               {"settings.text_size", 100}, {"settings.colour_safe", 0}};
  auto keys = progress::known_keys();
  ASSERT_GE(keys.size(), std::size(expected));
  // With 55 keys and 8 settings the first setting is at index 47. The check above keeps this
  // unsigned subtraction from wrapping round.
  const std::size_t first = keys.size() - std::size(expected);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(keys[first + i].name, expected[i].name);
    EXPECT_EQ(keys[first + i].default_value, expected[i].value) << expected[i].name;
    EXPECT_EQ(keys[first + i].access, KnownKey::Access::Setting) << expected[i].name;
  }
}

TEST(KnownKeys, ValueOrDefaultPrefersTheStoredValueOfTheRightKind) {
  engine::MemoryPreferenceStore store;
  // The references rely on all four names being in the table, which the tests above check; for an
  // unknown name find_key() gives null.
  const KnownKey& gem = *find_key("gem");
  const KnownKey& hp = *find_key("hp");
  const KnownKey& name = *find_key("playername");
  const KnownKey& upgrade = *find_key("upg13");

  // Nothing is stored yet, so the defaults come back, in the same variant type that a stored value
  // has.
  EXPECT_EQ(progress::value_or_default(store, gem), KeyValue(50));
  EXPECT_EQ(progress::value_or_default(store, upgrade), KeyValue(1));

  store.set_int("gem", 120);
  store.set_float("hp", 90.5f);
  store.set_string("playername", "Ann");
  store.set_string("upg13", "three");  // another kind: as if absent
  EXPECT_EQ(progress::value_or_default(store, gem), KeyValue(120));
  EXPECT_EQ(progress::value_or_default(store, hp), KeyValue(90.5f));
  EXPECT_EQ(progress::value_or_default(store, name), KeyValue(std::string("Ann")));
  EXPECT_EQ(progress::value_or_default(store, upgrade), KeyValue(1));
}

}  // namespace
