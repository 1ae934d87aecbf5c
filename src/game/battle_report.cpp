/*
 * Answers questions about a running battle by reading its starter and its ingame component. Both
 * are found once, at construction, and kept as references to the base component type; each reader
 * casts back and looks at the current values. A reference that yields null gives 0 or false
 * instead of an error.
 */
#include "game/battle_report.h"

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/wavegen.h"
#include "engine/core/data_error.h"
#include "engine/core/world.h"

namespace game {

namespace {

using battle::ingame;
using battle::starter;
using battle::wavegen;

template <class T>
const T* first_of(engine::World& world, const char* what) {
  std::vector<T*> found = world.all_of_type<T>();
  if (found.empty()) throw engine::DataError(std::string("the battle scene has no ") + what);
  return found.front();
}

// The static casts hold because the constructor fills battle_ only with a starter and hud_ only
// with an ingame; keep the pairing if either changes.
const starter* battle_of(const engine::Ref<engine::Component>& ref) { return static_cast<const starter*>(ref.get()); }
const ingame* hud_of(const engine::Ref<engine::Component>& ref) { return static_cast<const ingame*>(ref.get()); }

}  // namespace

int easing_defeats() { return wavegen::kEasingDefeats; }

BattleReport::BattleReport(engine::World& world)
    : battle_(first_of<starter>(world, "starter")), hud_(first_of<ingame>(world, "ingame")) {}

int BattleReport::layouts() const {
  const starter* battle = battle_of(battle_);
  return battle ? static_cast<int>(battle->levels.size()) : 0;
}

int BattleReport::coins() const {
  const starter* battle = battle_of(battle_);
  const wavegen* generator = battle ? battle->wavegen.get() : nullptr;
  return generator ? generator->coinstart : 0;
}

bool BattleReport::won() const {
  const ingame* hud = hud_of(hud_);
  return hud && hud->done;
}

int BattleReport::waves_reached() const {
  const ingame* hud = hud_of(hud_);
  // Integer division drops a part wave: a count one short of 2 * kGemsPerWave gives 1.
  return hud ? hud->coincount / ingame::kGemsPerWave : 0;
}

float BattleReport::base_health() const {
  const starter* battle = battle_of(battle_);
  return battle ? battle->basehp : 0;
}

}  // namespace game
