#pragma once
// A stored value as one comparable word: "i:42", "f:42a10000" (the float's bits), "s:Player7", or empty
// for an absent key. The writer logs values this way and the checker compares them this way.
#include <map>
#include <string>

#include "engine/store/preference_store.h"

namespace torture {

using ValueWord = std::string;
// Every key with its word; a key missing from the map is absent.
using StoreImage = std::map<std::string, ValueWord>;

ValueWord int_word(int value);
ValueWord float_word(float value);
ValueWord string_word(const std::string& value);

// What `store` holds for every key it has.
StoreImage image_of(const engine::PreferenceStore& store);

}  // namespace torture
