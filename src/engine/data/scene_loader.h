#pragma once
// Reads scene and template files (JSON) into the world.
//
// A scene file is {"objects": [object, ...]}. An object is
//   {"name": "Battle", "tag": "", "layer": 0, "active": true, "position": [x, y, z],
//    "rotation": [ex, ey, ez] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "starter", "basehp": 75, "wavegen": "@./WaveGen#wavegen"}, ...],
//    "children": [object, ...]}
// or an instance of a template file, with overrides:
//   {"name": "Cell3", "template": "$templates/cell.json", "position": [...],
//    "set": {"#tile.blocked": true, "Marker#Shape.color": "#FF0000"}}
// A template file holds one object. Every error names the file, the object path and the field, and
// stops the load: nothing of a failed scene stays in the world. A file's JSON may nest kSceneMaxDepth
// levels: each level of objects takes two (the object and its "children"). A loaded scene passes the
// world's SceneChecks, if it has any.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/data/asset_reader.h"

namespace engine {

inline constexpr std::size_t kSceneMaxDepth = 256;

class GameObject;
class World;

class SceneLoader {
 public:
  SceneLoader(World& world, AssetReader assets) : world_(world), assets_(std::move(assets)) {}

  // Loads "scenes/battle.json" into the world and returns its root objects.
  std::vector<GameObject*> load_scene(const std::string& file);
  // The same from text; `file` names it in messages.
  std::vector<GameObject*> load_scene_text(const std::string& text, const std::string& file);
  // "$templates/enemy.json" (or "templates/enemy.json"), loaded once per scene.
  Template load_template(const std::string& reference);

 private:
  friend class LoadPass;
  std::vector<GameObject*> load_scene_json(const Json& scene, const std::string& file);
  World& world_;
  AssetReader assets_;
  std::map<std::string, Template> templates_;
  std::vector<std::string> loading_templates_;
};

}  // namespace engine
