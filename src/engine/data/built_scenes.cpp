/*
 * Loads a scene by building it once in a World of the cache's own and copying the result into the
 * world that asks. A hit is confirmed by reading the scene's files again and comparing their
 * texts, so it saves the building but not the reads. The mutex is held through check, build and
 * copy, so threads that share the cache take turns.
 */
#include "engine/data/built_scenes.h"

#include "engine/core/data_error.h"
#include "engine/core/world.h"
#include "engine/data/scene_checks.h"
#include "engine/data/scene_loader.h"

namespace engine {

BuiltScenes& BuiltScenes::shared() {
  static BuiltScenes cache(TypeRegistry::global());
  return cache;
}

std::vector<GameObject*> BuiltScenes::load(World& world, const AssetReader& assets, const std::string& file) {
  SceneLoader loader(world, assets);
  // Registries are compared by address; a world with another one returns before the lock is taken.
  if (&world.types() != &types_) return loader.load_scene(file);
  std::lock_guard lock(mutex_);
  const std::string key = assets.root() + "/" + file;
  auto it = scenes_.find(key);
  if (it == scenes_.end() || !unchanged(*it->second, assets)) {
    // A scene that fails to build leaves nothing behind; its error is the loader's.
    std::unique_ptr<Built> built = build(world, assets, file);
    // Reached only once the build has succeeded, so a failing scene costs no other its place.
    // Clearing invalidates `it`, which the insertion sets anew.
    if (scenes_.size() >= kMaxScenes) scenes_.clear();
    it = scenes_.insert_or_assign(key, std::move(built)).first;
  }
  return loader.copy_scene(it->second->world, file);
}

void BuiltScenes::clear() {
  std::lock_guard lock(mutex_);
  scenes_.clear();
}

bool BuiltScenes::unchanged(const Built& built, const AssetReader& assets) {
  for (const auto& [file, text] : built.texts) {
    try {
      if (assets.read(file) != text) return false;
    } catch (const DataError&) {
      // A file that is gone or unreadable counts as changed; the new build then meets the error
      // itself, if it still needs that file.
      return false;
    }
  }
  return true;
}

// With the checks of the world that asks for it; a world that checks otherwise checks its copy.
std::unique_ptr<BuiltScenes::Built> BuiltScenes::build(World& world, const AssetReader& assets,
                                                       const std::string& file) {
  auto built = std::make_unique<Built>();
  built->world = std::make_shared<World>(1, world.types());
  if (const SceneChecks* checks = world.find_service<SceneChecks>()) {
    SceneChecks& copied = built->world->service<SceneChecks>();
    for (const SceneCheck& check : checks->all()) copied.add(check);
  }
  built->world->begin_batch();
  SceneLoader loader(*built->world, assets);
  loader.load_scene(file);
  built->texts = loader.texts_read();
  return built;
}

}  // namespace engine
