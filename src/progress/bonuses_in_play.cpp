/*
 * Keeps a copy of the battle's bonuses in a service of the world, replaced at each hold.
 */
#include "progress/bonuses_in_play.h"

#include "engine/core/world.h"

namespace progress {

namespace {

class BonusesInPlay final : public engine::Service {
 public:
  explicit BonusesInPlay(engine::World&) {}
  BattleBonuses bonuses;
};

const BattleBonuses kNone;

}  // namespace

void hold_battle_bonuses(engine::World& world, const BattleBonuses& bonuses) {
  world.service<BonusesInPlay>().bonuses = bonuses;
}

const BattleBonuses& battle_bonuses(const engine::World& world) {
  const BonusesInPlay* held = world.find_service<BonusesInPlay>();
  // kNone has static lifetime, so the returned reference stays valid without a service.
  return held ? held->bonuses : kNone;
}

}  // namespace progress
