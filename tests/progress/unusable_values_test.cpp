// Stored values the game cannot use: never taken, left in the store as they are, and told once.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "progress/known_keys.h"
#include "progress/level_loader.h"
#include "support/temp_dir.h"

using progress::LevelLoader;

namespace {

using engine::ScopedPreferenceStore;

// Writes a value the game cannot use under one preference key, loads that key, and checks that the
// loader's fields keep their defaults, the stored entry stays and one notice is given. Each table
// row pairs a function that stores the bad value with the LevelLoader method that reads it, and
// the parameterised test runs that pair against a store of its own. Two plain tests add the
// opposite case, extreme but usable values, and rows changed through SQLite directly. The loader
// is handed no store, so the scoped store must be in place before the first load.
struct Unusable {
  const char* name;
  void (*store)(engine::PreferenceStore&);
  void (LevelLoader::*load)();
  const char* notice;  // what the one notice says
};

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The notice is matched as a substring, so a row may give only the start of the sentence; the row
// for -1 spells it out to the end. Numbers appear rounded to six significant digits: -1234.5678 is
// told as -1234.57.
const Unusable kUnusable[] = {
    {"HealthNotANumber", [](engine::PreferenceStore& s) { s.set_float("hp", NAN); }, &LevelLoader::Loadhp,
     "The stored hp is not a finite number; the game goes on with 75"},
    {"HealthInfinite", [](engine::PreferenceStore& s) { s.set_float("hp", kInfinity); }, &LevelLoader::Loadhp,
     "The stored hp is not a finite number"},
    {"HealthMinusInfinite", [](engine::PreferenceStore& s) { s.set_float("hp", -kInfinity); }, &LevelLoader::Loadhp,
     "The stored hp is not a finite number"},
    {"HealthBelowZero", [](engine::PreferenceStore& s) { s.set_float("hp", -1.0f); }, &LevelLoader::Loadhp,
     "The stored hp is -1, at or below 0; the game goes on with 75 and leaves the stored value as it is."},
    {"HealthZero", [](engine::PreferenceStore& s) { s.set_float("hp", 0.0f); }, &LevelLoader::Loadhp,
     "The stored hp is 0, at or below 0"},
    {"HealthFarBelowZero", [](engine::PreferenceStore& s) { s.set_float("hp", -1234.5678f); }, &LevelLoader::Loadhp,
     "The stored hp is -1234.57, at or below 0"},
    {"HealthAsAString", [](engine::PreferenceStore& s) { s.set_string("hp", "full"); }, &LevelLoader::Loadhp,
     "The stored hp is a string where the game keeps a number"},
    {"GemsAsAString", [](engine::PreferenceStore& s) { s.set_string("gem", "lots"); }, &LevelLoader::Loadgem,
     "The stored gem is a string where the game keeps a whole number; the game goes on with 50"},
    {"GemsAsAFloat", [](engine::PreferenceStore& s) { s.set_float("gem", 12.5f); }, &LevelLoader::Loadgem,
     "The stored gem is a number where the game keeps a whole number"},
    {"NameAsANumber", [](engine::PreferenceStore& s) { s.set_int("playername", 7); }, &LevelLoader::Loadplname,
     "The stored playername is a whole number where the game keeps a string; the game goes on with \"LoneRanger\""},
};

// Holds no state: the test body builds its own store, so one row cannot affect the next.
class UnusableValue : public ::testing::TestWithParam<Unusable> {};

// Counts by substring, so a result of 1 does not rule out other notices with different words; a
// caller that needs that must check the total as well.
int notices_saying(const engine::PreferenceStore& store, const std::string& words) {
  const auto& given = store.notices().given();
  return static_cast<int>(std::count_if(
      given.begin(), given.end(), [&](const std::string& notice) { return notice.find(words) != std::string::npos; }));
}

TEST_P(UnusableValue, LeavesTheFieldAndTheStoredValueAndIsToldOnce) {
  ScopedPreferenceStore prefs;
  GetParam().store(prefs.store());
  const auto before = prefs.store().entries();
  // Each pass has a new loader but the same store, so the notice stays single only if what was
  // already told is remembered outside the loader.
  for (int load = 0; load < 3; ++load) {
    LevelLoader loader;
    (loader.*GetParam().load)();
    EXPECT_EQ(loader.hp, 75.0f);
    EXPECT_EQ(loader.gem, 50);
    EXPECT_EQ(loader.playername, "LoneRanger");
  }
  // Reading through the key table must fall back to the default too. This runs before the notices
  // are counted, so these reads may not add one.
  for (const progress::KnownKey& key : progress::known_keys()) {
    EXPECT_EQ(progress::value_or_default(prefs.store(), key), key.default_value) << key.name;
  }
  EXPECT_EQ(prefs.store().notices().given().size(), 1u);
  EXPECT_EQ(notices_saying(prefs.store(), GetParam().notice), 1) << prefs.store().notices().given().at(0);
  // Stops here if the counts differ, because the next line indexes the first entry. Only the kind
  // is compared there; a NaN would not even equal itself.
  ASSERT_EQ(prefs.store().entries().size(), before.size());
  EXPECT_EQ(prefs.store().entries()[0].kind, before[0].kind);
  EXPECT_EQ(prefs.store().status(), "");
}

// The last argument turns the row's name into the test's suffix, so names must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Values, UnusableValue, ::testing::ValuesIn(kUnusable),
                         [](const ::testing::TestParamInfo<Unusable>& test) { return std::string(test.param.name); });

// The stored values equal to what the checks probe with are values like any other.
TEST(UnusableValue, UsableValuesAreTakenWithoutANotice) {
  ScopedPreferenceStore prefs;
  prefs.store().set_int("gem", INT_MIN);
  prefs.store().set_int("key", INT_MAX);
  // Just above the limit: 0.001 is taken, while the table's 0 is refused.
  prefs.store().set_float("hp", 0.001f);
  prefs.store().set_string("playername", "\x01");
  prefs.store().set_string("otherplname", "\x02");
  LevelLoader loader;
  loader.Loadgem();
  loader.Loadkey();
  loader.Loadhp();
  loader.Loadplname();
  loader.Loadotherplname();
  EXPECT_EQ(loader.gem, INT_MIN);
  EXPECT_EQ(loader.key, INT_MAX);
  EXPECT_EQ(loader.hp, 0.001f);
  EXPECT_EQ(loader.playername, "\x01");
  EXPECT_EQ(loader.otherplname, "\x02");
  EXPECT_TRUE(prefs.store().notices().given().empty());
}

// Rows edited by hand in the store file: SQLite keeps a NaN as NULL.
TEST(UnusableValue, HandEditedHealthRowsAreNotTaken) {
  // SQLite reads 9e999 as infinity because it overflows a double, and text that is no number stays
  // text, so the edits give a NULL, both infinities, a negative number and a string.
  const char* edits[] = {
      "UPDATE prefs SET real_value = NULL WHERE key = 'hp'", "UPDATE prefs SET real_value = 9e999 WHERE key = 'hp'",
      "UPDATE prefs SET real_value = -9e999 WHERE key = 'hp'", "UPDATE prefs SET real_value = -3.5 WHERE key = 'hp'",
      "UPDATE prefs SET real_value = 'lots' WHERE key = 'hp'"};
  for (const char* edit : edits) {
    SCOPED_TRACE(edit);
    // Declared before the scoped store, so it is destroyed after it, and the folder goes only once
    // the store is done with.
    test_support::TempDir dir;
    const auto file = dir / "prefs.db";
    // Creates the hp row the UPDATE needs. The store is held by a temporary that ends with this
    // statement, before the second connection opens the file.
    engine::open_sqlite_store(file, nullptr)->set_float("hp", 80.5f);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // SQLite also returns OK when an UPDATE matches no row; the notice expected below is what
    // shows that the edit reached hp.
    EXPECT_EQ(sqlite3_exec(db, edit, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    ScopedPreferenceStore prefs(engine::open_sqlite_store(file, nullptr));
    LevelLoader loader;
    loader.Loadhp();
    // The second load meets the same bad row and must add no second notice.
    loader.Loadhp();
    EXPECT_EQ(loader.hp, 75.0f);
    EXPECT_EQ(notices_saying(prefs.store(), "The stored hp is"), 1);
    EXPECT_TRUE(prefs.store().has_key("hp"));
  }
}

}  // namespace
