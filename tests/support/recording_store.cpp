/*
 * Notes each write before passing it to the memory store, tagged with the transaction open at that
 * moment.
 */
#include "recording_store.h"

namespace test_support {

void RecordingStore::set_int(const std::string& key, int value) {
  note(key);
  values_.set_int(key, value);
}

void RecordingStore::set_float(const std::string& key, float value) {
  note(key);
  values_.set_float(key, value);
}

void RecordingStore::set_string(const std::string& key, const std::string& value) {
  note(key);
  values_.set_string(key, value);
}

// Nested begins join the outermost: after two begins, a write still carries number 1.
void RecordingStore::begin_transaction() {
  if (depth_++ == 0) ++transactions_;
}

// A commit without a begin leaves the depth at 0.
void RecordingStore::commit_transaction() {
  if (depth_ > 0) --depth_;
}

}  // namespace test_support
