/*
 * Compares the stored text under the lock, parses without it so that other callers need not wait,
 * then stores text and document together; a parser that throws leaves the map as it was.
 */
#include "engine/data/parsed_assets.h"

#include <nlohmann/json.hpp>

namespace engine {

ParsedAssets& ParsedAssets::shared() {
  static ParsedAssets cache;
  return cache;
}

std::shared_ptr<const Json> ParsedAssets::parse(const std::string& path, std::string text, const std::string& file,
                                                Parse parser) {
  {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(path);
    if (it != entries_.end() && it->second.text == text) return it->second.document;
  }
  auto document = std::make_shared<const Json>(parser(text, file));
  std::lock_guard lock(mutex_);
  // Documents already handed out outlive this through their shared_ptr.
  if (entries_.size() >= kMaxEntries) entries_.clear();
  entries_[path] = Entry{std::move(text), document};
  return document;
}

void ParsedAssets::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace engine
