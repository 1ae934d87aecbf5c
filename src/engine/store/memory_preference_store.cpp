/*
 * Keeps preferences in a sorted map from key to a variant of int, float or string. Setters replace
 * whatever the key held, of any kind, while getters answer the fallback unless the stored kind is
 * exactly the one asked for.
 */
#include "engine/store/memory_preference_store.h"

#include <cmath>

namespace engine {

// entries() casts a variant index straight to ValueKind. This pins the enum's numbers only, so a
// change to the order of the variant's alternatives has to be matched by hand.
static_assert(static_cast<int>(ValueKind::Int) == 0 && static_cast<int>(ValueKind::Float) == 1 &&
                  static_cast<int>(ValueKind::String) == 2,
              "MemoryPreferenceStore::Value holds its alternatives in ValueKind order");

bool MemoryPreferenceStore::has_key(const std::string& key) const { return values_.contains(key); }

int MemoryPreferenceStore::get_int(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  // No conversion takes place: a key set with set_float to 3.0 makes get_int answer the fallback,
  // not 3.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

float MemoryPreferenceStore::get_float(const std::string& key, float fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const float* value = std::get_if<float>(&it->second);
  return value && std::isfinite(*value) ? *value : fallback;
}

std::string MemoryPreferenceStore::get_string(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : fallback;
}

void MemoryPreferenceStore::set_int(const std::string& key, int value) { values_.insert_or_assign(key, value); }

void MemoryPreferenceStore::set_float(const std::string& key, float value) { values_.insert_or_assign(key, value); }

void MemoryPreferenceStore::set_string(const std::string& key, const std::string& value) {
  values_.insert_or_assign(key, value);
}

// Nothing outlives the process, so there is nothing to make durable.
void MemoryPreferenceStore::flush() {}

std::vector<PreferenceStore::Entry> MemoryPreferenceStore::entries() const {
  std::vector<Entry> result;
  result.reserve(values_.size());
  // The map iterates in key order, which gives the sorted result the interface promises.
  for (const auto& [key, value] : values_) {
    result.push_back({key, static_cast<ValueKind>(value.index())});
  }
  return result;
}

}  // namespace engine
