#pragma once
// The game's icons (assets/icons/<id>.svg, white single-path art) rasterized through SDL2_image's SVG
// support once per size and kept as textures; the painter tints them with the texture colour.
//
// Sizes are rounded up to steps (8 pixels up to 64, then 16, then 32), so an icon that pops or pulses
// through every size on its way reuses a few rasters, drawn slightly scaled. The least recently used
// rasters go once the cache holds more than its budget of pixels.
#include <cstddef>
#include <filesystem>
#include <list>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "backends/sdl/sdl_handles.h"

namespace hb {

struct IconImage {
  SDL_Texture* texture = nullptr;  // white on transparent; null when the icon cannot be had
  int size = 0;                    // the raster's side in pixels
};

class IconCache {
 public:
  static constexpr std::size_t kDefaultBudgetBytes = 16u << 20;
  static constexpr int kMaxSize = 1024;

  IconCache(SDL_Renderer& renderer, std::filesystem::path icon_dir, std::size_t budget_bytes = kDefaultBudgetBytes);

  // The icon at least `pixels` across. An unknown id, or a file that will not load, answers an empty
  // image and is tried only once; problems() says why.
  IconImage get(std::string_view id, float pixels);

  // The raster side that `pixels` rounds up to.
  static int size_step(float pixels);

  std::size_t bytes() const { return bytes_; }
  std::size_t rasters() const { return entries_.size(); }
  const std::string& problems() const { return problems_; }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    int size = 0;
  };
  TexturePtr rasterize(const std::string& id, int size);
  void note_problem(const std::string& text);
  void evict_to_budget();

  SDL_Renderer& renderer_;
  std::filesystem::path icon_dir_;
  std::size_t budget_bytes_;
  std::size_t bytes_ = 0;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  std::set<std::string, std::less<>> failed_;
  std::string problems_;
};

// Whether `id` may name an icon file: lower case letters, digits and '-', so it cannot lead elsewhere.
bool is_icon_id(std::string_view id);

}  // namespace hb
