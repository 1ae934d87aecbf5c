/*
 * Passes writes on to the inner store and notes them twice: the last value by key in written_, and
 * the key in fresh_ until the next check. first_mismatch then reads noted keys back from the inner
 * store and compares them with the notes. A value changed in the inner store by another route is
 * not noted, so it shows up as a mismatch.
 */
#include "read_back_store.h"

namespace soak {

void ReadBackStore::note(const std::string& key, Value value) {
  written_[key] = std::move(value);
  fresh_.insert(key);
}

void ReadBackStore::set_int(const std::string& key, int value) {
  inner_->set_int(key, value);
  note(key, value);
}

void ReadBackStore::set_float(const std::string& key, float value) {
  inner_->set_float(key, value);
  note(key, value);
}

void ReadBackStore::set_string(const std::string& key, const std::string& value) {
  inner_->set_string(key, value);
  note(key, value);
}

// The type held by the variant picks the getter. The fallback is made to differ from the written
// value, so a lost key does not pass for a good one: a written 3 falls back to 3 ^ 1 = 2, and
// "Ann" to "Ann?".
std::string ReadBackStore::mismatch_of(const std::string& key, const Value& written) const {
  if (const int* i = std::get_if<int>(&written)) {
    int read = inner_->get_int(key, *i ^ 1);
    return read == *i ? "" : key + " was written " + std::to_string(*i) + " and reads " + std::to_string(read);
  }
  if (const float* f = std::get_if<float>(&written)) {
    float read = inner_->get_float(key, *f + 1);
    return read == *f ? "" : key + " was written " + std::to_string(*f) + " and reads " + std::to_string(read);
  }
  const std::string& s = std::get<std::string>(written);
  std::string read = inner_->get_string(key, s + "?");
  return read == s ? "" : key + " was written \"" + s + "\" and reads \"" + read + "\"";
}

// Both kinds of look empty fresh_, so a look at every key also uses up the recent ones, even those
// after the first mismatch.
std::string ReadBackStore::first_mismatch(bool every_key) {
  std::string found;
  if (every_key) {
    for (const auto& [key, value] : written_) {
      if (found.empty()) found = mismatch_of(key, value);
    }
  } else {
    for (const std::string& key : fresh_) {
      // note puts a key into both containers and nothing is taken out of written_, so at() finds
      // it.
      if (found.empty()) found = mismatch_of(key, written_.at(key));
    }
  }
  fresh_.clear();
  return found;
}

}  // namespace soak
