#pragma once
// Installs a preference store for as long as it lives and then puts the previous one back, so that no
// test leaves its store, or what it stored, to the tests after it.
#include <memory>

#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"

namespace test_support {

class ScopedPrefs {
 public:
  explicit ScopedPrefs(std::unique_ptr<engine::PreferenceStore> store)
      : store_(store.get()), previous_(engine::install_prefs(std::move(store))) {}
  ScopedPrefs() : ScopedPrefs(std::make_unique<engine::MemoryPreferenceStore>()) {}
  ~ScopedPrefs() { engine::install_prefs(std::move(previous_)); }
  ScopedPrefs(const ScopedPrefs&) = delete;
  ScopedPrefs& operator=(const ScopedPrefs&) = delete;

  engine::PreferenceStore& store() const { return *store_; }

 private:
  engine::PreferenceStore* store_;
  std::unique_ptr<engine::PreferenceStore> previous_;
};

}  // namespace test_support
