/*
 * Turns icon ids into square textures and keeps them within a memory budget. get() rounds the
 * wanted size up, looks for that raster in index_, and otherwise has rasterize() read the SVG and
 * upload it. entries_ holds the rasters in order of use, index_ points into that list and bytes_
 * counts its pixels, so the three must change together. An id that fails goes into failed_ and its
 * reason into problems_.
 */
#include "backends/sdl/icon_cache.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <SDL_image.h>

namespace hb {
namespace {

// Icons are a few kilobytes; anything much larger is not one of ours.
constexpr std::uintmax_t kMaxIconBytes = 1u << 20;

bool read_small_file(const std::filesystem::path& file, std::string& text) {
  std::error_code error;
  // The size is checked first, so an oversized file is never read into memory.
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error || size > kMaxIconBytes) return false;
  std::ifstream in(file, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A file that did not open has its fail bit set without reaching the end, and so answers false.
  return static_cast<bool>(in) || in.eof();
}

}  // namespace

bool is_icon_id(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  return std::all_of(id.begin(), id.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

IconCache::IconCache(SDL_Renderer& renderer, std::filesystem::path icon_dir, std::size_t budget_bytes)
    : renderer_(renderer), icon_dir_(std::move(icon_dir)), budget_bytes_(budget_bytes) {}

int IconCache::size_step(float pixels) {
  // Written as a negation so that NaN takes this way out too, along with zero and negative sizes.
  if (!(pixels >= 1.0f)) return 8;
  // The cap comes before the cast, so a huge size cannot overflow the int. Examples: 20.5 gives
  // 24, 65 gives 80 and 300 gives 320. The cap is itself a multiple of 32, so rounding up does not
  // pass it.
  const int wanted = static_cast<int>(std::ceil(std::min(pixels, static_cast<float>(kMaxSize))));
  const int step = wanted <= 64 ? 8 : wanted <= 256 ? 16 : 32;
  return (wanted + step - 1) / step * step;
}

IconImage IconCache::get(std::string_view id, float pixels) {
  if (failed_.count(id)) return {};
  const int size = size_step(pixels);
  std::string key(id);
  key += '@';
  key += std::to_string(size);
  if (auto it = index_.find(key); it != index_.end()) {
    // Splicing moves the node to the front without invalidating iterators, so index_ stays right.
    entries_.splice(entries_.begin(), entries_, it->second);
    return {entries_.front().texture.get(), size};
  }
  const std::string name(id);
  TexturePtr texture = rasterize(name, size);
  if (!texture) {
    // Recorded by id alone: after a failure at one size the other sizes are not tried either.
    failed_.insert(name);
    return {};
  }
  entries_.push_front({key, std::move(texture), size});
  index_[key] = entries_.begin();
  // Four bytes a pixel, so a raster of side 64 counts 16384. evict_to_budget() must subtract by
  // the same formula.
  bytes_ += static_cast<std::size_t>(size) * size * 4;
  IconImage image{entries_.front().texture.get(), size};
  evict_to_budget();
  return image;
}

TexturePtr IconCache::rasterize(const std::string& id, int size) {
  if (!is_icon_id(id)) {
    note_problem("'" + id + "' is not an icon id (lower case letters, digits and '-')");
    return nullptr;
  }
  const std::filesystem::path file = icon_dir_ / (id + ".svg");
  const std::string path = file.string();
  std::string text;
  if (!read_small_file(file, text)) {
    note_problem("no icon " + path);
    return nullptr;
  }
  // SDL_image 2.6 loses the memory of a parse that finds no size, so only a sized SVG goes to it.
  if (text.find("<svg") == std::string::npos || text.find("viewBox=\"") == std::string::npos) {
    note_problem(path + ": not an SVG icon with a view box");
    return nullptr;
  }
  // SDL reads straight from the buffer of `text` without copying, so the string has to outlive the
  // load. The size limit on the file keeps the length within an int.
  SDL_RWops* memory = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SurfacePtr surface(memory ? IMG_LoadSizedSVG_RW(memory, size, size) : nullptr);
  // The SVG loader leaves the stream open, so it is closed here whether or not the load worked.
  if (memory) SDL_RWclose(memory);
  if (!surface) {
    note_problem(path + ": " + IMG_GetError());
    return nullptr;
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (!texture) {
    note_problem(path + ": " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Sizes are rounded up to steps, so rasters are often drawn a little smaller than they are;
  // linear filtering smooths that.
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  return texture;
}

void IconCache::note_problem(const std::string& text) {
  if (!problems_.empty()) problems_ += "; ";
  problems_ += text;
}

void IconCache::evict_to_budget() {
  // The raster just made stays, whatever its size.
  while (bytes_ > budget_bytes_ && entries_.size() > 1) {
    // A reference into the list, so the node may go only after its size and key have been used.
    const Entry& oldest = entries_.back();
    bytes_ -= static_cast<std::size_t>(oldest.size) * oldest.size * 4;
    index_.erase(oldest.key);
    entries_.pop_back();
  }
}

}  // namespace hb
