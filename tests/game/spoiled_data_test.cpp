// The shipped assets, each with one value spoiled the way a careless edit would: every spoil is a loading
// error that names the file holding it (a template's own, not the scene that uses it), the object path,
// the field and what is allowed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/data_error.h"
#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"
#include "support/temp_dir.h"
#include "support/types.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The first object called `name` below `node`, depth first, or nullptr; "/Ours" is a root of the scene.
Json* find_object(Json& node, const std::string& name) {
  // A leading slash limits the search to the scene's top-level objects: \"/Ours\" compares
  // \"Ours\" with each root's name and never looks at children, so an object of the same name
  // deeper down cannot be taken by mistake.
  if (name.starts_with("/")) {
    for (Json& root : node["objects"]) {
      if (root.value("name", "") == name.substr(1)) return &root;
    }
    return nullptr;
  }
  // The node itself is tried before anything below it, which is how a template's own root is
  // found, as a template file is one object. The type is checked first because value() throws on
  // anything that is not an object.
  if (node.is_object() && node.value("name", "") == name) return &node;
  for (const char* key : {"objects", "children"}) {
    // Indexing a missing key would insert a null member, and spoil() writes the whole tree back to
    // disk, so the key is looked for before it is used.
    if (!node.contains(key)) continue;
    for (Json& child : node[key]) {
      // The first child's whole subtree is searched before its next sibling. The pointer leads
      // into the caller's document, so an edit through it changes that document.
      if (Json* found = find_object(child, name)) return found;
    }
  }
  return nullptr;
}

// Decides which members of a Spoil count. Field uses the component, field and value; Override
// ignores the component, as its field already names it (\"#enemy.hp\"); Remove needs the component
// alone, so its rows give an empty field and a null value.
enum class Edit {
  Field,     // the component's field takes `value`
  Override,  // a variant's "set" entry `field` takes `value`
  Remove,    // the component goes
};

// The scene to boot and the file to spoil are separate, because a template is read only when a
// scene uses it: the battle is booted to see a fault in templates/cell.json. The edit comes last
// with a default, so most rows can leave it out.
struct Spoil {
  const char* name;
  int scene;
  const char* file;       // below the asset folder
  const char* object;     // its name in that file, the first of that name; "/Name" a scene's root
  const char* component;  // its type
  const char* field;
  Json value;
  const char* message;  // a part of the loading error
  Edit edit = Edit::Field;
};

// Each case goes through fresh_copy, then spoil where a value is to be changed, then load_error.
// All edits are made in a copy inside the fixture's temporary directory, so the shipped files are
// only ever read.
class SpoiledData : public ::testing::Test {
 protected:
  SpoiledData() { test_support::register_types(); }
  // load_error points the game at the temporary copy, a setting that outlasts the world it was
  // made for. It is replaced here, in the destructor's body, which runs before the temporary
  // directory is destroyed.
  ~SpoiledData() override { game::use_asset_dir(""); }

  void fresh_copy() {
    std::error_code ec;
    // Needed before every copy: the copy below has no option to overwrite, so files left from the
    // row before would make it throw. The error code keeps the first call, with nothing to remove
    // yet, from mattering.
    fs::remove_all(assets(), ec);
    fs::copy(shipped_, assets(), fs::copy_options::recursive);
  }

  // Reads the file, changes it in memory and writes it back whole. The assertion on the object
  // leaves only this function, not the test: the caller goes on to load the unchanged file, and
  // the row fails on its message too.
  void spoil(const Spoil& s) {
    fs::path path = assets() / s.file;
    Json file = Json::parse(std::ifstream(path));
    Json* object = find_object(file, s.object);
    ASSERT_TRUE(object) << s.object << " in " << s.file;
    if (s.edit == Edit::Override) {
      (*object)["set"][s.field] = s.value;
    } else {
      // Every component of the type is edited or removed, not just the first, so a scene said to
      // have no camera has none left on that object.
      Json& components = (*object)["components"];
      for (auto it = components.begin(); it != components.end();) {
        bool ours = (*it)["type"] == s.component;
        if (ours && s.edit == Edit::Remove) {
          // erase returns the iterator to the next component, so the step at the end of the loop
          // must be skipped; taking it as well would jump over one.
          it = components.erase(it);
          continue;
        }
        if (ours) (*it)[s.field] = s.value;
        ++it;
      }
    }
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before load_error reads it.
    std::ofstream(path) << file.dump();
  }

  // The loading error of the scene, or "" when it loads.
  std::string load_error(int scene) {
    // Must come before the boot, which would otherwise load the assets set before. It is set on
    // every call, and each call builds a new world.
    game::use_asset_dir(assets().string());
    engine::World world(1);
    try {
      // Only a DataError is turned into a message. Any other exception passes through and fails
      // the test, so a crash of another kind cannot pass for a well-named loading error.
      game::boot(world, scene);
    } catch (const engine::DataError& e) {
      return e.what();
    }
    return "";
  }

  fs::path assets() const { return dir_ / "assets"; }

  // Read when the fixture is built, before load_error redirects the game; asked for later, the
  // folder could be the copy itself.
  const fs::path shipped_ = game::asset_dir();
  test_support::TempDir dir_;
  engine::ScopedPreferenceStore prefs;
};

// The control for the table below: an untouched copy of all three scenes must load without an
// error, so whatever a spoiled row reports comes from its spoil.
TEST_F(SpoiledData, TheShippedScenesLoad) {
  fresh_copy();
  for (int scene : {game::kMenuScene, game::kBattleScene, game::kTimedMatchScene}) {
    SCOPED_TRACE(scene);
    EXPECT_EQ(load_error(scene), "");
  }
}

TEST_F(SpoiledData, EachSpoiledValueIsALoadingErrorNamingItsFileObjectFieldAndRange) {
  constexpr int kBattle = game::kBattleScene;
  constexpr int kMenu = game::kMenuScene;
  constexpr int kMatch = game::kTimedMatchScene;
  // Some messages quote values from the shipped files, so changing those assets means changing the
  // rows: the five waves defined in level03.json, the other prices around the spoiled -8, the
  // fewest foods of 1 and the partner's fastest pace of 3.95. Entries are counted from 0, so the
  // second price is \"entry 1\".
  const Spoil cases[] = {
      // Waves: counts, waits, and no more waves than are defined.
      {"a negative enemy count", kBattle, "templates/level03.json", "WaveGen", "wavegen", "wave2num", -4,
       "templates/level03.json: /Level3/WaveGen #wavegen.wave2num: must be from 0 to 1000, got -4"},
      {"an absurd enemy count", kBattle, "templates/level03.json", "WaveGen", "wavegen", "wave2num", 2000000000,
       "templates/level03.json: /Level3/WaveGen #wavegen.wave2num: must be from 0 to 1000, got 2000000000"},
      {"a negative delay", kBattle, "templates/level03.json", "WaveGen", "wavegen", "wave3delay", -1.5,
       "templates/level03.json: /Level3/WaveGen #wavegen.wave3delay: must be from 0 to 60, got -1.5"},
      {"an absurd delay", kBattle, "templates/level03.json", "WaveGen", "wavegen", "wave3delay", 1e9,
       "templates/level03.json: /Level3/WaveGen #wavegen.wave3delay: must be from 0 to 60, got 1000000000"},
      {"more waves than defined", kBattle, "templates/level03.json", "WaveGen", "wavegen", "totalwaves", 7,
       "templates/level03.json: /Level3/WaveGen #wavegen.totalwaves: must be from 1 to 5, the waves defined, got 7"},
      {"no waves", kBattle, "templates/level03.json", "WaveGen", "wavegen", "totalwaves", 0,
       "templates/level03.json: /Level3/WaveGen #wavegen.totalwaves: a battle has 1 to 10 waves, not 0"},
      {"health falling with the waves", kBattle, "templates/level03.json", "WaveGen", "wavegen", "percent", -0.5,
       "templates/level03.json: /Level3/WaveGen #wavegen.percent: health gained a wave must be at least 0, got -0.5"},
      {"a negative variant", kBattle, "templates/level03.json", "WaveGen", "wavegen", "itemavail", Json{-1, 2},
       "templates/level03.json: /Level3/WaveGen #wavegen.itemavail: variant -1 is below 0"},
      // Pieces and the board.
      {"a negative price", kBattle, "templates/piece.json", "Piece", "itemui", "itemsprice", Json{6, -8, 9, 9, 11, 13},
       "templates/piece.json: /Piece #itemui.itemsprice: entry 1 must be at least 0, got [6,-8,9,9,11,13]"},
      {"a core piece that is no piece", kBattle, "scenes/battle.json", "Battle", "starter", "propels",
       Json{"@/Hex/Propel0", "@/Hex", "@/Hex/Propel2"},
       "scenes/battle.json: /Battle #starter.propels: entry 1 /Hex is not a board piece (no itemui)"},
      // Enemies, their variants and their shots.
      {"an enemy born dead", kBattle, "templates/enemy_base.json", "Enemy", "enemy", "hp", 0,
       "templates/enemy_base.json: /Enemy #enemy.hp: must be above 0, got 0"},
      {"a variant born below 0", kBattle, "templates/enemy_brute.json", "Brute", "", "#enemy.hp", -20,
       "templates/enemy_brute.json: /Brute #enemy.hp: must be above 0, got -20", Edit::Override},
      {"an enemy walking backwards", kBattle, "templates/enemy_base.json", "Enemy", "enemy", "speed", -3,
       "templates/enemy_base.json: /Enemy #enemy.speed: must not be negative, got -3"},
      {"an enemy shot that stands still", kBattle, "templates/enemy_shot.json", "EnemyShot", "bulletenemy", "speed", 0,
       "templates/enemy_shot.json: /EnemyShot #bulletenemy.speed: must be above 0, got 0"},
      // Weapons and projectiles.
      {"a shot that stands still", kBattle, "templates/projectile_blaster.json", "BlasterShot", "bullet", "speed", 0,
       "templates/projectile_blaster.json: /BlasterShot #bullet.speed: must be above 0, got 0"},
      {"a shot flying backwards", kBattle, "templates/projectile_lancer.json", "LancerShot", "bullet", "speed", -22,
       "templates/projectile_lancer.json: /LancerShot #bullet.speed: must be above 0, got -22"},
      {"negative damage", kBattle, "templates/projectile_mortar.json", "MortarShot", "bullet", "damage", -5,
       "templates/projectile_mortar.json: /MortarShot #bullet.damage: must not be negative, got -5"},
      {"a weapon that never charges", kBattle, "templates/weapon_arc.json", "Arc", "shootitem", "imagespeed", 0,
       "templates/weapon_arc.json: /Arc #shootitem.imagespeed: must be above 0, got 0"},
      // The engine's own components, in templates and scenes.
      {"a negative particle count", kBattle, "templates/piece.json", "Placed", "ParticleEffect", "burst", -10,
       "templates/piece.json: /Piece/Placed #ParticleEffect.burst: must be from 0 to 10000, got -10"},
      {"a negative particle cap", kMatch, "scenes/match.json", "Cheer", "ParticleEffect", "max_particles", -1,
       "scenes/match.json: /Ours/Cheer #ParticleEffect.max_particles: must be from 0 to 10000, got -1"},
      {"a negative shape radius", kBattle, "templates/cell.json", "Cell", "Shape", "radius", -0.75,
       "templates/cell.json: /Cell #Shape.radius: must not be negative, got -0.75"},
      {"a battle without a camera", kBattle, "scenes/battle.json", "Main Camera", "Camera", "", nullptr,
       "scenes/battle.json: /Battle #starter: the scene has no camera", Edit::Remove},
      {"a match without a camera", kMatch, "scenes/match.json", "Main Camera", "Camera", "", nullptr,
       "scenes/match.json: /Match #CountdownTimer: the scene has no camera", Edit::Remove},
      // The menu's lists.
      {"an empty deck", kMenu, "scenes/menu.json", "Deck", "deck", "decks", Json::array(),
       "scenes/menu.json: /Deck #deck.decks: must not be empty"},
      {"no profile pictures", kMenu, "scenes/menu.json", "Menu", "menu", "profs", Json::array(),
       "scenes/menu.json: /Menu #menu.profs: must not be empty"},
      {"no partner pictures", kMenu, "scenes/menu.json", "Search", "multicoop", "othersprite", Json::array(),
       "scenes/menu.json: /Search #multicoop.othersprite: must not be empty"},
      // The match: pictures, foods and the partner's pace.
      {"no match pictures", kMatch, "scenes/match.json", "Match", "CountdownTimer", "profs", Json::array(),
       "scenes/match.json: /Match #CountdownTimer.profs: must not be empty"},
      {"no foods", kMatch, "scenes/match.json", "/Ours", "ServingCounter", "foodnames", Json::array(),
       "scenes/match.json: /Ours #ServingCounter.foodnames: must not be empty"},
      {"an empty order", kMatch, "scenes/match.json", "/Ours", "ServingCounter", "fewestfoods", 0,
       "scenes/match.json: /Ours #ServingCounter.fewestfoods: must be at least 1, got 0"},
      {"orders of fewer foods than the fewest", kMatch, "scenes/match.json", "/Ours", "ServingCounter", "mostfoods", 0,
       "scenes/match.json: /Ours #ServingCounter.mostfoods: must be at least fewestfoods (1), got 0"},
      {"customers that never arrive", kMatch, "scenes/match.json", "/Ours", "ServingCounter", "walkspeed", 0,
       "scenes/match.json: /Ours #ServingCounter.walkspeed: must be above 0, got 0"},
      {"a partner faster than time", kMatch, "scenes/match.json", "Partner", "PartnerServing", "fastest", -2,
       "scenes/match.json: /Partner #PartnerServing.fastest: must not be negative, got -2"},
      {"a partner's pace inverted", kMatch, "scenes/match.json", "Partner", "PartnerServing", "slowest", 3,
       "scenes/match.json: /Partner #PartnerServing.slowest: must be at least fastest (3.95), got 3"},
      {"a partner tapping back in time", kMatch, "scenes/match.json", "Partner", "PartnerServing", "tapgap", -0.4,
       "scenes/match.json: /Partner #PartnerServing.tapgap: must not be negative, got -0.4"},
  };
  for (const Spoil& s : cases) {
    SCOPED_TRACE(s.name);
    // Copied anew for every row: a spoil left over from the one before could be reported first and
    // hide the one under test.
    fresh_copy();
    spoil(s);
    std::string message = load_error(s.scene);
    // The expected text may stand anywhere in the error. A scene that loads gives an empty
    // message, which contains none of them, so a spoil that goes unnoticed fails here.
    EXPECT_NE(message.find(s.message), std::string::npos) << message;
  }
}

}  // namespace
