// The fight's templates as the game copies them, and scene data the fight cannot run on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/content_checks.h"
#include "combat_world.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_effect.h"
#include "engine/anim/rig_animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/path_agent.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/component_list.h"

using combat::bullet;
using combat::enemy;
using combat::shootitem;

namespace combat_test {
namespace {

using engine::GameObject;

class ContentTest : public CombatWorld {
 protected:
  // The copy stands alone, far up the lane. The tests here step no frame after it, so they read
  // the values the template gave and not what a start or an update made of them.
  GameObject& copy(const std::string& file) {
    return *world.instantiate(loader.load_template("$templates/" + file), {0, 0, 40}, {}, nullptr);
  }
};

TEST_F(ContentTest, EveryEnemyHasWhatItsDeathAndItsHitsShow) {
  struct Case {
    const char* name;
    bool fly, fly_idle, ranged;
  };
  // Flying and having an idle flight are separate columns because the wisp flies without a
  // "FlyIdle" animation; its entry has to do with the animation it already plays.
  const Case cases[] = {
      {"grunt", false, false, false},   {"scout", false, false, false},    {"brute", false, false, false},
      {"bat", true, true, false},       {"wisp", true, false, false},      {"spitter", false, false, true},
      {"warlord", false, false, false}, {"colossus", false, false, false}, {"twins", false, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = copy(std::string("enemy_") + c.name + ".json");
    auto* unit = o.get<enemy>();
    ASSERT_NE(unit, nullptr);
    // The layer matrix works by number: an enemy on another layer would not be met by projectiles
    // as layer 8 is.
    EXPECT_EQ(o.layer, 8);
    auto* collider = o.get<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->trigger);
    EXPECT_NE(o.in_children<engine::PathAgent>(), nullptr);
    EXPECT_GT(unit->hp, 0);
    EXPECT_GT(unit->speed, 0);
    EXPECT_EQ(unit->fly, c.fly);
    EXPECT_EQ(bool(unit->projectile), c.ranged);
    // Index 0 is the living body and index 1 the one shown at death, so exactly two are expected,
    // with the second hidden until then.
    ASSERT_EQ(unit->bodies.size(), 2u);
    EXPECT_EQ(unit->bodies[0].get(), o.child(0)) << "the first child is the living body the spawn mirrors";
    EXPECT_TRUE(unit->bodies[0]->active_self());
    EXPECT_FALSE(unit->bodies[1]->active_self());
    ASSERT_TRUE(unit->hpslider);
    // The bar stays hidden until the first hit shows it.
    EXPECT_FALSE(unit->hpslider->object().active_self());
    // Hits take the labels in turn, so with two or more a number can still be read while the next
    // hit shows its own.
    ASSERT_GE(unit->dmgtxts.size(), 2u);
    for (const auto& label : unit->dmgtxts) {
      ASSERT_TRUE(label);
      auto* animator = label->object().get<engine::Animator>();
      ASSERT_NE(animator, nullptr);
      // A hit may play any one of these three states, so every label needs them all.
      for (const char* state : {"dmganim", "dmganim1", "dmganim2"})
        EXPECT_NE(animator->states.find(state), nullptr) << state;
    }
    ASSERT_TRUE(unit->crit);
    auto* marker = unit->crit->get<engine::Animator>();
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->states.find("crit"), nullptr);
    EXPECT_TRUE(unit->glow && unit->hitp);
    auto* rig = o.in_children<engine::RigAnimation>();
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE(rig->has_animation("Attack"));
    EXPECT_TRUE(rig->has_animation(c.fly ? "FlyMove" : "Walk"));
    EXPECT_EQ(rig->has_animation("FlyIdle"), c.fly_idle);
    // Walkers enter with "Jump", flyers do not; the comparison fails for a walker without it and
    // also for a flyer that has it.
    EXPECT_EQ(rig->has_animation("Jump"), !c.fly);
  }
}

TEST_F(ContentTest, EveryWeaponHasAPoolForFiveSecondsAtTwiceItsRate) {
  struct Case {
    const char* name;
    int itemnum;
    const char* kind;
  };
  const Case cases[] = {{"blaster", 0, "plain"},   {"lancer", 1, "piercing"}, {"arc", 2, "chaining"},
                        {"scatter", 3, "shotgun"}, {"mortar", 4, "bomb"},     {"dynamo", 5, "dynamite"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shootitem& gun = *copy(std::string("weapon_") + c.name + ".json").get<shootitem>();
    std::string kind = c.kind;
    EXPECT_EQ(gun.itemnum, c.itemnum);
    EXPECT_EQ(gun.itemlevel, 1);
    EXPECT_FLOAT_EQ(gun.multichance, 0.1f);
    EXPECT_FLOAT_EQ(gun.critchance, 0.1f);
    EXPECT_EQ(gun.shotgun, kind == "shotgun");
    ASSERT_TRUE(gun.shootimage);
    // A shot fired at twice the rate must find a free projectile for 5 s, the length of a flight.
    // At a rate of 1.5 that is 5 * 2 * 1.5 = 15 shots, so 15 entries, or 45 for the shotgun at
    // three a shot. The small subtraction keeps a product that rounding left just above a whole
    // number from counting as one more shot.
    int shots = int(std::ceil(5 * 2 * gun.imagespeed - 1e-6f));
    EXPECT_EQ(int(gun.bullet.size()), shots * (gun.shotgun ? 3 : 1));
    for (const auto& entry : gun.bullet) {
      ASSERT_TRUE(entry);
      // Pool entries rest inactive and are switched on at launch; one left active would fly off
      // with the weapon's arrival.
      EXPECT_FALSE(entry->active_self());
      EXPECT_EQ(entry->layer, 9);
      auto* shot = entry->get<bullet>();
      ASSERT_NE(shot, nullptr);
      // The arc, for example, has itemnum 2 and gunnum 3, and its upgrade is stored under "upg13".
      EXPECT_EQ(shot->gunnum, c.itemnum + 1) << "deck item k upgrades gunnum k + 1";
      EXPECT_GT(shot->damage, 0);
      EXPECT_GT(shot->speed, 0);
      EXPECT_EQ(shot->bomb, kind == "bomb");
      EXPECT_EQ(shot->dynamite, kind == "dynamite");
      // Comparing the two truths checks both directions: the lancer must pierce, and each other
      // kind must have a count of zero.
      EXPECT_EQ(shot->piercecount > 0, kind == "piercing");
      EXPECT_EQ(shot->lasercount > 0, kind == "chaining");
      bool explosive = shot->bomb || shot->dynamite;
      EXPECT_EQ(bool(shot->bombexpl), explosive);
      if (explosive) {
        EXPECT_NE(entry->get<engine::Animator>()->states.find("bombanim"), nullptr);
        EXPECT_EQ(entry->child(0)->name, "Body") << "the body the dynamite hides is the first child";
      }
      EXPECT_TRUE(entry->get<engine::Collider>()->trigger);
    }
  }
}

TEST_F(ContentTest, AnEmptyPoolOrAnOfferForLessThanOneKillIsALoadingError) {
  struct Case {
    const char* objects;
    const char* message;
  };
  const Case cases[] = {
      {R"({"name": "Gun", "components": [{"type": "shootitem", "bullet": []}]})",
       "weapon /Gun: its projectile pool \"bullet\" is empty"},
      {R"({"name": "Gun", "components": [{"type": "shootitem", "bullet": ["@/Gun/Rock"]}],
           "children": [{"name": "Rock"}]})",
       "\"bullet\"[0] is not a projectile"},
      {R"({"name": "Battle", "components": [{"type": "upgradecards", "deathreq": 0}]})",
       "upgrade cards /Battle: \"deathreq\" is 0"},
  };
  for (const Case& c : cases) {
    // Each case gets its own world, so the object count at the end speaks for this load alone. The
    // checks are installed before the load because they judge the scene as it is loaded.
    engine::World fresh;
    game::install_scene_checks(fresh);
    engine::SceneLoader scene(fresh, engine::AssetReader(HB_ASSET_DIR));
    try {
      scene.load_scene_text(std::string(R"({"objects": [)") + c.objects + "]}", "bad.json");
      // Reached only when the load did not throw.
      ADD_FAILURE() << "loaded: " << c.objects;
    } catch (const engine::DataError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      // The message must name the source as well as the fault, so that a broken scene can be found
      // from the error alone.
      EXPECT_NE(std::string(e.what()).find("bad.json"), std::string::npos) << e.what();
    }
    // A refused scene leaves nothing behind, not even the objects that were well formed.
    EXPECT_EQ(fresh.object_count(), 0u);
  }
}

}  // namespace
}  // namespace combat_test
