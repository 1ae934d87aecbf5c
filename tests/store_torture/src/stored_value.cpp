/*
 * Writes store values as prefixed words and collects a whole store into a map of them.
 */
#include "stored_value.h"

#include <bit>
#include <cstdint>
#include <cstdio>

namespace torture {

ValueWord int_word(int value) {
  ValueWord word = "i:";
  word += std::to_string(value);
  return word;
}

ValueWord float_word(float value) {
  char bits[16];
  // Printing the bits keeps the comparison exact: 1.0f becomes "f:3f800000", and 0.0f and -0.0f
  // give different words.
  std::snprintf(bits, sizeof bits, "%08x", static_cast<unsigned>(std::bit_cast<uint32_t>(value)));
  ValueWord word = "f:";
  word += bits;
  return word;
}

ValueWord string_word(const std::string& value) {
  ValueWord word = "s:";
  word += value;
  return word;
}

StoreImage image_of(const engine::PreferenceStore& store) {
  StoreImage image;
  for (const auto& entry : store.entries()) {
    // The entry's kind picks the getter and the prefix, so an int 1 and a string "1" stay
    // different words.
    switch (entry.kind) {
      case engine::ValueKind::Int: image[entry.key] = int_word(store.get_int(entry.key)); break;
      case engine::ValueKind::Float: image[entry.key] = float_word(store.get_float(entry.key)); break;
      case engine::ValueKind::String: image[entry.key] = string_word(store.get_string(entry.key)); break;
    }
  }
  return image;
}

}  // namespace torture
