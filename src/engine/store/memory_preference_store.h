#pragma once
// A preference store that lives only as long as the process: tests and the sim's default.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/store/preference_store.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  bool has_key(const std::string& key) const override;
  int get_int(const std::string& key, int fallback = 0) const override;
  float get_float(const std::string& key, float fallback = 0.0f) const override;
  std::string get_string(const std::string& key, const std::string& fallback = "") const override;
  void set_int(const std::string& key, int value) override;
  void set_float(const std::string& key, float value) override;
  void set_string(const std::string& key, const std::string& value) override;
  void flush() override;
  std::vector<Entry> entries() const override;

 private:
  // The variant's index is the ValueKind, so a set of one kind replaces a value of another.
  using Value = std::variant<int, float, std::string>;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
