// Offers that cannot be bought or laid out stop the battle scene's load with a message naming the file,
// the object and the field: the real scene and templates, each with one field spoiled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/core/data_error.h"
#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"
#include "support/types.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The object called `name` anywhere below `node`, or nullptr.
Json* find_object(Json& node, const std::string& name) {
  // Checks the node itself first, then goes down depth first, so the first match wins. The pointer
  // leads into the caller's document: writing through it changes that document, and it is good
  // only as long as the document is.
  if (node.is_object() && node.value("name", "") == name) return &node;
  for (const char* key : {"objects", "children"}) {
    if (!node.contains(key)) continue;
    for (Json& child : node[key]) {
      if (Json* found = find_object(child, name)) return found;
    }
  }
  return nullptr;
}

struct Spoil {
  const char* name;
  const char* file;       // below the asset folder
  const char* object;     // its name in that file
  const char* component;  // its type
  const char* field;
  Json value;
  const char* message;  // a part of the loading error
};

// Checks that bad offer data is refused while the battle scene loads. fresh_copy() makes a private
// copy of the asset folder, spoil() replaces one field in it, and load_error() boots the scene
// from the copy and returns the message. They have to run in that order for each case, or the last
// case's spoiled field would still be there. The shipped files are only read.
class OfferData : public ::testing::Test {
 protected:
  OfferData() {
    test_support::register_types();
    fresh_copy();
  }
  ~OfferData() override {
    game::use_asset_dir("");
    std::error_code ec;
    fs::remove_all(assets_, ec);
  }

  void fresh_copy() {
    // With an error code, removing a folder that is not there yet is no failure; a failed copy
    // still throws and ends the test.
    std::error_code ec;
    fs::remove_all(assets_, ec);
    fs::copy(shipped_, assets_, fs::copy_options::recursive);
  }

  void spoil(const Spoil& s) {
    fs::path path = assets_ / s.file;
    Json file = Json::parse(std::ifstream(path));
    Json* object = find_object(file, s.object);
    ASSERT_TRUE(object) << s.object << " in " << s.file;
    for (Json& component : (*object)["components"]) {
      // If no component has the type, the file goes back with its data unchanged, the scene loads
      // and the case fails on its missing message.
      if (component["type"] == s.component) component[s.field] = s.value;
    }
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scene reads it.
    std::ofstream(path) << file.dump();
  }

  // The loading error of the battle scene, or "" when it loads.
  std::string load_error() {
    game::use_asset_dir(assets_.string());
    // A new world for each load, so a load that stopped halfway leaves nothing for the next.
    engine::World world(1);
    try {
      game::boot(world, game::kBattleScene);
    } catch (const engine::DataError& e) {
      // Only data errors become a message; another kind of exception escapes and fails the test.
      return e.what();
    }
    return "";
  }

  // Read while the fixture is being built, before load_error() points the game at the copy.
  const fs::path shipped_ = game::asset_dir();
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path assets_ = fs::temp_directory_path() / ("hb-offer-data-" + std::to_string(::getpid()));
  engine::ScopedPreferenceStore prefs;
};

// The baseline: unless the untouched copy loads, an error in the cases below would not prove that
// the spoiled field caused it.
TEST_F(OfferData, TheSceneAsShippedLoads) { EXPECT_EQ(load_error(), ""); }

TEST_F(OfferData, OffersWithoutPricesPointsOrVariantsAreLoadingErrors) {
  // The messages are parts of the full text, matched anywhere in it. In the variant case 0 is
  // accepted and 99 is the one named, since the pieces have variants 0 to 5.
  const Spoil cases[] = {
      {"no prices", "templates/piece.json", "Piece", "itemui", "itemsprice", Json::array(),
       "template templates/piece.json, /Piece #itemui.itemsprice: is empty"},
      {"no variants", "templates/piece.json", "Piece", "itemui", "items", Json::array(),
       "template templates/piece.json, /Piece #itemui.items: is empty"},
      {"no offer points", "scenes/battle.json", "Battle", "starter", "genpoints", Json::array(),
       "scenes/battle.json: /Battle #starter.genpoints: is empty"},
      {"no core piece", "scenes/battle.json", "Battle", "starter", "propels", Json::array(),
       "#starter.propels: is empty"},
      {"no group offers", "scenes/battle.json", "Battle", "starter", "itemp2", Json::array(),
       "#starter.itemp2: is empty"},
      {"a variant past the last", "templates/level03.json", "WaveGen", "wavegen", "itemavail", Json{0, 99},
       "#wavegen.itemavail: variant 99 is not one of the offered pieces' 0 to 5"},
      {"a negative variant", "templates/level03.json", "WaveGen", "wavegen", "itemavail", Json{-1, 2},
       "#wavegen.itemavail: variant -1"},
      {"debt at the start", "templates/level03.json", "WaveGen", "wavegen", "coinstart", -50,
       "#wavegen.coinstart: a battle starts with 0 coins or more, not -50"},
  };
  for (const Spoil& s : cases) {
    SCOPED_TRACE(s.name);
    fresh_copy();
    spoil(s);
    std::string message = load_error();
    EXPECT_NE(message.find(s.message), std::string::npos) << message;
  }
}

}  // namespace
