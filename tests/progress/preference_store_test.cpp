// The contract every preference store backend keeps, run against each of them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "support/temp_dir.h"

namespace {

using engine::PreferenceStore;
using engine::ValueKind;

// Runs one set of behavioural checks against an in-memory store and a SQLite store, reaching both
// through the PreferenceStore interface. A Backend pairs a name with a function that opens a store
// for a folder. The instantiation near the end hands these to the fixture, which opens a new store
// with its own TempDir before each parameterised test, so those tests share no values and can
// assert exact entry counts. The last test stands apart: it swaps the process-wide store and must
// put the original back when it is done.
struct Backend {
  const char* name;
  std::function<std::unique_ptr<PreferenceStore>(const std::filesystem::path& dir)> open;
};

// A message counts as a failure even when a store comes back, since a new folder gives nothing to
// report. The check is an EXPECT because ASSERT cannot be used in a function that returns a value;
// a null store is caught in SetUp.
std::unique_ptr<PreferenceStore> open_sqlite(const std::filesystem::path& dir) {
  std::string message;
  auto store = engine::open_sqlite_store(dir / "prefs.db", &message);
  EXPECT_TRUE(message.empty()) << message;
  return store;
}

class PreferenceStoreContract : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    store_ = GetParam().open(dir_.path());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so store() never dereferences
    // a null pointer.
    ASSERT_NE(store_, nullptr);
  }

  PreferenceStore& store() { return *store_; }

  // Declared before store_ on purpose: members are destroyed in reverse order, so the store closes
  // its files before the folder goes away.
  test_support::TempDir dir_;
  std::unique_ptr<PreferenceStore> store_;
};

// Compares the bytes because == calls 0.0f and -0.0f equal and would hide a changed
// representation.
bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST_P(PreferenceStoreContract, AbsentKeyAnswersTheFallbacks) {
  EXPECT_FALSE(store().has_key("gem"));
  EXPECT_EQ(store().get_int("gem"), 0);
  EXPECT_EQ(store().get_int("gem", 50), 50);
  EXPECT_EQ(store().get_float("hp"), 0.0f);
  EXPECT_EQ(store().get_float("hp", 75.0f), 75.0f);
  EXPECT_EQ(store().get_string("playername"), "");
  EXPECT_EQ(store().get_string("playername", "LoneRanger"), "LoneRanger");
  // Reading with a fallback must not write it back: the getters above leave no key behind.
  EXPECT_TRUE(store().entries().empty());
}

TEST_P(PreferenceStoreContract, IntsRoundTrip) {
  // The values go to one key in turn, so this also covers replacing an int, including at both ends
  // of the range.
  const int values[] = {0, 1, -1, 50, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
  for (int value : values) {
    store().set_int("n", value);
    EXPECT_TRUE(store().has_key("n"));
    // 12345 is not among the values, so a lost value cannot pass as a stored one.
    EXPECT_EQ(store().get_int("n", 12345), value);
  }
}

// Equal as floats; SQLite's REAL column keeps every value exactly but may store -0.0 as 0.
TEST_P(PreferenceStoreContract, FloatsRoundTripExactly) {
  const float values[] = {75.0f,
                          80.5f,
                          0.1f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest()};
  for (float value : values) {
    store().set_float("hp", value);
    EXPECT_TRUE(store().has_key("hp"));
    float stored = store().get_float("hp", 1.0f);
    EXPECT_EQ(stored, value);
    // The -0.0f case stops at the comparison above, which 0.0f also passes; for the other values
    // even the last bit has to survive.
    if (value != 0.0f) {
      EXPECT_TRUE(same_bits(stored, value)) << value;
    }
  }
}

// A base health of NaN or infinity would show as "nan" or "inf" and never end a battle right.
TEST_P(PreferenceStoreContract, NonFiniteFloatsAreKeptButAnswerTheFallback) {
  const float values[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (float value : values) {
    store().set_float("hp", value);
    // Presence and readability differ here: the key exists, yet the getter hands out 75 in place
    // of the stored value.
    EXPECT_TRUE(store().has_key("hp")) << value;
    EXPECT_EQ(store().get_float("hp", 75.0f), 75.0f) << value;
  }
}

TEST_P(PreferenceStoreContract, StringsRoundTripByteForByte) {
  // The empty string must be told apart from an absent key, and "123" must stay text. The explicit
  // length 10 counts 3 letters, the NUL and 6 more letters; without it the constructor would stop
  // at the NUL and test only "nul".
  const std::string values[] = {"",
                                "LoneRanger",
                                "Zoë \xF0\x9F\x99\x82 Ünal",
                                std::string("nul\0inside", 10),
                                "line\nbreak\ttab",
                                "123",
                                std::string(100000, 'x')};
  for (const std::string& value : values) {
    store().set_string("playername", value);
    EXPECT_TRUE(store().has_key("playername"));
    EXPECT_EQ(store().get_string("playername", "fallback"), value);
  }
}

TEST_P(PreferenceStoreContract, GetterOfAnotherKindAnswersTheFallback) {
  store().set_int("i", 7);
  store().set_float("f", 2.5f);
  // "42" would parse as a number, so the -1 from get_int below shows that getters match on the
  // kind and do not convert.
  store().set_string("s", "42");

  EXPECT_EQ(store().get_float("i", -1.0f), -1.0f);
  EXPECT_EQ(store().get_string("i", "fb"), "fb");
  EXPECT_EQ(store().get_int("f", -1), -1);
  EXPECT_EQ(store().get_string("f", "fb"), "fb");
  EXPECT_EQ(store().get_int("s", -1), -1);
  EXPECT_EQ(store().get_float("s", -1.0f), -1.0f);
  // The key is there all the same.
  EXPECT_TRUE(store().has_key("i"));
  EXPECT_TRUE(store().has_key("f"));
  EXPECT_TRUE(store().has_key("s"));
}

TEST_P(PreferenceStoreContract, SetOfAnotherKindReplacesTheValue) {
  store().set_int("k", 7);
  store().set_string("k", "seven");
  EXPECT_EQ(store().get_int("k", -1), -1);
  EXPECT_EQ(store().get_string("k"), "seven");
  store().set_float("k", 7.5f);
  EXPECT_EQ(store().get_string("k", "fb"), "fb");
  EXPECT_EQ(store().get_float("k"), 7.5f);

  // After an int, a string and a float under "k" there is one entry, of the last kind. A store
  // that kept a slot per kind would show three.
  auto entries = store().entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].key, "k");
  EXPECT_EQ(entries[0].kind, ValueKind::Float);
}

TEST_P(PreferenceStoreContract, KeysAndValuesWithQuotesAndSqlAreStoredLiterally) {
  const std::vector<std::string> keys = {"it's",
                                         "\"quoted\"",
                                         "x'); DROP TABLE prefs; --",
                                         "' OR '1'='1",
                                         "; PRAGMA writable_schema = 1;",
                                         "?1",
                                         ":key",
                                         "%",
                                         "a_",
                                         "key with spaces",
                                         "",
                                         "ключ"};
  // The twelve keys get 100 to 111. None of these is 0, the answer for an absent key, and no two
  // are equal, so mixed-up keys show as well.
  for (std::size_t i = 0; i < keys.size(); ++i) {
    store().set_int(keys[i], static_cast<int>(i) + 100);
  }
  store().set_string("sql", "'); DELETE FROM prefs; SELECT ('");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    EXPECT_TRUE(store().has_key(keys[i])) << keys[i];
    EXPECT_EQ(store().get_int(keys[i]), static_cast<int>(i) + 100) << keys[i];
  }
  EXPECT_EQ(store().get_string("sql"), "'); DELETE FROM prefs; SELECT ('");
  // Neither pattern nor case matching: only the exact key is found.
  EXPECT_FALSE(store().has_key("ab"));
  EXPECT_FALSE(store().has_key("IT'S"));
  // "x" is only the beginning of a stored key, so a prefix does not match either.
  EXPECT_FALSE(store().has_key("x"));
  // The extra one is the "sql" key. The exact count shows that no two keys were merged and no
  // statement hidden in the text was run.
  EXPECT_EQ(store().entries().size(), keys.size() + 1);
}

TEST_P(PreferenceStoreContract, EntriesAreSortedByKeyWithTheirKinds) {
  store().set_string("playername", "Ann");
  store().set_int("gem", 50);
  store().set_float("hp", 75.0f);
  store().set_int("Zed", 1);
  store().set_int("upg112", 1);
  store().set_int("upg12", 1);

  auto entries = store().entries();
  std::vector<std::string> keys;
  for (const auto& entry : entries) keys.push_back(entry.key);
  // The order is by character code, not alphabetical or numeric: 'Z' comes before 'g', and
  // "upg112" before "upg12" because '1' is less than '2' at the fifth character.
  EXPECT_EQ(keys, (std::vector<std::string>{"Zed", "gem", "hp", "playername", "upg112", "upg12"}));
  EXPECT_EQ(entries[1].kind, ValueKind::Int);
  EXPECT_EQ(entries[2].kind, ValueKind::Float);
  EXPECT_EQ(entries[3].kind, ValueKind::String);
}

TEST_P(PreferenceStoreContract, FlushKeepsEveryValue) {
  store().set_int("gem", 10);
  store().flush();
  store().set_int("gem", 20);
  store().flush();
  // A second flush with nothing new to write must change nothing.
  store().flush();
  EXPECT_EQ(store().get_int("gem"), 20);
  EXPECT_EQ(store().entries().size(), 1u);
}

// The last argument turns the backend name into the test name suffix, as in
// Backends/PreferenceStoreContract.IntsRoundTrip/Sqlite, so a failure tells which store broke the
// contract.
INSTANTIATE_TEST_SUITE_P(
    Backends, PreferenceStoreContract,
    ::testing::Values(Backend{"Memory",
                              [](const std::filesystem::path&) -> std::unique_ptr<PreferenceStore> {
                                // Needs no folder, so the path is ignored.
                                return std::make_unique<engine::MemoryPreferenceStore>();
                              }},
                      Backend{"Sqlite", open_sqlite}),
    [](const ::testing::TestParamInfo<Backend>& test) { return std::string(test.param.name); });

TEST(CurrentPreferenceStore, StartsAsAnEmptyMemoryStoreAndSwaps) {
  // The process-wide store is a memory store unless a test or frontend installed another.
  auto original = engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
  // This holds only while no earlier test in the same process has left another store installed.
  EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(original.get()), nullptr);

  engine::prefs().set_int("gem", 3);
  // install_prefs hands back the store it replaces, and the caller then owns it. That is why the
  // value set through prefs() can still be read from mine.
  auto mine = engine::install_prefs(nullptr);
  EXPECT_EQ(mine->get_int("gem"), 3);
  // Installing nothing leaves an empty memory store, never a dangling one.
  EXPECT_FALSE(engine::prefs().has_key("gem"));
  EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(&engine::prefs()), nullptr);

  // Later tests in this process share the global store, so the one found at the start goes back.
  engine::install_prefs(std::move(original));
}

}  // namespace
