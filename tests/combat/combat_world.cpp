/*
 * Builds the lane that the combat tests fight in and puts copies of the game's templates into it.
 * The constructor registers the component types before it creates any object, then wires camera,
 * battle, wave parent, base and board together and runs one frame. Enemies hang under the wave
 * parent, weapons under the board, and projectiles under nothing. Tests then call the spawning
 * helpers and step the world themselves.
 */
#include "combat_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/path_agent.h"
#include "engine/physics/physics.h"
#include "engine/store/preference_store.h"
#include "engine/view/camera.h"
#include "support/types.h"

using combat::bullet;
using combat::enemy;
using combat::shootitem;
using combat::upgradecards;

namespace combat_test {

using engine::GameObject;

CombatWorld::CombatWorld() {
  test_support::register_types();

  GameObject& eye = world.create("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().set_local_position({0, 20, 0.5f});
  eye.add_component<engine::Camera>().view_width = 12;

  GameObject& battle = world.create("Battle");
  host = &battle.add_component<test_support::SpyCombatHost>();
  cards = &battle.add_component<upgradecards>();
  wave = &world.create("WavePos");
  wave->transform().set_local_position({0, 0, kLaneTop});
  base = &world.create("Base");
  base->tag = "base";
  base->transform().set_local_position({0, 0, 1});
  base->add_component<engine::BoxCollider>().size = {12, 1, 1};
  board = &world.create("Hex");
  host->wave = wave;
  host->board = board;

  // As the battle scene has it: player projectiles (9) meet enemies (8) only, enemy projectiles (10)
  // the base (0) only, and enemies meet neither each other nor those of their own side.
  auto& physics = world.service<engine::Physics>();
  // Pairs not listed keep meeting, among them enemies with the base (8 and 0), which is the
  // contact that starts an attack.
  for (auto [a, b] : {std::pair{9, 9}, {9, 0}, {9, 10}, {8, 8}, {8, 10}, {10, 10}})
    physics.set_layers_meet(a, b, false);
  world.step();
}

void CombatWorld::store(const std::string& key, int value) { engine::prefs().set_int(key, value); }

enemy& CombatWorld::spawn(const std::string& name, engine::Vec3 at, float hp) {
  engine::Template t = loader.load_template("$templates/enemy_" + name + ".json");
  GameObject* made = world.instantiate(t, at, {}, wave);
  auto* unit = made->get<enemy>();
  unit->starter = host;
  // Zero is a real value here; a negative one keeps the template's health. It is set before the
  // enemy's first frame, so its start already sees it.
  if (hp >= 0) unit->hp = hp;
  return *unit;
}

enemy& CombatWorld::standing(const std::string& name, engine::Vec3 at, float hp) {
  enemy& unit = spawn(name, at, hp);
  // The start sets the agent walking, so the agent can be held only after this frame. That frame
  // moves the enemy about 8/60 of a unit, which is why its position is set again below.
  frame();
  unit.agent->stopped = true;
  unit.transform().set_position(at);
  return unit;
}

shootitem& CombatWorld::weapon(const std::string& name, engine::Vec3 at) {
  engine::Template t = loader.load_template("$templates/weapon_" + name + ".json");
  GameObject* made = world.instantiate(t, at, {}, board);
  return *made->get<shootitem>();
}

bullet& CombatWorld::fire(const std::string& name, engine::Vec3 from, engine::Vec3 toward) {
  engine::Template t = loader.load_template("$templates/projectile_" + name + ".json");
  GameObject* made = world.instantiate(t, from, {}, nullptr);
  // Turned before its first frame, because a projectile flies the way it faces.
  made->transform().look_at(toward);
  return *made->get<bullet>();
}

}  // namespace combat_test
