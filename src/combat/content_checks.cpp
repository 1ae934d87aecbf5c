/*
 * Walks the object trees below the given roots and throws a DataError at the first weapon or card
 * set that breaks a rule. For each root the weapons are checked before the cards, and the message
 * carries the object's path so the data can be found.
 */
#include "combat/content_checks.h"

#include <string>

#include "combat/bullet.h"
#include "combat/shootitem.h"
#include "combat/upgradecards.h"
#include "engine/core/world.h"

namespace combat {

namespace {

void check_pool(const shootitem& weapon) {
  std::string where = "weapon " + weapon.object().path() + ": ";
  if (weapon.bullet.empty())
    throw engine::DataError(where + "its projectile pool \"bullet\" is empty; a weapon needs at least one projectile");
  // One bad entry fails the whole pool: launch would return null for a missing one, and that shot
  // would be lost without a sign. The index in the message counts from 0.
  for (size_t i = 0; i < weapon.bullet.size(); ++i) {
    const engine::GameObject* entry = weapon.bullet[i].get();
    if (!entry || !entry->get<combat::bullet>())
      throw engine::DataError(where + "\"bullet\"[" + std::to_string(i) +
                              "] is not a projectile (no bullet component)");
  }
}

void check_cards(const upgradecards& cards) {
  if (cards.deathreq >= 1) return;
  throw engine::DataError("upgrade cards " + cards.object().path() + ": \"deathreq\" is " +
                          std::to_string(cards.deathreq) + "; an offer needs at least 1 kill");
}

}  // namespace

void check_weapon_pools(const engine::GameObject& root) {
  for (const shootitem* weapon : root.all_in_children<shootitem>(true)) check_pool(*weapon);
}

void check_combat_content(engine::World&, const std::vector<engine::GameObject*>& roots) {
  for (const engine::GameObject* root : roots) {
    // Null roots are passed over, not reported.
    if (!root) continue;
    check_weapon_pools(*root);
    for (const upgradecards* cards : root->all_in_children<upgradecards>(true)) check_cards(*cards);
  }
}

}  // namespace combat
