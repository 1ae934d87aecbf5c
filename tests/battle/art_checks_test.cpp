// A scene that names an icon or a sound the assets lack is refused as it loads, the message naming the
// file, the object and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_types.h"
#include "game/component_list.h"
#include "game/game.h"

namespace {

// Loads a one-object scene in a world of its own and returns the text of the exception, or "" when
// the load succeeds. The components are pasted into a JSON array, so a caller may pass several,
// separated by commas. The registrations run on the global registry at every call and so must bear
// being repeated.
std::string load_error(const std::string& components) {
  engine::register_engine_types(engine::TypeRegistry::global());
  game::register_game_components(engine::TypeRegistry::global());
  engine::World world(1);
  // The checks have to be in place before the load, since it is the load that must throw.
  game::install_scene_checks(world);
  engine::SceneLoader loader(world, engine::AssetReader(game::asset_dir()));
  const std::string scene =
      R"({"objects": [{"name": "Hud", "children": [{"name": "Thing", "components": [)" + components + "]}]}]}";
  try {
    // The second argument is only a label for the text, and the tests look for it in the message
    // as the file's name.
    loader.load_scene_text(scene, "scenes/art.json");
  } catch (const std::exception& problem) {
    return problem.what();
  }
  return "";
}

TEST(ArtChecks, AMissingIconOrSoundIsALoadingErrorNamingFileObjectAndField) {
  struct Case {
    const char* components;
    const char* field;
    const char* name;
  };
  // "Coin" is refused although "coin" loads in the next test, so the case of letters counts.
  // "../icons/coin" is refused as well: an icon is an id, not a path. "music-battle" is a music
  // track, which a button may not use as its sound.
  const Case cases[] = {
      {R"({"type": "Shape", "icon": "no-such-icon"})", "Shape \"icon\"", "no-such-icon"},
      {R"({"type": "Shape", "icon": "../icons/coin"})", "Shape \"icon\"", "../icons/coin"},
      {R"({"type": "RectTransform"}, {"type": "Image", "icon": "Coin"})", "Image \"icon\"", "Coin"},
      {R"({"type": "Button", "sound": "no-such-sound"})", "Button \"sound\"", "no-such-sound"},
      {R"({"type": "Button", "sound": "music-battle"})", "Button \"sound\"", "music-battle"},
  };
  for (const Case& test : cases) {
    const std::string error = load_error(test.components);
    EXPECT_NE(error.find("scenes/art.json"), std::string::npos) << error;
    // The object is named by its full path from the root, so two objects called "Thing" under
    // different parents could be told apart.
    EXPECT_NE(error.find("/Hud/Thing"), std::string::npos) << error;
    EXPECT_NE(error.find(test.field), std::string::npos) << error;
    EXPECT_NE(error.find(test.name), std::string::npos) << error;
  }
}

TEST(ArtChecks, IconsAndSoundsThatExistLoad) {
  EXPECT_EQ(load_error(R"({"type": "Shape", "icon": "coin"}, {"type": "Button", "sound": "merge"})"), "");
  // An empty "sound" on a button is accepted and must not be looked up as a missing one.
  EXPECT_EQ(
      load_error(R"({"type": "RectTransform"}, {"type": "Image", "icon": "chest"}, {"type": "Button", "sound": ""})"),
      "");
}

// Templates load when a scene first asks for them; the committed ones are held to the same rule here.
void collect_icons(const nlohmann::json& value, std::vector<std::string>& out) {
  // Walks the whole JSON tree and gathers icons wherever a Shape or Image stands, so nested
  // children and components need no special handling. Duplicates are kept.
  if (value.is_object()) {
    const bool drawn = value.contains("type") && (value["type"] == "Shape" || value["type"] == "Image");
    // An "icon" that is not a string is passed over, as get would throw on it.
    if (drawn && value.contains("icon") && value["icon"].is_string()) out.push_back(value["icon"].get<std::string>());
    for (auto it = value.begin(); it != value.end(); ++it) collect_icons(*it, out);
  } else if (value.is_array()) {
    for (const nlohmann::json& item : value) collect_icons(item, out);
  }
}

TEST(ArtChecks, EveryIconTheCommittedScenesAndTemplatesNameExists) {
  namespace fs = std::filesystem;
  const fs::path assets = game::asset_dir();
  size_t named = 0;
  for (const char* folder : {"scenes", "templates"}) {
    // Looks at the files directly in the folder; directory_iterator does not go down into
    // subfolders.
    for (const fs::directory_entry& entry : fs::directory_iterator(assets / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::vector<std::string> icons;
      // A file that is not valid JSON makes parse throw, which fails the test too.
      collect_icons(nlohmann::json::parse(std::ifstream(entry.path())), icons);
      for (const std::string& id : icons) {
        // The id becomes a file name, so "coin" must be there as icons/coin.svg.
        EXPECT_TRUE(fs::is_regular_file(assets / "icons" / (id + ".svg"))) << entry.path() << " names " << id;
      }
      named += icons.size();
    }
  }
  // Without this the test would pass having checked nothing, for example if the key "icon" were
  // renamed.
  EXPECT_GT(named, 0u);
}

}  // namespace
