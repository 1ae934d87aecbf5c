// Enemies look like creatures: a body with feet for walkers, a crown for bosses, and a flinch when a hit
// takes health.
#include <gtest/gtest.h>

#include <string>

#include "combat_world.h"
#include "engine/anim/animator.h"
#include "engine/draw/shape.h"

using combat::enemy;

namespace combat_test {
namespace {

using engine::GameObject;

// Looks at direct children only and returns the first match in child order, or null when there is
// none. A part deeper down has to be reached one level at a time, as with "Body" and then
// "Sprite".
GameObject* named_child(const GameObject& parent, const std::string& name) {
  for (int i = 0; i < parent.child_count(); ++i) {
    if (GameObject* c = parent.child(i); c && c->name == name) return c;
  }
  return nullptr;
}

class CreatureTest : public CombatWorld {
 protected:
  static GameObject& body(enemy& unit) { return *named_child(unit.object(), "Body"); }
  // A missing part counts as not shown, and so does one whose parent is hidden, since the whole
  // hierarchy above it must be active.
  static bool shown(GameObject& sprite, const char* part) {
    GameObject* found = named_child(sprite, part);
    return found && found->active_in_hierarchy();
  }
};

TEST_F(CreatureTest, WalkersStandOnFeetFlyersDoNotAndBossesWearACrown) {
  struct Case {
    const char* name;
    bool feet, crown;
  } cases[] = {{"grunt", true, false},   {"scout", true, false},   {"brute", true, false},
               {"spitter", true, false}, {"bat", false, false},    {"wisp", false, false},
               {"warlord", true, true},  {"colossus", true, true}, {"twins", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy& unit = spawn(c.name, {0, 0, kLaneTop});
    frame();
    GameObject& sprite = *named_child(body(unit), "Sprite");
    EXPECT_EQ(sprite.get<engine::Shape>()->kind, engine::Shape::Kind::Polygon) << "a body, not a disc";
    EXPECT_EQ(shown(sprite, "FootL") && shown(sprite, "FootR"), c.feet);
    EXPECT_EQ(shown(sprite, "Crown"), c.crown);
    // Each creature is gone before the next arrives at the same spot, so no two share the lane.
    world.destroy(unit.object());
    frame();
  }
}

TEST_F(CreatureTest, AHitThatTakesHealthMakesTheBodyFlinch) {
  enemy& hit = spawn("grunt", {-1, 0, kLaneTop}, 6);
  // The unhurt twin shows that the flinch belongs to the enemy that was hit and not to every body.
  enemy& spared = spawn("grunt", {1, 0, kLaneTop}, 6);
  run(1);
  hit.adddamage(2);
  frame();
  // Far enough into the recoil for the squash to be measurable: wider than 1.05 along x and
  // flatter than 0.95 along z. By 0.3 s later it has ended at exactly full scale.
  run(0.04f);
  engine::Animator& flinch = *body(hit).get<engine::Animator>();
  EXPECT_EQ(flinch.current_state(), "recoil");
  const engine::Vec3 squashed = body(hit).transform().local_scale();
  EXPECT_GT(squashed.x, 1.05f);
  EXPECT_LT(squashed.z, 0.95f);
  // An empty state name means that the animator has played nothing yet.
  EXPECT_EQ(body(spared).get<engine::Animator>()->current_state(), "");
  run(0.3f);
  EXPECT_EQ(body(hit).transform().local_scale(), (engine::Vec3{1, 1, 1})) << "and springs back";
}

// The flinch follows the health of the enemy the body stands under now, not the one it was made with.
TEST_F(CreatureTest, ABodyMovedToAnotherEnemyFlinchesAtThatEnemysHits) {
  enemy& first = spawn("grunt", {-1, 0, kLaneTop}, 6);
  enemy& second = spawn("grunt", {1, 0, kLaneTop}, 6);
  run(1);
  GameObject& moved = body(first);
  moved.set_parent(&second.object());
  // The body gets a frame under its new parent before anyone is hit. Both enemies have 6 health,
  // so the move itself looks like no loss.
  frame();
  first.adddamage(2);
  frame();
  run(0.04f);
  // The first enemy did lose health here, so a body still tied to it would be in "recoil".
  EXPECT_EQ(moved.get<engine::Animator>()->current_state(), "") << "its old enemy's hit";
  second.adddamage(2);
  frame();
  run(0.04f);
  EXPECT_EQ(moved.get<engine::Animator>()->current_state(), "recoil") << "its new enemy's hit";
}

}  // namespace
}  // namespace combat_test
