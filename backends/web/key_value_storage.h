#pragma once
// A string-to-string storage of the browser's kind (local storage): what the web preference store is
// built on, so that it can be tried without a browser.
#include <optional>
#include <string>
#include <vector>

namespace web {

class KeyValueStorage {
 public:
  virtual ~KeyValueStorage() = default;
  // False when there is no storage at all (disabled, or refused in private browsing).
  virtual bool available() const = 0;
  virtual std::optional<std::string> get(const std::string& key) const = 0;
  // False when the value was not stored (storage full or missing).
  virtual bool set(const std::string& key, const std::string& value) = 0;
  virtual void remove(const std::string& key) = 0;
  virtual std::vector<std::string> keys() const = 0;
};

}  // namespace web
