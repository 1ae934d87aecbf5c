#pragma once
// What the auto-player does with its wallet in the menu, decided from what the menu shows. The deck
// comes first, since changing it costs nothing: it holds the four unlocked items worth the most. Keys go
// to the skill tree's next node when they pay for it, else to the cheapest skill short of its most.
// Gems go to the cheapest upgrade of an item in the deck, or to base health where that is cheaper, its
// price weighed by the health the base has already: five more count for less on a stronger base.
#include <array>
#include <optional>

namespace game {

inline constexpr int kMenuItems = 6;
inline constexpr int kMenuSkills = 3;
inline constexpr int kMenuSlots = 4;
inline constexpr int kNoItem = -1;
inline constexpr int kFreshBaseHealth = 75;

struct MenuShown {
  int gems = 0;
  int keys = 0;
  std::optional<int> health_price;
  int base_health = kFreshBaseHealth;
  std::optional<int> node_price;                             // the next tree node's; none when all are claimed
  std::array<std::optional<int>, kMenuSkills> skill_prices;  // none: the skill is at its most
  std::array<std::optional<int>, kMenuItems> upgrade_prices;
  std::array<int, kMenuItems> upgrade_levels{1, 1, 1, 1, 1, 1};
  std::array<bool, kMenuItems> unlocked{true, false, false, false, false, false};
  std::array<int, kMenuSlots> deck{kNoItem, kNoItem, kNoItem, kNoItem};
};

struct MenuChoice {
  enum class Kind { EmptySlot, PickItem, TreeNode, Skill, ItemUpgrade, BaseHealth };
  Kind kind;
  int index = 0;  // the slot, the item or the skill, from 0; nothing for the node and health

  bool operator==(const MenuChoice&) const = default;
};

// What the weapon is worth to the auto-player's way of building, at that upgrade level.
float item_worth(int item, int upgrade_level);

// The next thing to do; none when the wallet is best kept.
std::optional<MenuChoice> next_menu_choice(const MenuShown& shown);

}  // namespace game
