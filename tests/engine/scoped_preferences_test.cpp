/*
 * Checks that constructing a scope makes its store the one prefs() returns, and that destroying it
 * puts the previous store back. The tests write through prefs() rather than through the scope,
 * which proves that the shared access point itself has moved.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/store/memory_preference_store.h"
#include "engine/store/scoped_preference_store.h"

using namespace engine;

namespace {

TEST(ScopedPreferenceStore, ValuesStoredInScopeLeaveWithIt) {
  ScopedPreferenceStore outer;
  prefs().set_int("level", 3);
  {
    ScopedPreferenceStore inner;
    EXPECT_EQ(&prefs(), &inner.store());
    EXPECT_FALSE(prefs().has_key("level"));
    prefs().set_int("level", 9);
    prefs().set_string("playername", "Ann");
  }
  EXPECT_EQ(&prefs(), &outer.store());
  EXPECT_EQ(prefs().get_int("level"), 3);
  EXPECT_FALSE(prefs().has_key("playername"));
}

TEST(ScopedPreferenceStore, InstallsTheStoreItIsGiven) {
  auto given = std::make_unique<MemoryPreferenceStore>();
  given->set_float("hp", 80.5f);
  // Ownership moves into the scope below, so the address is kept to recognise the store
  // afterwards.
  MemoryPreferenceStore* raw = given.get();
  ScopedPreferenceStore scope(std::move(given));
  EXPECT_EQ(&prefs(), raw);
  EXPECT_EQ(&scope.store(), raw);
  EXPECT_FLOAT_EQ(prefs().get_float("hp"), 80.5f);
}

TEST(ScopedPreferenceStore, GivenNothingItStillInstallsAnEmptyStore) {
  ScopedPreferenceStore outer;
  prefs().set_int("gem", 1);
  ScopedPreferenceStore scope(nullptr);
  EXPECT_EQ(&prefs(), &scope.store());
  EXPECT_FALSE(prefs().has_key("gem"));
}

}  // namespace
