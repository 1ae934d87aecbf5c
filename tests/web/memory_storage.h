#pragma once
// A local storage in memory, shared by every store made on it, as two tabs share the browser's; it can be
// made full (every write refused) or missing.
#include <map>
#include <memory>
#include <string>

#include "backends/web/key_value_storage.h"

namespace web_test {

struct StorageState {
  std::map<std::string, std::string> entries;
  bool available = true;
  bool full = false;
};

class MemoryStorage final : public web::KeyValueStorage {
 public:
  explicit MemoryStorage(std::shared_ptr<StorageState> state) : state_(std::move(state)) {}

  bool available() const override { return state_->available; }
  std::optional<std::string> get(const std::string& key) const override {
    auto found = state_->entries.find(key);
    if (!state_->available || found == state_->entries.end()) return std::nullopt;
    return found->second;
  }
  bool set(const std::string& key, const std::string& value) override {
    if (!state_->available || state_->full) return false;
    state_->entries[key] = value;
    return true;
  }
  void remove(const std::string& key) override { state_->entries.erase(key); }
  std::vector<std::string> keys() const override {
    std::vector<std::string> names;
    if (!state_->available) return names;
    for (const auto& [key, value] : state_->entries) names.push_back(key);
    return names;
  }

 private:
  std::shared_ptr<StorageState> state_;
};

}  // namespace web_test
