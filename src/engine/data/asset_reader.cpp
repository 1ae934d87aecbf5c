#include "engine/data/asset_reader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/field_traits.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool stays_inside(const std::string& relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos) return false;
  if (relative.find('\0') != std::string::npos) return false;
  for (const auto& part : fs::path(relative)) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::string AssetReader::read(const std::string& relative_path) const {
  if (!stays_inside(relative_path)) throw DataError("asset path \"" + relative_path + "\" leaves the asset folder");
  fs::path full = fs::path(root_) / relative_path;
  std::error_code ec;
  if (!fs::is_regular_file(full, ec)) throw DataError("asset \"" + relative_path + "\" not found in " + root_);
  std::ifstream in(full, std::ios::binary);
  if (!in) throw DataError("asset \"" + relative_path + "\" cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace engine
