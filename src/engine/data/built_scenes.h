#pragma once
// Scenes as built objects, kept while their files stay the same. Building a scene from its parsed
// files cost ten times what copying the built objects costs, and a headless run opens the same battle
// scene thousands of times.
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/data/asset_reader.h"

namespace engine {

class GameObject;
class TypeRegistry;
class World;

class BuiltScenes {
 public:
  // Serves the worlds whose components come from `types`, which outlives the cache.
  explicit BuiltScenes(const TypeRegistry& types) : types_(types) {}
  // The cache of the process, for the global registry.
  static BuiltScenes& shared();

  // Loads `file` into `world` as SceneLoader::load_scene does, by copying the scene built the last time
  // when none of the files it read has changed since. A world with another type registry loads the
  // file each time.
  std::vector<GameObject*> load(World& world, const AssetReader& assets, const std::string& file);
  // Forgets every scene, so the next load builds its scene again.
  void clear();

 private:
  struct Built {
    // The scene as loaded, in a batch that never ends: no hook ever ran. Held by every world that
    // copied it, as their templates are its own.
    std::shared_ptr<World> world;
    std::map<std::string, std::string> texts;
  };
  // Enough for every scene of the game; tests that make many asset folders simply start over.
  static constexpr std::size_t kMaxScenes = 16;

  static bool unchanged(const Built& built, const AssetReader& assets);
  static std::unique_ptr<Built> build(World& world, const AssetReader& assets, const std::string& file);

  const TypeRegistry& types_;
  std::mutex mutex_;
  std::map<std::string, std::unique_ptr<Built>> scenes_;  // by asset folder and file
};

}  // namespace engine
