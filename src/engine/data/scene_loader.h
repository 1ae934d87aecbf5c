#pragma once
// Reads scene and template files (JSON) into the world.
//
// A scene file is {"objects": [object, ...]}. An object is
//   {"name": "Battle", "tag": "", "layer": 0, "active": true, "position": [x, y, z],
//    "rotation": [ex, ey, ez] (Euler degrees), "scale": [x, y, z],
//    "components": [{"type": "starter", "basehp": 75, "wavegen": "@./WaveGen#wavegen"}, ...],
//    "children": [object, ...]}
// or an instance of a template file, with overrides and additions:
//   {"name": "Cell3", "template": "$templates/cell.json", "position": [...],
//    "set": {"#tile.blocked": true, "Marker#Shape.color": "#FF0000"},
//    "add": {"Marker": [object, ...]}}
// "add" gives descendants of any object children after those they have; "set" comes last and may reach
// into them. A template file holds one object, which may itself be an instance of another template: a
// variant of it. Templates use templates at most kTemplateMaxDepth deep, counted from the scene.
// Every error names the file, the object path and the field, and stops the load: nothing of a failed
// scene stays in the world. A file's JSON may nest kSceneMaxDepth levels: each level of objects takes
// two (the object and its "children"). Every component of a file read passes its type's rules
// (Describe::rule), naming that file; a loaded scene then passes the world's SceneChecks, if it has any.
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/field_traits.h"
#include "engine/data/asset_reader.h"

namespace engine {

inline constexpr std::size_t kSceneMaxDepth = 256;
inline constexpr std::size_t kTemplateMaxDepth = 32;

class GameObject;
class World;

class SceneLoader {
 public:
  SceneLoader(World& world, AssetReader assets) : world_(world), assets_(std::move(assets)) {}

  // Loads "scenes/battle.json" into the world and returns its root objects.
  std::vector<GameObject*> load_scene(const std::string& file);
  // The same from text; `file` names it in messages.
  std::vector<GameObject*> load_scene_text(const std::string& text, const std::string& file);
  // "$templates/enemy.json" (or "templates/enemy.json"), loaded once per scene with the templates it
  // uses, those first.
  Template load_template(const std::string& reference);
  // A copy of the scene `file` that another loader built into `built` (World::copy_scene), checked as
  // a load is unless `built` passed the very same checks. The world holds `built`, whose templates
  // the copy uses.
  std::vector<GameObject*> copy_scene(const std::shared_ptr<const World>& built, const std::string& file);

  // The text of every file read so far, by its path in the asset folder.
  const std::map<std::string, std::string>& texts_read() const { return texts_read_; }

 private:
  friend class LoadPass;
  struct Unbuilt;
  struct ChainLink {
    std::string file;
    bool is_template;
  };

  std::vector<GameObject*> load_scene_json(const Json& scene, const std::string& file);
  template <class Fill>
  std::vector<GameObject*> in_batch(Fill fill);
  Template loaded(const std::string& file) const;
  // Throws DataError if using `file` now would close a cycle or go deeper than kTemplateMaxDepth.
  void check_use(const std::string& file) const;
  std::string chain_to(const std::string& file) const;
  Unbuilt open_template(const std::string& file);
  std::shared_ptr<const Json> parse_asset(const std::string& file);
  void build_template(const std::string& file, const Json& document);

  World& world_;
  AssetReader assets_;
  std::map<std::string, Template> templates_;
  std::map<std::string, std::string> texts_read_;
  // The scene and the templates being loaded, each using the next.
  std::vector<ChainLink> chain_;
};

}  // namespace engine
