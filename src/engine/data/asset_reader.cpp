/*
 * Turns a path relative to the asset root into the text of the file, or throws DataError. The path
 * is checked twice: first as written, before the disk is touched, then as the canonical path it
 * resolves to. Only a path that passes both goes on to read_outside_file, which applies the size
 * bound.
 */
#include "engine/data/asset_reader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/data_error.h"
#include "engine/core/quoting.h"
#include "engine/data/outside_file.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool stays_inside(const std::string& relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos) return false;
  if (relative.find('\0') != std::string::npos) return false;
  // Parts are compared whole: "a..b/c.json" passes, while "scenes/../x.json" is refused although
  // it would end inside the folder.
  for (const auto& part : fs::path(relative)) {
    if (part == "..") return false;
  }
  return true;
}

// Whether `file` is `folder` or lies beneath it; both are canonical paths.
bool is_beneath(const fs::path& file, const fs::path& folder) {
  // All of `folder` must match part by part, so /data/assets2/x is not beneath /data/assets.
  return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first == folder.end();
}

}  // namespace

std::string AssetReader::read(const std::string& relative_path) const {
  const std::string named = "asset \"" + quote_text(relative_path) + "\"";
  if (!stays_inside(relative_path)) throw DataError(named + " leaves the asset folder");
  fs::path full = fs::path(root_) / relative_path;
  std::error_code ec;
  if (!fs::exists(full, ec)) throw DataError(named + " not found in " + quote_text(root_));
  // A link may lead anywhere: what is read must be in the folder once every link is followed.
  fs::path real = fs::canonical(full, ec);
  // The root is resolved only if the file was, as a second successful call would clear the first
  // error.
  fs::path real_root = ec ? fs::path() : fs::canonical(root_, ec);
  if (ec) throw DataError(named + " cannot be read: " + ec.message());
  if (!is_beneath(real, real_root))
    throw DataError(named + " resolves outside the asset folder, to " + quote_text(real.string()));
  std::string why;
  std::optional<std::string> text = read_outside_file(real.string(), kAssetMaxBytes, &why);
  if (!text) throw DataError(named + " cannot be read: " + why);
  return std::move(*text);
}

}  // namespace engine
