#pragma once
// Reads game data files from the asset folder. Paths are relative to it and may not leave it.
#include <string>

namespace engine {

class AssetReader {
 public:
  explicit AssetReader(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  // The text of "scenes/battle.json"; throws DataError naming the path when it is outside the
  // folder, missing or unreadable.
  std::string read(const std::string& relative_path) const;

 private:
  std::string root_;
};

}  // namespace engine
