/*
 * Seeds, reads and writes single integers in the preference store.
 */
#include "meta/stored_ints.h"

#include "engine/store/preference_store.h"
#include "progress/usable_values.h"

namespace meta {

void seed_int(const std::string& key, int value) {
  engine::PreferenceStore& store = engine::prefs();
  // A value already there is kept even if it is unusable; stored_int then answers with its
  // fallback.
  if (store.has_key(key)) return;
  store.set_int(key, value);
  store.flush();
}

int stored_int(const std::string& key, int fallback) {
  return progress::usable_int(engine::prefs(), key, fallback).value_or(fallback);
}

void store_int(const std::string& key, int value) {
  engine::prefs().set_int(key, value);
  engine::prefs().flush();
}

}  // namespace meta
