#pragma once
// Rendered text as textures, kept by (text, size, weight, colour) and dropped least recently used first.
#include <list>
#include <string>
#include <unordered_map>

#include "backends/sdl/fonts.h"
#include "backends/sdl/sdl_handles.h"

namespace hb {

struct TextImage {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
  int ascent = 0;  // pixels from the image's top to the baseline
};

class TextCache {
 public:
  static constexpr size_t kDefaultCapacity = 512;

  TextCache(SDL_Renderer& renderer, Fonts& fonts, size_t capacity = kDefaultCapacity);
  // Alpha is left to the caller (texture alpha mod), so fading text reuses one image.
  // Answers an empty image when there is no font or nothing to show.
  TextImage get(const std::string& text, int pixel_size, bool bold, SDL_Color color);
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    TextImage image;
  };
  TextImage render(const std::string& text, int pixel_size, bool bold, SDL_Color color, TexturePtr& owner);

  SDL_Renderer& renderer_;
  Fonts& fonts_;
  size_t capacity_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace hb
