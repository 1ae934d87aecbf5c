// The battle scene's collision layers: player projectiles meet the enemies and the base, enemies the
// base, enemy projectiles the base, and nothing else. Two objects of the scene's own templates are put
// on one spot and the first one's contacts counted.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/store/preference_store.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"
#include "support/types.h"

namespace {

// Counts into the test's own number: the object it rides on may be gone once it has met something (a
// shot that strikes the base ends).
class ContactCount : public engine::Component {
 public:
  int* entered = nullptr;
  void on_trigger_enter(engine::Collider&) override { ++*entered; }
};

struct Meeting {
  const char* first;
  const char* second;  // empty: the first alone, on the spot
  engine::Vec3 at;
  int contacts;
};

constexpr engine::Vec3 kLane{0, 0, 6};
constexpr engine::Vec3 kOnTheBase{0, 0, 1};
constexpr engine::Vec3 kOnTheBoard{0, 0, -4};

const Meeting kMeetings[] = {
    {"enemy_grunt", "enemy_grunt", kLane, 0},
    {"enemy_brute", "enemy_bat", kLane, 0},
    {"projectile_blaster", "projectile_lancer", kLane, 0},
    {"enemy_shot", "enemy_shot", kLane, 0},
    {"enemy_shot", "enemy_grunt", kLane, 0},
    {"enemy_shot", "projectile_blaster", kLane, 0},
    {"projectile_blaster", "enemy_grunt", kLane, 1},
    {"enemy_grunt", "", kOnTheBase, 1},
    {"enemy_shot", "", kOnTheBase, 1},
    {"projectile_blaster", "", kOnTheBase, 1},
    {"projectile_blaster", "", kOnTheBoard, 0},  // among the cells and pieces it is fired from
    {"enemy_grunt", "", kOnTheBoard, 0},
};

TEST(BattleCollisionLayers, OnlyProjectilesEnemiesAndTheBaseMeet) {
  test_support::register_types();
  for (const Meeting& m : kMeetings) {
    SCOPED_TRACE(std::string(m.first) + " with " + (*m.second ? m.second : "the scene"));
    engine::ScopedPreferenceStore prefs;
    engine::prefs().set_int("level", 1);
    engine::prefs().set_int("tut", 50);
    engine::World world(3);
    game::boot(world, game::kBattleScene);
    world.advance(0.3f);
    engine::SceneLoader loader(world, engine::AssetReader(game::asset_dir()));
    auto place = [&](const char* name) {
      return world.instantiate(loader.load_template(std::string("$templates/") + name + ".json"), m.at, {}, nullptr);
    };
    int entered = 0;
    place(m.first)->add_component<ContactCount>().entered = &entered;
    if (*m.second) place(m.second);
    world.advance(0.1f);
    EXPECT_EQ(entered, m.contacts);
  }
}

}  // namespace
