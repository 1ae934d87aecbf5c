/*
 * Hands out textures by key, painting each one on first demand and keeping it until the byte
 * budget pushes it out. A miss goes from get to rasterize, which paints the caller's mesh onto a
 * surface in memory and uploads it, then to evict_to_budget. entries_ owns the textures, index_
 * finds them and bytes_ adds up their sizes, so the three change together. A returned Sprite only
 * borrows its texture, which a later get may destroy.
 */
#include "backends/sdl/sprite_cache.h"

#include <algorithm>

namespace hb {
namespace {

std::size_t bytes_of(int width, int height) {
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Blending onto a transparent surface leaves each colour multiplied by its coverage; dividing it out
// again keeps soft edges from darkening when the sprite is blended onto the frame.
void unpremultiply(SDL_Surface& surface) {
  SDL_LockSurface(&surface);
  for (int y = 0; y < surface.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(row[x], surface.format, &r, &g, &b, &a);
      if (a == 0 || a == 255) continue;
      // Adding a / 2 rounds to the nearest: at a = 128 a stored 64 becomes (64 * 255 + 64) / 128 =
      // 128. The cap catches a colour that rounding left above its alpha: 129 would give 257.
      auto undo = [a](Uint8 c) { return static_cast<Uint8>(std::min(255, (c * 255 + a / 2) / a)); };
      row[x] = SDL_MapRGBA(surface.format, undo(r), undo(g), undo(b), a);
    }
  }
  SDL_UnlockSurface(&surface);
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer& renderer, std::size_t budget_bytes)
    : renderer_(renderer), budget_bytes_(budget_bytes) {}

Sprite SpriteCache::get(const std::string& key, int width, int height, const Draw& draw) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return {};
  if (auto it = index_.find(key); it != index_.end()) {
    entries_.splice(entries_.begin(), entries_, it->second);
    return entries_.front().sprite;
  }
  TexturePtr texture = rasterize(width, height, draw);
  // A failure is not cached, so the next get for this key tries again.
  if (!texture) return {};
  Sprite sprite{texture.get(), width, height};
  entries_.push_front({key, std::move(texture), sprite});
  index_[key] = entries_.begin();
  bytes_ += bytes_of(width, height);
  evict_to_budget();
  return sprite;
}

TexturePtr SpriteCache::rasterize(int width, int height, const Draw& draw) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  {
    // The painter writes into the surface's pixels, so it must be gone before they are read below.
    RendererPtr painter(SDL_CreateSoftwareRenderer(surface.get()));
    if (!painter) return nullptr;
    SDL_SetRenderDrawColor(painter.get(), 0, 0, 0, 0);
    SDL_RenderClear(painter.get());
    mesh_.clear();
    draw(mesh_);
    if (!mesh_.empty()) {
      SDL_SetRenderDrawBlendMode(painter.get(), SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(painter.get(), nullptr, mesh_.vertices().data(), static_cast<int>(mesh_.vertices().size()),
                         mesh_.indices().data(), static_cast<int>(mesh_.indices().size()));
    }
    SDL_RenderPresent(painter.get());
  }
  unpremultiply(*surface);
  TexturePtr texture(SDL_CreateTextureFromSurface(&renderer_, surface.get()));
  if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

void SpriteCache::evict_to_budget() {
  // The newest entry stays even when it alone exceeds the budget, because get is about to return
  // its texture.
  while (bytes_ > budget_bytes_ && entries_.size() > 1) {
    const Entry& oldest = entries_.back();
    bytes_ -= bytes_of(oldest.sprite.width, oldest.sprite.height);
    index_.erase(oldest.key);
    entries_.pop_back();
  }
}

}  // namespace hb
