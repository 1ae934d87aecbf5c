#pragma once
// What the auto-player reads of the menu before it spends: the wallet, the prices and levels on the
// screens, the deck's slots and the items' lock covers, as the labels and pictures show them. It only
// reads; every purchase is a press of the menu's own button.
#include "game/menu_spending.h"

namespace engine {
class Button;
class World;
}  // namespace engine

namespace game {

class AutoPlayerMenu {
 public:
  explicit AutoPlayerMenu(engine::World& world) : world_(world) {}

  // What the menu shows now; the items' locks as the deck screen last drew them.
  MenuShown shown() const;
  // The button whose press carries the choice out.
  engine::Button* button_for(const MenuChoice& choice) const;
  // The find button of the last stage open to a match.
  engine::Button* last_open_find_button() const;
  engine::Button* play_button() const;
  // The tab that draws the deck screen afresh, the items' locks included.
  engine::Button* deck_tab() const;

 private:
  void read_wallet(MenuShown& shown) const;
  void read_deck(MenuShown& shown) const;
  void read_upgrades(MenuShown& shown) const;
  void read_skills(MenuShown& shown) const;
  void read_tree(MenuShown& shown) const;
  void read_health(MenuShown& shown) const;

  engine::World& world_;
};

}  // namespace game
