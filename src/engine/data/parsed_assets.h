#pragma once
// Asset files as parsed JSON, kept while their text stays the same. Every scene load reads its scene
// and templates again, and parsing them was nearly half of what a load cost.
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/field_traits.h"

namespace engine {

class ParsedAssets {
 public:
  using Parse = Json (*)(const std::string& text, const std::string& file);

  // The one cache of the process.
  static ParsedAssets& shared();

  // The document of `text`, the current contents of the file at `path`: parsed with `parser` unless the
  // file held this very text when it was last parsed. A text that fails to parse is not kept.
  std::shared_ptr<const Json> parse(const std::string& path, std::string text, const std::string& file, Parse parser);
  // Forgets every document, so the next load parses its files again.
  void clear();

 private:
  struct Entry {
    std::string text;
    std::shared_ptr<const Json> document;
  };
  // Enough for every asset of the game; tests that make many asset folders simply start over.
  static constexpr std::size_t kMaxEntries = 256;

  std::mutex mutex_;
  std::map<std::string, Entry> entries_;
};

}  // namespace engine
