#include "engine/store/scoped_preference_store.h"

#include <utility>

namespace engine {

ScopedPreferenceStore::ScopedPreferenceStore(std::unique_ptr<PreferenceStore> store)
    : installed_(store ? store.get() : nullptr), previous_(install_prefs(std::move(store))) {
  // install_prefs puts an empty memory store in the place of none.
  if (!installed_) installed_ = &prefs();
}

ScopedPreferenceStore::~ScopedPreferenceStore() { install_prefs(std::move(previous_)); }

}  // namespace engine
