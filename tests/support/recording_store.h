#pragma once
// A memory preference store that notes every write, how deep in transactions it came and every flush,
// so a test can tell which writes reach the disk together and who asks for them at once.
#include <string>
#include <vector>

#include "engine/store/memory_preference_store.h"

namespace test_support {

class RecordingStore final : public engine::PreferenceStore {
 public:
  struct Write {
    std::string key;
    int transaction;  // 0 outside any; otherwise the number of the outermost one, from 1
  };

  bool has_key(const std::string& key) const override { return values_.has_key(key); }
  int get_int(const std::string& key, int fallback = 0) const override { return values_.get_int(key, fallback); }
  float get_float(const std::string& key, float fallback = 0.0f) const override {
    return values_.get_float(key, fallback);
  }
  std::string get_string(const std::string& key, const std::string& fallback = "") const override {
    return values_.get_string(key, fallback);
  }
  void set_int(const std::string& key, int value) override;
  void set_float(const std::string& key, float value) override;
  void set_string(const std::string& key, const std::string& value) override;
  void flush() override { ++flushes_; }
  void begin_transaction() override;
  void commit_transaction() override;
  std::vector<Entry> entries() const override { return values_.entries(); }

  const std::vector<Write>& writes() const { return writes_; }
  int transactions() const { return transactions_; }
  int flushes() const { return flushes_; }
  void forget_writes() { writes_.clear(); }

 private:
  void note(const std::string& key) { writes_.push_back({key, depth_ > 0 ? transactions_ : 0}); }

  engine::MemoryPreferenceStore values_;
  std::vector<Write> writes_;
  int depth_ = 0;
  int transactions_ = 0;
  int flushes_ = 0;
};

}  // namespace test_support
