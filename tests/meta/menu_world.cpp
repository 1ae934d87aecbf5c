/*
 * Builds the menu's object tree in code and wires it into the components that sit together on one
 * root object. build() creates the root inactive, adds the components, then fills their reference
 * fields, partly through the add_ helpers, which write through the member pointers that build()
 * has just set. start() activates the root and runs one frame, so it has to follow build(). The
 * static helpers at the end read labels and active flags and reach the current preference store,
 * so a test can seed values before start() and check them afterwards.
 */
#include "menu_world.h"

#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/clip_json.h"
#include "engine/store/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/numbered.h"

using meta::deckupg;
using meta::menu;
using meta::skilltree;
using meta::skillupg;

namespace meta_test {

using engine::GameObject;

MenuWorld::MenuWorld() {
  // A scene load is recorded by its index, in request order, and nothing is built for it. The
  // lambda captures this, so a MenuWorld must keep its address while its world is in use.
  world.set_scene_loader([this](engine::World&, int index) { loaded_scenes.push_back(index); });
}

GameObject& MenuWorld::hidden(const char* name, GameObject& parent) {
  GameObject& o = world.create(name, &parent);
  o.set_active(false);
  return o;
}

engine::Text& MenuWorld::label(const char* name, GameObject& parent) {
  return world.create(name, &parent).add_component<engine::Text>();
}

engine::Slider& MenuWorld::slider(const char* name, GameObject& parent) {
  GameObject& o = world.create(name, &parent);
  engine::Slider& s = o.add_component<engine::Slider>();
  s.value = 0;
  // The label is the slider object's first child, as nothing else was added to the new object
  // before it.
  label("Label", o);
  return s;
}

menu& MenuWorld::build(const MenuOptions& options) {
  GameObject& root = world.create("Menu");
  // The root goes inactive before it gets a component, so no set-up runs while the references
  // below are still unfilled.
  root.set_active(false);
  main = &root.add_component<menu>();
  upgrades = &root.add_component<deckupg>();
  tree = &root.add_component<skilltree>();
  skills = &root.add_component<skillupg>();

  main->hexload = &world.create("Loading", &root);
  main->tut = &hidden("Tutorial", root);
  main->leader = &hidden("Leaderboard", root);
  main->editettxt = &world.create("Name", &root).add_component<engine::InputField>();
  main->profileimage = &world.create("Picture", &root).add_component<engine::Image>();
  main->profileimageleader = &world.create("LeaderPicture", &root).add_component<engine::Image>();
  GameObject& pictures = hidden("Pictures", root);
  for (int i = 0; i < options.pictures; ++i) {
    engine::Image& picture =
        world.create(test_support::numbered("Picture", i), &pictures).add_component<engine::Image>();
    // Red grows by 0.1 per picture and the glyph is the index as text, so the pictures can be told
    // apart: index 0 has red 0.1, index 2 has 0.3.
    picture.color = {0.1f * static_cast<float>(i + 1), 0.5f, 0.5f, 1};
    picture.glyph = std::to_string(i);
    main->profs.emplace_back(&picture);
  }
  main->gemt = &label("Gems", root);
  main->keytext = &label("Keys", root);
  main->trophynumtxt = &label("Trophies", root);
  main->trophyleader = &label("LeaderTrophies", root);
  main->stagename = &label("StageName", root);
  main->faketxt = &label("StagePosition", root);
  main->healthtxt = &label("Health", root);
  main->stagenames = {"Meadow Gate", "Ember Pass", "Tidewall", "Violet Keep"};
  main->lvlslider = &slider("LevelBar", root);
  main->playerSlider = &slider("Badge", root);
  add_stages(root, options);
  add_popups(root, options);
  add_upgrade_cards(root, options);
  add_skill_tree(root, options);
  add_skill_pips(root);
  return *main;
}

// Makes one card per entry of trophyneed, so sliders, findbuttons and trophyneed share an index.
// The default {10, 20, 30} gives cards 0 to 2.
void MenuWorld::add_stages(GameObject& root, const MenuOptions& options) {
  GameObject& strip = world.create("Strip", &root);
  auto& rect = strip.add_component<engine::RectTransform>();
  rect.anchored_position = {40, 12};
  main->content = &rect;
  main->mover = 300;
  main->trophyneed = options.trophyneed;
  for (size_t i = 0; i < options.trophyneed.size(); ++i) {
    GameObject& card = world.create(test_support::numbered("Stage", static_cast<int>(i)), &strip);
    main->sliders.emplace_back(&slider("Slider", card));
    GameObject& find = world.create("Find", &card);
    find.add_component<engine::Button>();
    // Child order under Find is Icon at 0 and Lock at 1, and the Need label hangs below the Lock,
    // so it disappears with it.
    world.create("Icon", &find);
    label("Need", world.create("Lock", &find));
    main->findbuttons.emplace_back(&find);
  }
}

void MenuWorld::add_popups(GameObject& root, const MenuOptions& options) {
  main->keyadd = &hidden("KeyPopup", root);
  engine::Text& amount = label("Amount", *main->keyadd);
  // The key icons are children of the Amount label's object, not of the pop-up itself, so counting
  // the shown icons means asking shown_children() about the label's object.
  for (int i = 0; i < options.key_icons; ++i) hidden("Key", amount.object());
  main->gemadd = &hidden("GemPopup", root);
  label("Amount", *main->gemadd);
}

void MenuWorld::add_upgrade_cards(GameObject& root, const MenuOptions& options) {
  GameObject& cards = world.create("Upgrades", &root);
  // The three lists grow together, so index k in each belongs to card k.
  for (int k = 0; k < options.upgrade_cards; ++k) {
    GameObject& card = world.create(test_support::numbered("Card", k), &cards);
    upgrades->money.emplace_back(&label("Price", card));
    upgrades->level.emplace_back(&label("Level", card));
    upgrades->dmgpercent.emplace_back(&label("Bonus", card));
  }
  // One arrow serves all the cards. Created after the loop, it is the last child, at index 2 with
  // the default two cards.
  upgrades->uparrow = &hidden("UpArrow", cards);
}

// Each node as the tree expects it at first: highlight and mark hidden, lock shown, button disabled.
void MenuWorld::add_skill_tree(GameObject& root, const MenuOptions& options) {
  GameObject& chain = world.create("Tree", &root);
  for (int n = 0; n < options.skill_nodes; ++n) {
    GameObject& node = world.create(test_support::numbered("Node", n), &chain);
    // The order of creation fixes the child positions: Face 0, Highlight 1, Price 2, Mark 3, Lock
    // 4. The skill tests read 1, 3 and 4 by number, so an object inserted in between would make
    // them check the wrong one.
    world.create("Face", &node).add_component<engine::Button>().interactable = false;
    hidden("Highlight", node);
    tree->rewards.emplace_back(&label("Reward", world.create("Price", &node)));
    hidden("Mark", node);
    world.create("Lock", &node);
    node.add_component<engine::Animator>().states =
        engine::read_animator_states(engine::Json::parse(R"([{"name": "scale", "length": 0.3}])"));
    tree->skills.emplace_back(&node);
  }
}

void MenuWorld::add_skill_pips(GameObject& root) {
  // Index k here belongs to the skill stored as k + 1, such as skill1 for card 0. Each card has
  // five pips, so a level above five has no further pip to show.
  for (int k = 0; k < 3; ++k) {
    GameObject& card = world.create(test_support::numbered("Skill", k), &root);
    skills->money.emplace_back(&label("Price", card));
    skills->about.emplace_back(&label("About", card));
    GameObject& pips = world.create("Pips", &card);
    for (int b = 0; b < 5; ++b) hidden("Pip", pips);
    skills->level.emplace_back(&pips);
  }
}

// Needs build() first, as main is null until then. Preferences the set-ups should see must be
// stored before this call.
void MenuWorld::start() {
  main->object().set_active(true);
  world.step();
}

std::string MenuWorld::text(const engine::Ref<engine::Text>& label) { return label->text; }
// Reads the object's own flag and ignores its parents, so a child of a hidden pop-up can still
// count as shown.
bool MenuWorld::shown(const engine::ObjectRef& object) { return object->active_self(); }
bool MenuWorld::shown(const GameObject* object) { return object->active_self(); }

// Counts direct children by their own flag: five pips with two active give 2, and an object
// without children gives 0.
int MenuWorld::shown_children(const GameObject* object) {
  int count = 0;
  for (int i = 0; i < object->child_count(); ++i) count += object->child(i)->active_self() ? 1 : 0;
  return count;
}

// The store is looked up at each call, so a value goes to whichever one is installed at that
// moment. The default fallback of -1 lets a test tell a missing key from a stored 0.
int MenuWorld::stored(const char* key, int fallback) { return engine::prefs().get_int(key, fallback); }
void MenuWorld::store(const char* key, int value) { engine::prefs().set_int(key, value); }

}  // namespace meta_test
