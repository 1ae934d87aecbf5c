#pragma once
// Shapes that a frame paints again and again (a cell, a piece, an enemy's body with its shadow), each
// rasterized once into a texture through the gradient and shadow meshes and blitted after that. On the
// software renderer a blit costs a small part of what the same shape's triangles cost.
#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>

#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/soft_mesh.h"

namespace hb {

struct Sprite {
  SDL_Texture* texture = nullptr;
  int width = 0;
  int height = 0;
};

class SpriteCache {
 public:
  static constexpr std::size_t kDefaultBudgetBytes = 32u << 20;
  static constexpr int kMaxSide = 2048;
  // Paints the sprite into `mesh`, in sprite pixels from its top-left corner.
  using Draw = std::function<void(SoftMesh& mesh)>;

  explicit SpriteCache(SDL_Renderer& renderer, std::size_t budget_bytes = kDefaultBudgetBytes);

  // The sprite named `key`; `draw` runs only when the cache does not hold it. The key names everything
  // the picture depends on (shape, size, colours). Empty for a size outside 1 to kMaxSide.
  Sprite get(const std::string& key, int width, int height, const Draw& draw);

  std::size_t bytes() const { return bytes_; }
  std::size_t sprites() const { return entries_.size(); }

 private:
  struct Entry {
    std::string key;
    TexturePtr texture;
    Sprite sprite;
  };
  TexturePtr rasterize(int width, int height, const Draw& draw);
  void evict_to_budget();

  SDL_Renderer& renderer_;
  std::size_t budget_bytes_;
  std::size_t bytes_ = 0;
  SoftMesh mesh_;
  std::list<Entry> entries_;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace hb
