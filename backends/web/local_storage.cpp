#include "backends/web/local_storage.h"

#include <cstdlib>
#include <memory>

#include <emscripten.h>
#include <nlohmann/json.hpp>

// clang-format off
EM_JS(int, hb_storage_available, (), {
  try { return window.localStorage ? 1 : 0; } catch (e) { return 0; }
});

// Answers a copy made with malloc, or 0 when the key is absent or the storage cannot be read.
EM_JS(char*, hb_storage_get, (const char* key), {
  let value = null;
  try { value = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { return 0; }
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const copy = _malloc(size);
  stringToUTF8(value, copy, size);
  return copy;
});

EM_JS(int, hb_storage_set, (const char* key, const char* value), {
  try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return 1; } catch (e) { return 0; }
});

EM_JS(void, hb_storage_remove, (const char* key), {
  try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});

// Every key as a JSON array, copied with malloc.
EM_JS(char*, hb_storage_keys, (), {
  let names = [];
  try {
    const storage = window.localStorage;
    for (let i = 0; i < storage.length; ++i) names.push(storage.key(i));
  } catch (e) { names = []; }
  const text = JSON.stringify(names);
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
// clang-format on

namespace web {

namespace {

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};
using MallocText = std::unique_ptr<char, FreeDeleter>;

}  // namespace

bool LocalStorage::available() const { return hb_storage_available() != 0; }

std::optional<std::string> LocalStorage::get(const std::string& key) const {
  MallocText value(hb_storage_get(key.c_str()));
  if (!value) return std::nullopt;
  return std::string(value.get());
}

bool LocalStorage::set(const std::string& key, const std::string& value) {
  return hb_storage_set(key.c_str(), value.c_str()) != 0;
}

void LocalStorage::remove(const std::string& key) { hb_storage_remove(key.c_str()); }

std::vector<std::string> LocalStorage::keys() const {
  MallocText text(hb_storage_keys());
  if (!text) return {};
  nlohmann::json names = nlohmann::json::parse(text.get(), nullptr, false);
  std::vector<std::string> keys;
  if (!names.is_array()) return keys;
  for (const nlohmann::json& name : names) {
    if (name.is_string()) keys.push_back(name.get<std::string>());
  }
  return keys;
}

}  // namespace web
