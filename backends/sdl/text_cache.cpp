/*
 * Turns text into textures and keeps a limited number of them. get builds a key from everything
 * that changes the pixels, and on a miss render picks a font, draws the text and hands the texture
 * over through owner. A returned TextImage only borrows that texture, so it holds until a later
 * get evicts the entry.
 */
#include "backends/sdl/text_cache.h"

namespace hb {

namespace {
std::string cache_key(const std::string& text, int pixel_size, bool bold, SDL_Color color) {
  // Bold "Hi" at size 16 in pure red gives "16b16711680|Hi". The text comes last, so a '|' inside
  // it cannot make two keys alike.
  std::string key = std::to_string(pixel_size);
  key += bold ? 'b' : 'r';
  key += std::to_string((color.r << 16) | (color.g << 8) | color.b);
  key += '|';
  key += text;
  return key;
}
}  // namespace

TextCache::TextCache(SDL_Renderer& renderer, Fonts& fonts, size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(capacity < 1 ? 1 : capacity) {}

TextImage TextCache::get(const std::string& text, int pixel_size, bool bold, SDL_Color color) {
  if (text.empty() || !fonts_.available()) return {};
  std::string key = cache_key(text, pixel_size, bold, color);
  if (auto found = index_.find(key); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->image;
  }
  TexturePtr texture;
  TextImage image = render(text, pixel_size, bold, color, texture);
  if (!image.texture) return {};
  // Room is made only after the render succeeded, so a failure costs no entry. The capacity is at
  // least 1, so back() has an entry here.
  if (entries_.size() >= capacity_) {
    index_.erase(entries_.back().key);
    entries_.pop_back();
  }
  entries_.push_front(Entry{key, std::move(texture), image});
  index_.emplace(std::move(key), entries_.begin());
  return image;
}

TextImage TextCache::render(const std::string& text, int pixel_size, bool bold, SDL_Color color, TexturePtr& owner) {
  TTF_Font* font = bold ? fonts_.display_for(text, pixel_size) : nullptr;
  if (!font) font = fonts_.get(pixel_size, bold);
  if (!font) return {};
  SDL_Color opaque{color.r, color.g, color.b, 255};
  bool several_lines = text.find('\n') != std::string::npos;
  // A wrap width of 0 breaks lines only at the newlines in the text.
  SurfacePtr surface(several_lines ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), opaque, 0)
                                   : TTF_RenderUTF8_Blended(font, text.c_str(), opaque));
  if (!surface) return {};
  owner.reset(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (!owner) return {};
  SDL_SetTextureBlendMode(owner.get(), SDL_BLENDMODE_BLEND);
  return TextImage{owner.get(), surface->w, surface->h, TTF_FontAscent(font)};
}

}  // namespace hb
