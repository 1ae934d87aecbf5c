#pragma once
// Reads game data files from the asset folder. Paths are relative to it and may not leave it, and
// neither may the file they name once its links are followed.
#include <cstddef>
#include <string>

namespace engine {

// The largest asset file read; the game's own are under 100 KB.
inline constexpr std::size_t kAssetMaxBytes = std::size_t{4} << 20;

class AssetReader {
 public:
  explicit AssetReader(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  // The text of "scenes/battle.json"; throws DataError naming the path when it is outside the
  // folder, missing, not a regular file, larger than kAssetMaxBytes or unreadable.
  std::string read(const std::string& relative_path) const;

 private:
  std::string root_;
};

}  // namespace engine
