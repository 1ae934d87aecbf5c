#include "meta/deckupg.h"

#include <climits>
#include <cmath>

#include "engine/core/reflection.h"
#include "engine/core/show.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"
#include "engine/ui/text.h"
#include "meta/menu.h"
#include "meta/scene_parts.h"
#include "meta/stored_ints.h"
#include "progress/direct_keys.h"

namespace meta {

namespace {

constexpr int kPercentPerLevel = 10;

std::string level_text(int level) { return "LEVEL " + std::to_string(level); }

std::string percent_text(int level) {
  return "+" + std::to_string(static_cast<long long>(level) * kPercentPerLevel) + "%";
}

}  // namespace

void deckupg::describe(engine::Describe<deckupg>& d) {
  d.field("money", &deckupg::money)
      .field("level", &deckupg::level)
      .field("dmgpercent", &deckupg::dmgpercent)
      .field("uparrow", &deckupg::uparrow)
      .op("checkmoney", &deckupg::checkmoney)
      .op("upgrade1", &deckupg::upgrade1);
}

void deckupg::start() { checkmoney(); }

int deckupg::next_price(int price) {
  const float raised = static_cast<float>(price) * 0.2f + static_cast<float>(price);
  if (!(raised < static_cast<float>(INT_MAX))) return INT_MAX;
  return static_cast<int>(raised);
}

// The one marker ends up telling whether the last item's upgrade is affordable.
void deckupg::checkmoney() {
  for (size_t k = 0; k < money.size(); ++k) {
    const int item = static_cast<int>(k) + 1;
    meta::seed_int(progress::upgrade_price_key(item), progress::upgrade_price_seed);
    meta::seed_int(progress::upgrade_level_key(item), progress::upgrade_level_seed);
    const int price = meta::stored_int(progress::upgrade_price_key(item), progress::upgrade_price_seed);
    const int upgrades = meta::stored_int(progress::upgrade_level_key(item), progress::upgrade_level_seed);
    meta::write(money[k], std::to_string(price));
    if (k < level.size()) meta::write(level[k], level_text(upgrades));
    if (k < dmgpercent.size()) meta::write(dmgpercent[k], percent_text(upgrades));
    levelLoader.Loadgem();
    engine::show(uparrow, levelLoader.gem >= price);
  }
}

// An item number with no labels on this screen buys nothing. The gems, the price and the level change
// together: a crash in between cannot take the gems without the upgrade. Absent keys are seeded first,
// as the screen's set-up does.
void deckupg::upgrade1(int num) {
  if (num < 1 || num > static_cast<int>(money.size())) return;
  const size_t k = static_cast<size_t>(num) - 1;
  const std::string price_key = progress::upgrade_price_key(num);
  const std::string level_key = progress::upgrade_level_key(num);
  meta::seed_int(price_key, progress::upgrade_price_seed);
  meta::seed_int(level_key, progress::upgrade_level_seed);
  {
    engine::PrefsTransaction purchase(engine::prefs());
    levelLoader.Loadgem();
    const int price = meta::stored_int(price_key, progress::upgrade_price_seed);
    // A price at or below 0 comes only from a damaged store, and would pay gems out.
    if (price <= 0 || levelLoader.gem < price) return;
    levelLoader.gem -= price;
    levelLoader.Savegem();
    meta::store_int(price_key, next_price(price));
    const int upgrades = meta::stored_int(level_key, 0);
    meta::store_int(level_key, upgrades == INT_MAX ? upgrades : upgrades + 1);
  }
  meta::write(money[k], std::to_string(meta::stored_int(price_key, 0)));
  if (k < level.size()) meta::write(level[k], level_text(meta::stored_int(level_key, 0)));
  checkmoney();
  if (auto* main = get<menu>()) main->updgem();
}

}  // namespace meta
