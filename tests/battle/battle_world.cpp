/*
 * Builds the objects of a small battle in code and wires them into the game's components, so that
 * tests can run a battle without loading a scene. The constructor makes the core objects, the
 * board, the HUD and the offer templates, keeping pointers to them in the fixture. A test then
 * calls begin, which stores the progress and runs the first frame, and acts on the components
 * directly. The remaining methods set up or read state for the checks: placed pieces, live offers,
 * blocked cells, warnings and stored values.
 */
#include "battle_world.h"

#include <nlohmann/json.hpp>

#include "battle/level_layout.h"
#include "combat/shootitem.h"
#include "engine/physics/collider.h"
#include "engine/store/preference_store.h"
#include "support/battle_objects.h"
#include "support/types.h"

using battle::LevelLayout;
using board::itemui;
using board::tile;
using combat::shootitem;

namespace battle_test {

using engine::GameObject;

namespace {

const engine::Json kHandStates = engine::Json::parse(R"([
  {"name": "handchestopen", "length": 1}, {"name": "handtut1", "length": 1},
  {"name": "handtut2", "length": 1}, {"name": "handfightbtn", "length": 1}])");
const engine::Json kSpinnerStates = engine::Json::parse(R"([
  {"name": "idle", "entry": true, "loop": true, "length": 1}, {"name": "Propel", "loop": true, "length": 1}])");
const engine::Json kPopStates = engine::Json::parse(R"([{"name": "scale", "length": 0.3}])");
const engine::Json kPanelStates = engine::Json::parse(R"([{"name": "build", "entry": true, "length": 1}])");

// Creates the object under its parent and sets its active flag in one step, so that hidden panels
// and layouts are off before the first frame.
GameObject& child(GameObject& parent, const std::string& name, bool active = true) {
  GameObject& o = parent.world().create(name, &parent);
  o.set_active(active);
  return o;
}

// Gives the object an animator whose states come from the JSON lists above, in place of a scene
// file.
engine::Animator& animator_with(GameObject& object, const engine::Json& states) {
  auto& animator = object.add_component<engine::Animator>();
  animator.states = engine::read_animator_states(states);
  return animator;
}

}  // namespace

// The order matters: types are registered before any component is added, and build_battle_objects
// sets battle, hud, tutorial and waves, which the later builders write through. The preference
// store is declared before the world in the class, so it is ready first and outlives the world.
BattleWorld::BattleWorld() {
  test_support::register_types();
  build_battle_objects();
  build_board();
  build_hud();
  build_templates();
}

void BattleWorld::build_battle_objects() {
  test_support::BattleObjects made = test_support::build_battle_objects(world);
  shake = made.shake;
  hud = made.hud;
  battle = made.battle;
  drag = made.drag;
  tutorial = made.tutorial;
  waves = made.waves;
  warnings = made.warnings;
  // The base the coin tests count from: a bonus of 2 makes 22.
  waves->coinstart = 20;
  waves->itemavail = {0};
  wave_parent = &world.create("WavePos");
  wave_parent->transform().set_local_position({0, 0, 12});
  waves->wavepos = wave_parent;
}

void BattleWorld::build_board() {
  board = &world.create("Hex");
  offers = &child(*board, "Offers");
  battle->hex = board;
  battle->genparent = offers;
  // The layouts start inactive, and the fixture's list and battle->levels hold them in the same
  // order, so one index serves both.
  for (int l = 0; l < kLayouts; ++l) {
    GameObject& layout = child(*board, "Level" + std::to_string(l), false);
    auto& plan = layout.add_component<LevelLayout>();
    for (int c = 0; c < kCellsPerLayout; ++c) {
      GameObject& cell = child(layout, "Cell" + std::to_string(c));
      // Cells lie in a row 1.125 apart, from x = -4 for the first to 3.875 for the eighth.
      cell.transform().set_local_position({1.125f * static_cast<float>(c) - 4, 0, -4});
      child(cell, "Closed", false);
      cell.add_component<engine::BoxCollider>();
      auto& t = cell.add_component<tile>();
      // The first cell of a layout is its core, so tests that place a piece use another index.
      if (c == 0) plan.core = &t;
    }
    layouts.push_back(&layout);
    battle->levels.emplace_back(&layout);
  }
  for (int k = 0; k < kCorePieces; ++k) {
    GameObject& core = child(*board, "Propel" + std::to_string(k), false);
    core.transform().set_local_position({0, 0.1f, 0});
    auto& piece = core.add_component<itemui>();
    piece.propel = true;
    // "Body" must be made before "Rotor": the core-piece tests reach it as child 0.
    child(core, "Body");
    animator_with(child(core, "Rotor"), kSpinnerStates);
    propels.push_back(&core);
    battle->propels.emplace_back(&core);
  }
  GameObject& spots = world.create("OfferPoints");
  for (int p = 0; p < 4; ++p) {
    GameObject& spot = child(spots, "Point" + std::to_string(p));
    // The first three points stand at x = -3, 0 and 3; the fourth goes to 1.5, between the second
    // and third.
    spot.transform().set_local_position({p == 3 ? 1.5f : -3.0f + 3.0f * static_cast<float>(p), 0.1f, -9.2f});
    points.push_back(&spot);
    battle->genpoints.emplace_back(&spot);
  }
}

// Most widgets are stored twice, once in the game component that drives them and once in the
// fixture, so a test reads the very object the game writes to. The victory, defeat and quit panels
// start hidden.
void BattleWorld::build_hud() {
  GameObject& ui = world.create("Canvas");
  GameObject& coins = child(ui, "Coins");
  coin_label = &coins.add_component<engine::Text>();
  coin_pop = &animator_with(coins, kPopStates);
  battle->cointxt = coin_label;
  GameObject& health = child(ui, "BaseHealth");
  bar = &health.add_component<engine::Slider>();
  bar_label = &child(health, "Label").add_component<engine::Text>();
  battle->baseslider = bar;
  panel = &animator_with(child(ui, "BuildPanel"), kPanelStates);
  battle->panelanim = panel;
  reroll_button = &child(ui, "Reroll");
  tutorial->reroll = reroll_button;
  fight_button = &child(ui, "Fight").add_component<engine::Button>();
  tutorial->fightbtn = fight_button;
  wave_label = &child(ui, "WaveLabel").add_component<engine::Text>();
  hud->wavenum = wave_label;
  victory = &child(ui, "Victory", false);
  keys_won = &child(*victory, "Keys").add_component<engine::Text>();
  gems_won = &child(*victory, "Gems").add_component<engine::Text>();
  defeat = &child(ui, "Defeat", false);
  gems_after_defeat = &child(*defeat, "Gems").add_component<engine::Text>();
  quit_dialog = &child(ui, "Quit", false);
  hud->win = victory;
  hud->keytxt = keys_won;
  hud->cointxt = gems_won;
  hud->lose = defeat;
  hud->cointxt1 = gems_after_defeat;
  hud->quit = quit_dialog;

  hand = &animator_with(world.create("Hand"), kHandStates);
  hand->object().set_active(false);
  battle->hand = hand;
  chest = &world.create("Chest");
  chest->set_active(false);
  battle->lockg = chest;
}

GameObject& BattleWorld::make_piece(GameObject& parent, const std::string& name) {
  GameObject& o = parent.world().create(name, &parent);
  o.tag = "mold";
  auto& piece = o.add_component<itemui>();
  // The six branches start hidden and are stored by index, so slot i holds the child named
  // "Branch" plus i.
  for (int i = 0; i < 6; ++i) piece.branches[i] = &child(o, "Branch" + std::to_string(i), false);
  return o;
}

// Makes a template whose root is a holder with the pieces as its children. The world owns the
// holder; the returned Template only pairs the pointer with its name.
engine::Template BattleWorld::make_group(const std::string& name, int members) {
  GameObject& holder = world.create_template(name);
  holder.tag = "holder";
  for (int m = 0; m < members; ++m) make_piece(holder, "Member" + std::to_string(m));
  return {&holder, name};
}

void BattleWorld::build_templates() {
  // The piece is itself the template's root here, so make_piece, which creates an ordinary child
  // object, cannot be used and its set-up is repeated.
  GameObject& single = world.create_template("Single");
  single.tag = "mold";
  auto& piece = single.add_component<itemui>();
  for (int i = 0; i < 6; ++i) piece.branches[i] = &child(single, "Branch" + std::to_string(i), false);
  battle->itemp = {&single, "Single"};
  battle->itemp2 = {make_group("Pair", 2), make_group("Trio", 3)};
}

void BattleWorld::begin(int level, int tut) {
  // The values go in before the step because the battle reads them in its set-up frame. A tut of
  // 50 is not written, which leaves the key as it was: absent in a fresh store.
  store("level", level);
  if (tut != 50) store("tut", tut);
  world.step();
}

// at throws on an index with no warning, where [] would read past the end.
bool BattleWorld::warning_shown(int index) const { return test_support::warning_shown(*warnings.at(index)); }

void BattleWorld::hide_warnings() {
  for (GameObject* sign : warnings) sign->set_active(false);
}

bool BattleWorld::accepts_drops(const tile& cell) { return test_support::accepts_drops(cell); }

// A missing key reads -1, which tells it from a stored 0.
int BattleWorld::stored(const char* key) { return engine::prefs().get_int(key, -1); }
void BattleWorld::store(const char* key, int value) { engine::prefs().set_int(key, value); }

std::vector<GameObject*> BattleWorld::live_offers() const {
  std::vector<GameObject*> out;
  for (int i = 0; i < offers->child_count(); ++i) {
    GameObject* offer = offers->child(i);
    // An offer marked for destruction can still be a child for a while, so counting children
    // straight after a reroll would include the old offers.
    if (offer && !offer->marked_for_destroy()) out.push_back(offer);
  }
  return out;
}

// The cell is an index into the first layout and must be below kCellsPerLayout, as the vector
// access does not check it.
itemui& BattleWorld::place_weapon_piece(int cell) {
  GameObject& o = make_piece(*board, "Placed" + std::to_string(board->child_count()));
  child(o, "Weapon").add_component<shootitem>();
  auto& piece = *o.get<itemui>();
  tile* spot = cells_of(0)[cell];
  // Piece and cell point at each other and the cell is marked filled; all three must agree, or the
  // board would see a piece without a cell or an empty cell that holds one.
  piece.tile = spot;
  spot->filled = true;
  spot->itemui = &piece;
  return piece;
}

std::vector<tile*> BattleWorld::cells_of(int layout) const { return layouts[layout]->all_in_children<tile>(true); }

int BattleWorld::blocked_count() const {
  int count = 0;
  for (int l = 0; l < kLayouts; ++l) {
    for (tile* cell : cells_of(l)) count += cell->blocked ? 1 : 0;
  }
  return count;
}

}  // namespace battle_test
