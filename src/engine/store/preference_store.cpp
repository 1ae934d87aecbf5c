#include "engine/store/preference_store.h"

#include <utility>

#include "engine/store/memory_preference_store.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& current_store() {
  static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
  return store;
}

}  // namespace

PreferenceStore& prefs() { return *current_store(); }

std::unique_ptr<PreferenceStore> install_prefs(std::unique_ptr<PreferenceStore> store) {
  // prefs() must always answer, so installing nothing installs an empty memory store.
  if (!store) store = std::make_unique<MemoryPreferenceStore>();
  return std::exchange(current_store(), std::move(store));
}

}  // namespace engine
