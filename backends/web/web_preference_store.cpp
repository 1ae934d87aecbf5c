/*
 * Keeps preferences as text entries in a KeyValueStorage, with unkept_ as the fallback for values
 * it refused. Every getter, has_key and entries go through read, which looks in unkept_ first,
 * then parses the stored text and hands damaged text to set_aside. So even const reads can change
 * the storage and add notices. The setters all go through write, which moves a key into or out of
 * unkept_ and reports when saving fails or resumes.
 */
#include "backends/web/web_preference_store.h"

#include <set>
#include <utility>

namespace web {

namespace {

bool starts_with(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

WebPreferenceStore::WebPreferenceStore(std::unique_ptr<KeyValueStorage> storage) : storage_(std::move(storage)) {
  if (!storage_->available()) {
    notices().saving_failed(kNotSavedLine,
                            "The browser offers no local storage: progress is kept only until the page closes.");
    return;
  }
  for (const std::string& name : storage_->keys()) {
    // The damaged prefix itself begins with kPrefix, so both tests are needed: without the second,
    // an entry set aside for "level" would be read as the key "damaged.level" and set aside again.
    // The value is ignored; read is called for its check of the text.
    if (starts_with(name, kPrefix) && !starts_with(name, kDamagedPrefix))
      read(name.substr(std::string(kPrefix).size()));
  }
}

std::optional<StoredValue> WebPreferenceStore::read(const std::string& key) const {
  // Memory goes first because the storage may still hold the older value that the refused write
  // failed to replace.
  if (auto found = unkept_.find(key); found != unkept_.end()) return found->second;
  std::optional<std::string> text = storage_->get(kPrefix + key);
  if (!text) return std::nullopt;
  std::string problem;
  std::optional<StoredValue> value = parse_stored_text(*text, &problem);
  if (!value) set_aside(key, *text, problem);
  return value;
}

void WebPreferenceStore::set_aside(const std::string& key, const std::string& text, const std::string& problem) const {
  // An older damaged copy of the same key is kept too.
  std::string aside = kDamagedPrefix + key;
  // For the key "level" the names tried are "hexbastion.damaged.level", then the same with ".1",
  // ".2" and so on; the search ends at ".99".
  for (int n = 1; storage_->get(aside) && n < 100; ++n) aside = kDamagedPrefix + key + "." + std::to_string(n);
  bool moved = storage_->set(aside, text);
  // Removed even when the copy failed; otherwise each later read would find the same damaged text
  // and go through all this again.
  storage_->remove(kPrefix + key);
  notices().note("damaged " + key, "The stored value of \"" + key + "\" is damaged (" + problem + "); " +
                                       (moved ? "it was set aside as \"" + aside + "\"" : "it could not be kept") +
                                       " and the key starts from its default.");
}

void WebPreferenceStore::write(const std::string& key, const StoredValue& value) {
  if (storage_->available() && storage_->set(kPrefix + key, stored_text(value))) {
    unkept_.erase(key);
    // Refused values are not retried by themselves; a key leaves unkept_ only when it is written
    // again. With "a" and "b" both refused, storing "a" alone does not yet report that saving has
    // resumed.
    if (unkept_.empty() && !notices().saving()) notices().saving_resumed("Progress is being kept again.");
    return;
  }
  unkept_[key] = value;
  notices().saving_failed(kNotSavedLine,
                          "The browser refused to store \"" + key +
                              "\" (storage full or turned off): progress is kept only until the page closes.");
}

bool WebPreferenceStore::has_key(const std::string& key) const { return read(key).has_value(); }

// Kinds are not converted, here or in the other getters: for a stored {"float":12.5} this returns
// the fallback and leaves the entry as it is.
int WebPreferenceStore::get_int(const std::string& key, int fallback) const {
  std::optional<StoredValue> value = read(key);
  return value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : fallback;
}

float WebPreferenceStore::get_float(const std::string& key, float fallback) const {
  std::optional<StoredValue> value = read(key);
  return value && std::holds_alternative<float>(*value) ? std::get<float>(*value) : fallback;
}

std::string WebPreferenceStore::get_string(const std::string& key, const std::string& fallback) const {
  std::optional<StoredValue> value = read(key);
  return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : fallback;
}

void WebPreferenceStore::set_int(const std::string& key, int value) { write(key, value); }
void WebPreferenceStore::set_float(const std::string& key, float value) { write(key, value); }
void WebPreferenceStore::set_string(const std::string& key, const std::string& value) { write(key, value); }

std::vector<engine::PreferenceStore::Entry> WebPreferenceStore::entries() const {
  // The set lists a key once when it is both in memory and in the storage, and puts the result in
  // key order.
  std::set<std::string> keys;
  for (const auto& [key, value] : unkept_) keys.insert(key);
  if (storage_->available()) {
    const std::string prefix = kPrefix;
    for (const std::string& name : storage_->keys()) {
      if (starts_with(name, prefix) && !starts_with(name, kDamagedPrefix)) keys.insert(name.substr(prefix.size()));
    }
  }
  std::vector<Entry> list;
  for (const std::string& key : keys) {
    // Reading again gives the kind and drops keys whose text turns out damaged; the names were
    // collected beforehand, so set_aside can change the storage during this loop.
    if (std::optional<StoredValue> value = read(key)) list.push_back({key, kind_of(*value)});
  }
  return list;
}

}  // namespace web
