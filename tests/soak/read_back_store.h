#pragma once
// A preference store over another that remembers the last value written to each key, so that a check
// can ask whether the store still reads back what was last written.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

#include "engine/store/preference_store.h"

namespace soak {

class ReadBackStore final : public engine::PreferenceStore {
 public:
  explicit ReadBackStore(std::unique_ptr<engine::PreferenceStore> inner) : inner_(std::move(inner)) {}

  bool has_key(const std::string& key) const override { return inner_->has_key(key); }
  int get_int(const std::string& key, int fallback = 0) const override { return inner_->get_int(key, fallback); }
  float get_float(const std::string& key, float fallback = 0.0f) const override {
    return inner_->get_float(key, fallback);
  }
  std::string get_string(const std::string& key, const std::string& fallback = "") const override {
    return inner_->get_string(key, fallback);
  }
  void set_int(const std::string& key, int value) override;
  void set_float(const std::string& key, float value) override;
  void set_string(const std::string& key, const std::string& value) override;
  void flush() override { inner_->flush(); }
  void begin_transaction() override { inner_->begin_transaction(); }
  void commit_transaction() override { inner_->commit_transaction(); }
  std::vector<Entry> entries() const override { return inner_->entries(); }

  // The first key, among those written since the last call (or all with `every_key`), that reads back
  // otherwise than it was written, with both values; empty if none.
  std::string first_mismatch(bool every_key);

 private:
  using Value = std::variant<int, float, std::string>;
  void note(const std::string& key, Value value);
  std::string mismatch_of(const std::string& key, const Value& written) const;

  std::unique_ptr<engine::PreferenceStore> inner_;
  std::map<std::string, Value> written_;
  std::set<std::string> fresh_;
};

}  // namespace soak
