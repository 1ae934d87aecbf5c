/*
 * Builds the tree of objects a battle test needs and answers two questions about such objects from
 * the state of their components. The camera comes first because the HUD hangs from it, and the
 * warnings in turn hang from the HUD. The result holds plain pointers into the world, so it must
 * not be used after the world is gone.
 */
#include "support/battle_objects.h"

#include <nlohmann/json.hpp>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "battle/wavegen.h"
#include "board/mover.h"
#include "board/tile.h"
#include "combat/upgradecards.h"
#include "engine/anim/animator.h"
#include "engine/anim/camera_shake.h"
#include "engine/anim/clip_json.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/view/camera.h"

using battle::ingame;
using battle::starter;
using battle::tutactivate;
using battle::wavegen;
using board::mover;
using board::tile;
using combat::upgradecards;

namespace test_support {

BattleObjects build_battle_objects(engine::World& world) {
  BattleObjects made;
  engine::GameObject& eye = world.create("Main Camera");
  eye.tag = "MainCamera";
  eye.transform().set_local_position({0, 20, 0.5f});
  made.camera = &eye.add_component<engine::Camera>();
  made.camera->view_width = 12;
  made.shake = &eye.add_component<engine::CameraShake>();
  made.hud = &world.create("Hud", &eye).add_component<ingame>();
  // This order sets the index in both `warn` and `warnings`, so the names cannot be rearranged
  // freely.
  for (const char* name : {"WaveWarning", "BossWarning", "CoinWarning"}) {
    engine::GameObject& sign = world.create(name, &made.hud->object());
    sign.set_active(false);
    sign.add_component<engine::Animator>().states =
        engine::read_animator_states(engine::Json::parse(R"([{"name": "waveanim", "length": 1.8}])"));
    made.hud->warn.emplace_back(&sign);
    made.warnings.push_back(&sign);
  }

  engine::GameObject& o = world.create("Battle");
  made.battle_object = &o;
  made.battle = &o.add_component<starter>();
  made.drag = &o.add_component<mover>();
  made.tutorial = &o.add_component<tutactivate>();
  // The cards sit on the same object as the starter, which is where BattlePlayer looks for them.
  made.cards = &o.add_component<upgradecards>();
  made.waves = &world.create("WaveGen", &o).add_component<wavegen>();
  return made;
}

bool warning_shown(const engine::GameObject& sign) {
  const auto* animator = sign.get<engine::Animator>();
  // active_self() asks for the sign's own switch and not its parents'. A sign with no animator
  // does not count as shown.
  return sign.active_self() && animator && animator->current_state() == "waveanim";
}

bool accepts_drops(const tile& cell) {
  // A cell without a collider takes no drops either.
  const auto* collider = cell.get<engine::Collider>();
  return collider && collider->enabled;
}

}  // namespace test_support
