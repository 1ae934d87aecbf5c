#pragma once
// A menu scene built in code: the one object with the menu and its three screens, their labels, sliders,
// pop-ups, stage cards, upgrade cards, skill nodes and pips, as small as the tests need them.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "meta/deck.h"
#include "meta/deckupg.h"
#include "meta/menu.h"
#include "meta/skilltree.h"
#include "meta/skillupg.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace meta_test {

struct MenuOptions {
  std::vector<int> trophyneed = {10, 20, 30};
  int pictures = 3;
  int upgrade_cards = 2;
  int skill_nodes = 3;
  int key_icons = 4;
};

class MenuWorld {
 public:
  MenuWorld();

  // The menu object and everything it refers to, inactive until the start, as a scene file builds it.
  meta::menu& build(const MenuOptions& options = {});
  // Activates the menu and runs a frame: the set-ups run.
  void start();

  static std::string text(const engine::Ref<engine::Text>& label);
  static bool shown(const engine::ObjectRef& object);
  static bool shown(const engine::GameObject* object);
  // How many children of `object` are shown.
  static int shown_children(const engine::GameObject* object);
  static int stored(const char* key, int fallback = -1);
  static void store(const char* key, int value);

  engine::World world{7};
  std::vector<int> loaded_scenes;
  meta::menu* main = nullptr;
  meta::deckupg* upgrades = nullptr;
  meta::skilltree* tree = nullptr;
  meta::skillupg* skills = nullptr;

 private:
  engine::GameObject& hidden(const char* name, engine::GameObject& parent);
  engine::Text& label(const char* name, engine::GameObject& parent);
  engine::Slider& slider(const char* name, engine::GameObject& parent);
  void add_stages(engine::GameObject& root, const MenuOptions& options);
  void add_popups(engine::GameObject& root, const MenuOptions& options);
  void add_upgrade_cards(engine::GameObject& root, const MenuOptions& options);
  void add_skill_tree(engine::GameObject& root, const MenuOptions& options);
  void add_skill_pips(engine::GameObject& root);
};

}  // namespace meta_test
