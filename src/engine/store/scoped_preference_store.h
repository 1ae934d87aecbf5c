#pragma once
// Installs a preference store for as long as it lives and puts the previous one back, so what one test
// stores never reaches the next.
#include <memory>

#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"

namespace engine {

class ScopedPreferenceStore {
 public:
  // An empty memory store unless another is given.
  explicit ScopedPreferenceStore(std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>());
  ~ScopedPreferenceStore();
  ScopedPreferenceStore(const ScopedPreferenceStore&) = delete;
  ScopedPreferenceStore& operator=(const ScopedPreferenceStore&) = delete;

  PreferenceStore& store() const { return *installed_; }

 private:
  PreferenceStore* installed_;
  std::unique_ptr<PreferenceStore> previous_;
};

}  // namespace engine
