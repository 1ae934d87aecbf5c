/*
 * Checks LevelLoader, whose fields each have a key in the preference store and a load and a save
 * method of their own. The table in pairs() ties key, methods and member together, and the loops
 * run over it, so a new field needs a row there and a name in the declaration order list. The
 * helpers reach a field through a variant of member pointers, one alternative for each field type.
 * LevelLoader is given no store: it uses the global one, which the fixture replaces with a
 * RecordingStore, and some tests put a fresh store in place for each row. The last test covers the
 * names and seeds of the direct keys.
 */
#include "progress/level_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "progress/direct_keys.h"
#include "support/numbered.h"
#include "support/recording_store.h"
#include "support/temp_dir.h"

using progress::LevelLoader;

namespace {

using engine::ScopedPreferenceStore;
using engine::ValueKind;

using Member = std::variant<int LevelLoader::*, float LevelLoader::*, std::string LevelLoader::*>;
using Operation = void (LevelLoader::*)();

// The table of load and save operations, written out again here so that a slip in either copy shows.
struct Pair {
  const char* key;
  Operation load;
  Operation save;
  // The alternative held here tells the field's type, from which kind_of() gets the kind expected
  // in the store.
  Member member;
};

// Built on the first call and kept, so references to its rows stay valid. Method names do not
// always follow the key: LoadfLevel goes with "flevel", but LoadfStage with "fakestage" and
// Loadclaim1 with "claimon". Rows are matched by key, so their order is free.
const std::vector<Pair>& pairs() {
  static const std::vector<Pair> table = {
      {"level", &LevelLoader::LoadLevel, &LevelLoader::SaveLevel, &LevelLoader::level},
      {"lost", &LevelLoader::Loadlost, &LevelLoader::Savelost, &LevelLoader::lost},
      {"tut", &LevelLoader::Loadtut, &LevelLoader::Savetut, &LevelLoader::tut},
      {"tutmenu", &LevelLoader::Loadtutm, &LevelLoader::Savetutm, &LevelLoader::tutmenu},
      {"hp", &LevelLoader::Loadhp, &LevelLoader::Savehp, &LevelLoader::hp},
      {"flevel", &LevelLoader::LoadfLevel, &LevelLoader::SavefLevel, &LevelLoader::flevel},
      {"fakelvl", &LevelLoader::LoadfakeLevel, &LevelLoader::SavefakeLevel, &LevelLoader::fakelvl},
      {"stage", &LevelLoader::LoadStage, &LevelLoader::SaveStage, &LevelLoader::stage},
      {"fakestage", &LevelLoader::LoadfStage, &LevelLoader::SavefStage, &LevelLoader::fakestage},
      {"key", &LevelLoader::Loadkey, &LevelLoader::Savekey, &LevelLoader::key},
      {"trophy", &LevelLoader::LoadTrophy, &LevelLoader::SaveTrophy, &LevelLoader::trophy},
      {"tmpkey", &LevelLoader::Loadtmpkey, &LevelLoader::Savetmpkey, &LevelLoader::tmpkey},
      {"tmptrophy", &LevelLoader::Loadtmptrophy, &LevelLoader::Savetmptrophy, &LevelLoader::tmptrophy},
      {"tmpgem", &LevelLoader::Loadtmpgem, &LevelLoader::Savetmpgem, &LevelLoader::tmpgem},
      {"gem", &LevelLoader::Loadgem, &LevelLoader::Savegem, &LevelLoader::gem},
      {"othersprite", &LevelLoader::Loadothersprite, &LevelLoader::Saveothersprite, &LevelLoader::othersprite},
      {"oursprite", &LevelLoader::Loadoursprite, &LevelLoader::Saveoursprite, &LevelLoader::oursprite},
      {"playername", &LevelLoader::Loadplname, &LevelLoader::Saveplname, &LevelLoader::playername},
      {"otherplname", &LevelLoader::Loadotherplname, &LevelLoader::Saveotherplname, &LevelLoader::otherplname},
      {"deck1", &LevelLoader::Loaddeck1, &LevelLoader::Savedeck1, &LevelLoader::deck1},
      {"deck2", &LevelLoader::Loaddeck2, &LevelLoader::Savedeck2, &LevelLoader::deck2},
      {"deck3", &LevelLoader::Loaddeck3, &LevelLoader::Savedeck3, &LevelLoader::deck3},
      {"deck4", &LevelLoader::Loaddeck4, &LevelLoader::Savedeck4, &LevelLoader::deck4},
      {"gamefinish", &LevelLoader::Loadgf, &LevelLoader::Savegf, &LevelLoader::gamefinish},
      {"skilltree", &LevelLoader::Loadskillt, &LevelLoader::Saveskillt, &LevelLoader::skilltree},
      {"claim", &LevelLoader::Loadclaim, &LevelLoader::Saveclaim, &LevelLoader::claim},
      {"claimon", &LevelLoader::Loadclaim1, &LevelLoader::Saveclaim1, &LevelLoader::claimon},
  };
  return table;
}

void load_all(LevelLoader& loader) {
  for (const Pair& pair : pairs()) (loader.*pair.load)();
}

void save_all(LevelLoader& loader) {
  for (const Pair& pair : pairs()) (loader.*pair.save)();
}

// A value for the field that no constructor value equals; `salt` makes a second, different one.
void set_distinct(LevelLoader& loader, const Member& member, int salt) {
  // The lambda is compiled once for each pointer type, and "if constexpr" drops the assignments
  // meant for the other types, such as a string into an int field, which would not compile.
  std::visit(
      [&](auto pointer) {
        using T = std::remove_reference_t<decltype(loader.*pointer)>;
        // With salt 7 an int field becomes 1007, a float one 19.25 and a string one "name-7".
        // Quarters are exact in a float, so the values can be compared with plain equality after a
        // save and a load.
        if constexpr (std::is_same_v<T, int>) loader.*pointer = 1000 + salt;
        if constexpr (std::is_same_v<T, float>) loader.*pointer = 12.25f + static_cast<float>(salt);
        if constexpr (std::is_same_v<T, std::string>) loader.*pointer = test_support::numbered("name-", salt);
      },
      member);
}

// The field's value, for comparisons across the three kinds.
std::variant<int, float, std::string> value_of(const LevelLoader& loader, const Member& member) {
  // The return type is written out because std::visit needs the same one for all three pointer
  // types.
  return std::visit([&](auto pointer) -> std::variant<int, float, std::string> { return loader.*pointer; }, member);
}

// Relies on ValueKind numbering its kinds in the order of Member's alternatives: int, float,
// string.
ValueKind kind_of(const Member& member) { return static_cast<ValueKind>(member.index()); }

// Every field of `a` equals the one of `b`, except `skip`.
void expect_same_fields_except(const LevelLoader& a, const LevelLoader& b, const char* skip) {
  for (const Pair& pair : pairs()) {
    // Going through std::string compares the characters; two plain pointers would be compared by
    // address.
    if (std::string(pair.key) == skip) continue;
    EXPECT_EQ(value_of(a, pair.member), value_of(b, pair.member)) << "field of key " << pair.key;
  }
}

class LevelLoaderTest : public ::testing::Test {
 protected:
  // The cast holds because prefs_ is built with a RecordingStore just below. It reaches the
  // fixture's store even while a test has another one in place.
  test_support::RecordingStore& store() { return static_cast<test_support::RecordingStore&>(prefs_.store()); }

  // GoogleTest builds a new fixture for each test, so every test starts with an empty store.
  ScopedPreferenceStore prefs_{std::make_unique<test_support::RecordingStore>()};
};

TEST_F(LevelLoaderTest, FreshInstallationLoadsTheDefaults) {
  LevelLoader loader;
  load_all(loader);

  EXPECT_EQ(loader.gem, 50);
  EXPECT_EQ(loader.hp, 75.0f);
  EXPECT_EQ(loader.tut, 50);
  EXPECT_EQ(loader.fakelvl, 1);
  EXPECT_EQ(loader.stage, 1);
  EXPECT_EQ(loader.deck1, 0);
  EXPECT_EQ(loader.deck2, 1);
  EXPECT_EQ(loader.deck3, 2);
  EXPECT_EQ(loader.deck4, 3);
  EXPECT_EQ(loader.claim, 1);
  EXPECT_EQ(loader.playername, "LoneRanger");
  EXPECT_EQ(loader.otherplname, "NPC");
  // These 15 fields start at zero; with the 12 checked above, all 27 are covered.
  for (int LevelLoader::*zero :
       {&LevelLoader::level, &LevelLoader::flevel, &LevelLoader::fakestage, &LevelLoader::lost,
        &LevelLoader::othersprite, &LevelLoader::oursprite, &LevelLoader::key, &LevelLoader::trophy,
        &LevelLoader::tmpkey, &LevelLoader::tmptrophy, &LevelLoader::tmpgem, &LevelLoader::gamefinish,
        &LevelLoader::skilltree, &LevelLoader::claimon, &LevelLoader::tutmenu}) {
    EXPECT_EQ(loader.*zero, 0);
  }
  // Loading never writes.
  EXPECT_TRUE(store().entries().empty());
}

TEST_F(LevelLoaderTest, LoadOfAnAbsentKeyKeepsTheChangedField) {
  for (const Pair& pair : pairs()) {
    LevelLoader loader;
    // The field must not hold its constructor value, or a load that put the default back would go
    // unnoticed: gem is set to 1007 and has to stay there, not return to 50.
    set_distinct(loader, pair.member, 7);
    LevelLoader expected = loader;
    (loader.*pair.load)();
    EXPECT_EQ(value_of(loader, pair.member), value_of(expected, pair.member)) << pair.key;
  }
}

TEST_F(LevelLoaderTest, HpIsSavedAndLoadedAsAFloat) {
  LevelLoader writer;
  writer.hp = 80.5f;
  writer.Savehp();
  // Ends the test unless there is exactly one entry, since the next line reads the first.
  ASSERT_EQ(store().entries().size(), 1u);
  EXPECT_EQ(store().entries()[0].kind, ValueKind::Float);
  EXPECT_EQ(store().get_float("hp"), 80.5f);

  LevelLoader reader;
  reader.Loadhp();
  EXPECT_EQ(reader.hp, 80.5f);
}

TEST_F(LevelLoaderTest, EveryPairRoundTripsItsOwnKey) {
  for (const Pair& pair : pairs()) {
    SCOPED_TRACE(pair.key);
    // A store for each row, so that the single entry expected below can only come from this pair's
    // save.
    ScopedPreferenceStore fresh;
    engine::PreferenceStore& store = fresh.store();

    LevelLoader writer;
    set_distinct(writer, pair.member, 1);
    (writer.*pair.save)();
    auto entries = store.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, pair.key);
    EXPECT_EQ(entries[0].kind, kind_of(pair.member));

    LevelLoader reader;
    (reader.*pair.load)();
    EXPECT_EQ(value_of(reader, pair.member), value_of(writer, pair.member));
    // Compared with a newly built loader, the reader may differ in this pair's field alone. That
    // catches a load method that writes into a second field.
    expect_same_fields_except(reader, LevelLoader{}, pair.key);

    // The load takes what is stored now, not what this process saved.
    LevelLoader other;
    // Salt 2 stores 1002 for an int field where the first writer stored 1001, so a reader that
    // kept its earlier value fails the comparison.
    set_distinct(other, pair.member, 2);
    (other.*pair.save)();
    (reader.*pair.load)();
    EXPECT_EQ(value_of(reader, pair.member), value_of(other, pair.member));
  }
}

TEST_F(LevelLoaderTest, SavesWriteUnconditionallyAndNeverFlush) {
  LevelLoader loader;
  // The fields still hold their constructor values here. A save that skipped unchanged fields
  // would leave fewer entries than the table has rows.
  save_all(loader);
  EXPECT_EQ(store().entries().size(), pairs().size());
  EXPECT_EQ(store().flushes(), 0);
  // Saving constructor values stores them too: a later load then gets them back unchanged.
  EXPECT_EQ(store().get_int("gem"), 50);
  EXPECT_EQ(store().get_string("otherplname"), "NPC");
}

TEST_F(LevelLoaderTest, StoredValueOfAnotherKindLeavesTheFieldAlone) {
  for (const Pair& pair : pairs()) {
    SCOPED_TRACE(pair.key);
    ScopedPreferenceStore fresh;
    // Each field gets a kind it cannot take: a whole number for the string fields, a string for
    // the int and float ones.
    if (kind_of(pair.member) == ValueKind::String) {
      fresh.store().set_int(pair.key, 5);
    } else {
      fresh.store().set_string(pair.key, "not a number");
    }
    LevelLoader loader;
    set_distinct(loader, pair.member, 3);
    LevelLoader expected = loader;
    (loader.*pair.load)();
    EXPECT_EQ(value_of(loader, pair.member), value_of(expected, pair.member));
  }
}

TEST_F(LevelLoaderTest, FieldTableListsEveryFieldInDeclarationOrder) {
  const char* declaration_order[] = {
      "level",     "flevel", "fakelvl", "stage",     "fakestage", "lost",    "playername", "otherplname", "othersprite",
      "oursprite", "key",    "trophy",  "tmpkey",    "tmptrophy", "gem",     "tmpgem",     "gamefinish",  "deck1",
      "deck2",     "deck3",  "deck4",   "skilltree", "claim",     "claimon", "tut",        "tutmenu",     "hp"};
  auto fields = LevelLoader::fields();
  // The loop indexes both lists by the same position, so unequal lengths end the test here.
  ASSERT_EQ(fields.size(), std::size(declaration_order));
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].key, declaration_order[i]);
    // Same member as the interface table names for that key.
    bool found = false;
    for (const Pair& pair : pairs()) {
      if (fields[i].key == pair.key) {
        found = true;
        // Equal variants hold the same alternative and the same member pointer, so two int fields
        // swapped in one of the tables are caught although their types agree.
        EXPECT_TRUE(fields[i].member == pair.member) << pair.key;
      }
    }
    EXPECT_TRUE(found) << fields[i].key;
  }
}

TEST_F(LevelLoaderTest, ProgressSurvivesARestartOnTheSqliteStore) {
  test_support::TempDir dir;
  LevelLoader written;
  // The row number as salt gives the fields values of their own, such as 1000 for level and 1001
  // for lost. With one salt for all, two int keys mixed up would go unnoticed.
  for (std::size_t i = 0; i < pairs().size(); ++i) set_distinct(written, pairs()[i].member, static_cast<int>(i));
  {
    std::string message;
    // The opened store is handed straight over to the scope object, so a failure to open is looked
    // for in the message.
    ScopedPreferenceStore sqlite(engine::open_sqlite_store(dir / "prefs.db", &message));
    ASSERT_TRUE(message.empty()) << message;
    save_all(written);
  }
  std::string message;
  // The block above has ended and taken its store with it, so what is loaded now comes from the
  // file.
  ScopedPreferenceStore sqlite(engine::open_sqlite_store(dir / "prefs.db", &message));
  ASSERT_TRUE(message.empty()) << message;
  LevelLoader read;
  load_all(read);
  expect_same_fields_except(read, written, "");
}

TEST(DirectKeys, NamesAreThePrefixFollowedByTheNumberAndSeedsAreAsStored) {
  // The prefix is "upg1", so number 1 gives "upg11" and number 12 gives "upg112". The first digit
  // 1 is part of the name and must not be read as part of the number.
  EXPECT_EQ(progress::upgrade_level_key(1), "upg11");
  EXPECT_EQ(progress::upgrade_level_key(12), "upg112");
  EXPECT_EQ(progress::upgrade_level_key(12).size(), 6u);
  EXPECT_EQ(progress::upgrade_price_key(1), "priceupg1");
  EXPECT_EQ(progress::upgrade_price_key(12), "priceupg12");
  EXPECT_EQ(progress::skill_key(1), "skill1");
  EXPECT_EQ(progress::skill_key(3), "skill3");
  EXPECT_EQ(progress::skill_price_key(2), "skillprice2");
  EXPECT_EQ(progress::trophy_change_key, "trophyChange");
  // The first price of a skill is its number plus one: 2 for skill 1 and 4 for skill 3.
  EXPECT_EQ(progress::skill_price_seed(1), 2);
  EXPECT_EQ(progress::skill_price_seed(3), 4);
}

}  // namespace
