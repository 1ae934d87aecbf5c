#include "backends/web/local_storage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <emscripten.h>

#include "backends/web/utf16_text.h"

// clang-format off
EM_JS(int, hb_storage_available, (), {
  try { return window.localStorage ? 1 : 0; } catch (e) { return 0; }
});

// Text goes to the module as its UTF-16 code units, so that one with a lone surrogate reaches it whole:
// a copy made with malloc of the count of units (32 bits) followed by the units, or 0 for none.
EM_JS(char*, hb_storage_get, (const char* key), {
  let value = null;
  try { value = window.localStorage.getItem(UTF8ToString(key)); } catch (e) { return 0; }
  if (value === null) return 0;
  const copy = _malloc(4 + 2 * value.length);
  HEAPU32[copy >> 2] = value.length;
  for (let i = 0; i < value.length; ++i) HEAPU16[((copy + 4) >> 1) + i] = value.charCodeAt(i);
  return copy;
});

EM_JS(int, hb_storage_set, (const char* key, const char* value), {
  try { window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value)); return 1; } catch (e) { return 0; }
});

EM_JS(void, hb_storage_remove, (const char* key), {
  try { window.localStorage.removeItem(UTF8ToString(key)); } catch (e) {}
});

EM_JS(int, hb_storage_count, (), {
  try { return window.localStorage.length; } catch (e) { return 0; }
});

// The name of key `index`, copied as hb_storage_get copies a value.
EM_JS(char*, hb_storage_key, (int index), {
  let name = null;
  try { name = window.localStorage.key(index); } catch (e) { return 0; }
  if (name === null) return 0;
  const copy = _malloc(4 + 2 * name.length);
  HEAPU32[copy >> 2] = name.length;
  for (let i = 0; i < name.length; ++i) HEAPU16[((copy + 4) >> 1) + i] = name.charCodeAt(i);
  return copy;
});
// clang-format on

namespace web {

namespace {

struct FreeDeleter {
  void operator()(char* text) const { std::free(text); }
};
using MallocText = std::unique_ptr<char, FreeDeleter>;

// What hb_storage_get and hb_storage_key copied, as UTF-8.
std::optional<std::string> units_text(MallocText copy) {
  if (!copy) return std::nullopt;
  std::uint32_t count = 0;
  std::memcpy(&count, copy.get(), sizeof count);
  std::u16string units(count, u'\0');
  std::memcpy(units.data(), copy.get() + sizeof count, 2 * std::size_t{count});
  return utf8_from_utf16(units);
}

}  // namespace

bool LocalStorage::available() const { return hb_storage_available() != 0; }

std::optional<std::string> LocalStorage::get(const std::string& key) const {
  return units_text(MallocText(hb_storage_get(key.c_str())));
}

bool LocalStorage::set(const std::string& key, const std::string& value) {
  return hb_storage_set(key.c_str(), value.c_str()) != 0;
}

void LocalStorage::remove(const std::string& key) { hb_storage_remove(key.c_str()); }

std::vector<std::string> LocalStorage::keys() const {
  std::vector<std::string> keys;
  const int count = hb_storage_count();
  for (int i = 0; i < count; ++i) {
    if (std::optional<std::string> name = units_text(MallocText(hb_storage_key(i)))) keys.push_back(*name);
  }
  return keys;
}

}  // namespace web
