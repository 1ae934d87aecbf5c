#pragma once
// The browser's preference store: one local-storage entry per key, named "hexbastion." and the key,
// holding the value as stored_text() writes it.
//
// Every read goes to the storage, so that of two tabs of the game the later write of a key wins and each
// sees the other's writes; nothing is cached but what the storage refused. A value the storage will not
// take (full, missing) is kept in memory instead, so the game plays on, and the store's notices say that
// progress is not being saved until a write goes through again.
//
// A stored value that is damaged or out of range is set aside under "hexbastion.damaged." and the key,
// and the key reads as absent (its default); the notices say so once per key. Other keys are untouched.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/web/key_value_storage.h"
#include "backends/web/stored_text.h"
#include "engine/store/preference_store.h"

namespace web {

class WebPreferenceStore final : public engine::PreferenceStore {
 public:
  static constexpr const char* kPrefix = "hexbastion.";
  static constexpr const char* kDamagedPrefix = "hexbastion.damaged.";
  static constexpr const char* kNotSavedLine =
      "This browser does not let the game store anything: progress will not be kept.";

  // Sets aside the damaged values already there, each told in the notices.
  explicit WebPreferenceStore(std::unique_ptr<KeyValueStorage> storage);

  bool has_key(const std::string& key) const override;
  int get_int(const std::string& key, int fallback = 0) const override;
  float get_float(const std::string& key, float fallback = 0.0f) const override;
  std::string get_string(const std::string& key, const std::string& fallback = "") const override;
  void set_int(const std::string& key, int value) override;
  void set_float(const std::string& key, float value) override;
  void set_string(const std::string& key, const std::string& value) override;
  // Local storage keeps every value as soon as it is set.
  void flush() override {}
  std::vector<Entry> entries() const override;

 private:
  std::optional<StoredValue> read(const std::string& key) const;
  void write(const std::string& key, const StoredValue& value);
  void set_aside(const std::string& key, const std::string& text, const std::string& problem) const;

  std::unique_ptr<KeyValueStorage> storage_;
  std::map<std::string, StoredValue> unkept_;  // values the storage refused, by key
};

}  // namespace web
