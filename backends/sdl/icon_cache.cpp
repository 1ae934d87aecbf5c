#include "backends/sdl/icon_cache.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

namespace hb {

bool is_icon_id(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  return std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

IconCache::IconCache(SDL_Renderer& renderer, std::filesystem::path icon_dir, std::size_t budget_bytes)
    : renderer_(renderer), icon_dir_(std::move(icon_dir)), budget_bytes_(budget_bytes) {}

int IconCache::size_step(float pixels) {
  if (!(pixels >= 1.0f)) return 8;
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
    entries_.splice(entries_.begin(), entries_, it->second);
    return {entries_.front().texture.get(), size};
  }
  const std::string name(id);
  TexturePtr texture = rasterize(name, size);
  if (!texture) {
    failed_.insert(name);
    return {};
  }
  entries_.push_front({key, std::move(texture), size});
  index_[key] = entries_.begin();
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
  const std::string path = (icon_dir_ / (id + ".svg")).string();
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    note_problem("no icon " + path);
    return nullptr;
  }
  SurfacePtr surface(IMG_LoadSizedSVG_RW(file, size, size));
  SDL_RWclose(file);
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
    const Entry& oldest = entries_.back();
    bytes_ -= static_cast<std::size_t>(oldest.size) * oldest.size * 4;
    index_.erase(oldest.key);
    entries_.pop_back();
  }
}

}  // namespace hb
