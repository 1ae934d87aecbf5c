#include "game/menu_spending.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

// Damage a second a coin, as the auto-player reckons it from playing: a Lancer's pierce and an Arc's
// chain hit two enemies in a line, the Scatter's pellets spread wide of the lane, and the Mortar's and
// the Dynamo's slow shots often land where the enemies were.
constexpr std::array<float, kMenuItems> kWorthPerCoin = {0.50f, 0.60f, 0.44f, 0.35f, 0.30f, 0.25f};
constexpr float kWorthPerUpgrade = 0.1f;  // each upgrade adds a tenth of the damage

bool in_deck(const MenuShown& shown, int item) {
  return std::find(shown.deck.begin(), shown.deck.end(), item) != shown.deck.end();
}

float worth_in(const MenuShown& shown, int item) {
  return item_worth(item, shown.upgrade_levels[static_cast<size_t>(item)]);
}

// The unlocked items worth the most, best first, as many as the deck has slots.
std::vector<int> best_items(const MenuShown& shown) {
  std::vector<int> items;
  for (int item = 0; item < kMenuItems; ++item) {
    if (shown.unlocked[static_cast<size_t>(item)]) items.push_back(item);
  }
  std::stable_sort(items.begin(), items.end(),
                   [&shown](int a, int b) { return worth_in(shown, a) > worth_in(shown, b); });
  if (items.size() > kMenuSlots) items.resize(kMenuSlots);
  return items;
}

// A slot to give up for a better item: an empty one first, then a second copy, then the least worth.
std::optional<int> slot_to_give_up(const MenuShown& shown, const std::vector<int>& best) {
  std::optional<int> worst;
  for (int slot = 0; slot < kMenuSlots; ++slot) {
    const int item = shown.deck[static_cast<size_t>(slot)];
    if (item == kNoItem) return slot;
    const bool copy = std::find(shown.deck.begin(), shown.deck.begin() + slot, item) != shown.deck.begin() + slot;
    if (copy) return slot;
    const bool kept = std::find(best.begin(), best.end(), item) != best.end();
    if (!kept && (!worst || worth_in(shown, item) < worth_in(shown, shown.deck[static_cast<size_t>(*worst)]))) {
      worst = slot;
    }
  }
  return worst;
}

std::optional<MenuChoice> deck_choice(const MenuShown& shown) {
  const std::vector<int> best = best_items(shown);
  for (int item : best) {
    if (in_deck(shown, item)) continue;
    const std::optional<int> slot = slot_to_give_up(shown, best);
    if (!slot) return std::nullopt;
    // A pick lands in an empty slot; a slot still holding an item is emptied first.
    if (shown.deck[static_cast<size_t>(*slot)] != kNoItem) return MenuChoice{MenuChoice::Kind::EmptySlot, *slot};
    return MenuChoice{MenuChoice::Kind::PickItem, item};
  }
  return std::nullopt;
}

std::optional<MenuChoice> key_choice(const MenuShown& shown) {
  if (shown.node_price && *shown.node_price <= shown.keys) return MenuChoice{MenuChoice::Kind::TreeNode};
  std::optional<int> cheapest;
  for (int skill = 0; skill < kMenuSkills; ++skill) {
    const std::optional<int> price = shown.skill_prices[static_cast<size_t>(skill)];
    if (price && *price <= shown.keys && (!cheapest || *price < *shown.skill_prices[static_cast<size_t>(*cheapest)])) {
      cheapest = skill;
    }
  }
  if (cheapest) return MenuChoice{MenuChoice::Kind::Skill, *cheapest};
  return std::nullopt;
}

// The price as the player weighs it: as dear as it is on a fresh base, dearer in step with the health.
double weighed_health_price(const MenuShown& shown) {
  const double share = std::max(shown.base_health, kFreshBaseHealth) / static_cast<double>(kFreshBaseHealth);
  return *shown.health_price * share;
}

std::optional<MenuChoice> gem_choice(const MenuShown& shown) {
  std::optional<MenuChoice> choice;
  std::optional<int> lowest;
  for (int item : shown.deck) {
    if (item == kNoItem) continue;
    const std::optional<int> price = shown.upgrade_prices[static_cast<size_t>(item)];
    if (price && *price <= shown.gems && (!lowest || *price < *lowest)) {
      lowest = price;
      choice = MenuChoice{MenuChoice::Kind::ItemUpgrade, item};
    }
  }
  if (shown.health_price && *shown.health_price <= shown.gems && (!lowest || weighed_health_price(shown) < *lowest)) {
    choice = MenuChoice{MenuChoice::Kind::BaseHealth};
  }
  return choice;
}

}  // namespace

float item_worth(int item, int upgrade_level) {
  if (item < 0 || item >= kMenuItems) return 0;
  const int upgrades = std::max(upgrade_level - 1, 0);
  return kWorthPerCoin[static_cast<size_t>(item)] * (1 + kWorthPerUpgrade * static_cast<float>(upgrades));
}

std::optional<MenuChoice> next_menu_choice(const MenuShown& shown) {
  if (std::optional<MenuChoice> change = deck_choice(shown)) return change;
  if (std::optional<MenuChoice> spend = key_choice(shown)) return spend;
  return gem_choice(shown);
}

}  // namespace game
