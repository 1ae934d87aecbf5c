#pragma once
// The browser's window.localStorage, reached from the module. Every call survives a storage that throws
// (disabled, private browsing, full): reads then answer nothing and writes false. Keys and values are
// read as UTF-16 and handed on as UTF-8 (see utf16_text.h).
#include "backends/web/key_value_storage.h"

namespace web {

class LocalStorage final : public KeyValueStorage {
 public:
  bool available() const override;
  std::optional<std::string> get(const std::string& key) const override;
  bool set(const std::string& key, const std::string& value) override;
  void remove(const std::string& key) override;
  std::vector<std::string> keys() const override;
};

}  // namespace web
