/*
 * Turns the menu's screens into one MenuShown snapshot and turns a MenuChoice back into the button
 * that carries it out. Each reader looks up its own controller in the scene and fills its own part
 * of the snapshot; where the controller is absent, that part keeps its defaults. Numbers come from
 * label text, so a snapshot is only as fresh as the last drawing of those labels. The button
 * lookups search the scene anew on each call and return null when nothing fits.
 */
#include "game/auto_player_menu.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/auto_player_buttons.h"
#include "meta/deck.h"
#include "meta/deckupg.h"
#include "meta/menu.h"
#include "meta/skillupg.h"

namespace game {

namespace {

constexpr int kLockCover = 1;  // the child of an item's card in the deck's list
constexpr const char* kAtItsMost = "the most";

// Null when the scene has no T, which the callers test before use.
template <class T>
T* first_of(engine::World& world) {
  std::vector<T*> all = world.all_of_type<T>();
  return all.empty() ? nullptr : all.front();
}

// A missing label and a label without digits both give no number, so callers pick their own
// fallback.
std::optional<int> number_of(const engine::Ref<engine::Text>& label) {
  const engine::Text* text = label.get();
  return text ? number_in(text->text) : std::nullopt;
}

std::optional<int> number_on(const engine::Button* button) {
  const engine::Text* text = button ? button->object().in_children<engine::Text>(true) : nullptr;
  return text ? number_in(text->text) : std::nullopt;
}

// The item a slot draws: its one shown picture; none where the slot frame is hidden.
int item_in_slot(const engine::GameObject* pictures) {
  // A slot with its frame hidden counts as empty even if a picture below it is still active, so
  // the frame is tested before the pictures.
  if (!pictures || !pictures->parent() || !pictures->parent()->active_self()) return kNoItem;
  // The index of the active picture is the item's number: with only child 3 active, the slot holds
  // item 3.
  for (int i = 0; i < pictures->child_count(); ++i) {
    if (pictures->child(i)->active_self()) return i;
  }
  return kNoItem;
}

// A button bound to `op` of a component of type T: the deck's upgrades and the skills both have an
// "upgrade1".
template <class T>
engine::Button* bound_on(engine::World& world, const std::string& op, std::optional<int> arg = std::nullopt) {
  for (engine::Button* button : world.all_of_type<engine::Button>()) {
    for (const engine::UiBinding& b : button->onclick) {
      // The cast tells apart components that share an operation name; it gives null for a missing
      // target as well, so such a binding is passed over.
      if (b.op == op && (!arg || b.arg == *arg) && dynamic_cast<const T*>(b.target.get())) return button;
    }
  }
  return nullptr;
}

}  // namespace

MenuShown AutoPlayerMenu::shown() const {
  MenuShown shown;
  read_wallet(shown);
  read_deck(shown);
  read_upgrades(shown);
  read_skills(shown);
  read_tree(shown);
  read_health(shown);
  return shown;
}

void AutoPlayerMenu::read_wallet(MenuShown& shown) const {
  const meta::menu* main = first_of<meta::menu>(world_);
  if (!main) return;
  shown.gems = number_of(main->gemt).value_or(0);
  shown.keys = number_of(main->keytext).value_or(0);
}

void AutoPlayerMenu::read_deck(MenuShown& shown) const {
  const meta::deck* deck = first_of<meta::deck>(world_);
  if (!deck) return;
  // Stops at the shorter of the two lists; slots of the snapshot beyond the scene's own keep their
  // default.
  for (size_t slot = 0; slot < shown.deck.size() && slot < deck->decks.size(); ++slot) {
    shown.deck[slot] = item_in_slot(deck->decks[slot].get());
  }
  const engine::GameObject* list = deck->items.get();
  // Starts at 1, so entry 0 of `unlocked` is not written here. Children past kMenuItems have no
  // entry and are ignored.
  for (int item = 1; list && item < list->child_count() && item < kMenuItems; ++item) {
    const engine::GameObject* card = list->child(item);
    const engine::GameObject* lock = card->child_count() > kLockCover ? card->child(kLockCover) : nullptr;
    // A card too short to have a lock child counts as unlocked, as does one whose lock is
    // inactive.
    shown.unlocked[static_cast<size_t>(item)] = !lock || !lock->active_self();
  }
}

void AutoPlayerMenu::read_upgrades(MenuShown& shown) const {
  const meta::deckupg* upgrades = first_of<meta::deckupg>(world_);
  if (!upgrades) return;
  for (size_t item = 0; item < shown.upgrade_prices.size(); ++item) {
    // Prices and levels are bounded separately, since the two label lists may differ in length. A
    // level label without a number reads as level 1, while a price label without one leaves no
    // price.
    if (item < upgrades->money.size()) shown.upgrade_prices[item] = number_of(upgrades->money[item]);
    if (item < upgrades->level.size()) shown.upgrade_levels[item] = number_of(upgrades->level[item]).value_or(1);
  }
}

void AutoPlayerMenu::read_skills(MenuShown& shown) const {
  const meta::skillupg* skills = first_of<meta::skillupg>(world_);
  if (!skills) return;
  for (size_t skill = 0; skill < shown.skill_prices.size() && skill < skills->money.size(); ++skill) {
    const engine::Text* about = skill < skills->about.size() ? skills->about[skill].get() : nullptr;
    // A skill whose description says it is at its most gets no price, even if its price label
    // still holds a number.
    const bool at_most = about && about->text.find(kAtItsMost) != std::string::npos;
    shown.skill_prices[skill] = at_most ? std::nullopt : number_of(skills->money[skill]);
  }
}

// The node open to a claim is the one whose button takes a press; its price is what the press pays.
void AutoPlayerMenu::read_tree(MenuShown& shown) const {
  for (engine::Button* button : world_.all_of_type<engine::Button>()) {
    if (!button->interactable || !binds(*button, "claim")) continue;
    for (const engine::UiBinding& b : button->onclick) {
      // The price is the argument of the claim binding itself, not a label. Only the first
      // interactable claim button is read; the return below ends the search there.
      if (b.op == "claim") shown.node_price = b.arg;
    }
    return;
  }
}

void AutoPlayerMenu::read_health(MenuShown& shown) const {
  // No price when the button is missing or its text holds no number.
  shown.health_price = number_on(button_bound_to(world_, "addhealth"));
  // The offer reads "75 >> 80": the health now, then after the purchase.
  if (const meta::menu* main = first_of<meta::menu>(world_)) {
    // number_in stops at the first run of digits, so "75 >> 80" gives 75, the health before the
    // purchase.
    shown.base_health = number_of(main->healthtxt).value_or(kFreshBaseHealth);
  }
}

engine::Button* AutoPlayerMenu::button_for(const MenuChoice& choice) const {
  switch (choice.kind) {
    case MenuChoice::Kind::EmptySlot: return button_bound_to(world_, "unpick", choice.index);
    case MenuChoice::Kind::PickItem: return button_bound_to(world_, "pick", choice.index);
    // Choices count from 0 and the binding's argument from 1: index 0 looks for "upgrade1" with
    // argument 1.
    case MenuChoice::Kind::ItemUpgrade: return bound_on<meta::deckupg>(world_, "upgrade1", choice.index + 1);
    // Here the number is part of the operation's name instead of an argument: index 2 looks for
    // "upgrade3".
    case MenuChoice::Kind::Skill: return bound_on<meta::skillupg>(world_, "upgrade" + std::to_string(choice.index + 1));
    case MenuChoice::Kind::BaseHealth: return button_bound_to(world_, "addhealth");
    case MenuChoice::Kind::TreeNode:
      // The same test in the same order as read_tree, so the button returned is the one whose
      // price was read, as long as the scene hasn't changed between the two.
      for (engine::Button* button : world_.all_of_type<engine::Button>()) {
        if (button->interactable && binds(*button, "claim")) return button;
      }
      return nullptr;
  }
  return nullptr;
}

engine::Button* AutoPlayerMenu::last_open_find_button() const {
  const meta::menu* main = first_of<meta::menu>(world_);
  engine::Button* last = nullptr;
  for (size_t stage = 0; main && stage < main->findbuttons.size(); ++stage) {
    engine::GameObject* find = main->findbuttons[stage].get();
    engine::Button* button = find ? find->get<engine::Button>() : nullptr;
    // Later stages overwrite earlier ones and closed ones are skipped: with stages 0, 1 and 3
    // open, the button of 3 is returned.
    if (button && button->interactable) last = button;
  }
  return last;
}

engine::Button* AutoPlayerMenu::play_button() const { return button_bound_to(world_, "loadsc"); }

engine::Button* AutoPlayerMenu::deck_tab() const { return button_bound_to(world_, "checklevel"); }

}  // namespace game
