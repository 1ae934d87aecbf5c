#include "game/auto_player.h"

#include <algorithm>
#include <array>

#include "battle/ingame.h"
#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tags.h"
#include "board/tile.h"
#include "combat/upgradecards.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/input/event_system.h"
#include "engine/ui/button.h"
#include "game/auto_player_board.h"

namespace game {

namespace {

// Frames to let pass after a move, so that what it set off has settled before the next look.
constexpr int kAfterChest = 30;  // the offers set themselves up 0.2 s after they appear
constexpr int kAfterDrop = 8;
constexpr int kAfterPress = 12;
constexpr int kAfterCard = 20;  // the card panel closes 0.25 s after a press
constexpr int kWhileFighting = 10;
constexpr int kInMenu = 30;
constexpr int kChestWait = 60;        // the chest comes back 0.5 s after a wave
constexpr int kMostMovesAPhase = 24;  // a move that keeps failing must not hold the battle up
constexpr int kMostRerollsAPhase = 2;
constexpr float kHealthCardShare = 0.6f;  // below this share of its health the base is healed first

// The cards by what they give, best first when the base is sound.
constexpr std::array<const char*, 6> kCardOrder = {"dmgup",       "speedup", "critchance",
                                                   "multichance", "ADDCOIN", "healthup"};

bool binds(const engine::Button& button, const std::string& op) {
  return std::any_of(button.onclick.begin(), button.onclick.end(),
                     [&op](const engine::UiBinding& b) { return b.op == op; });
}

engine::Button* clickable_button_below(engine::GameObject* root) {
  if (!root || !root->active_in_hierarchy()) return nullptr;
  if (auto* button = root->get<engine::Button>(); button && button->clickable()) return button;
  for (int i = 0; i < root->child_count(); ++i) {
    if (engine::Button* found = clickable_button_below(root->child(i))) return found;
  }
  return nullptr;
}

bool live(const engine::GameObject* object) { return object && !object->marked_for_destroy(); }

// An offer's own piece: the single piece, or a group's leader.
board::itemui* lead_of(engine::GameObject& offer) {
  if (offer.tag != board::kGroupTag) return offer.get<board::itemui>();
  engine::GameObject* first = offer.child_count() > 0 ? offer.child(0) : nullptr;
  return live(first) ? first->get<board::itemui>() : nullptr;
}

std::vector<engine::GameObject*> offers_of(const battle::starter& battle) {
  std::vector<engine::GameObject*> offers;
  engine::GameObject* container = battle.genparent.get();
  for (int i = 0; container && i < container->child_count(); ++i) {
    engine::GameObject* offer = container->child(i);
    if (live(offer) && lead_of(*offer)) offers.push_back(offer);
  }
  return offers;
}

int price_of(engine::GameObject& offer, const board::itemui& lead) {
  return offer.tag == board::kGroupTag ? lead.totalprice : lead.pricenum;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::World& world) : world_(world) {}

void AutoPlayer::act() {
  if (std::optional<engine::PointerStep> step = next_step()) engine::apply(world_, *step);
}

std::optional<engine::PointerStep> AutoPlayer::next_step() {
  if (next_ < gesture_.size()) return gesture_[next_++];
  if (wait_frames_ > 0) {
    --wait_frames_;
    return std::nullopt;
  }
  decide();
  if (next_ < gesture_.size()) return gesture_[next_++];
  return std::nullopt;
}

void AutoPlayer::note(std::string line) { log_.push_back(std::move(line)); }

void AutoPlayer::decide() {
  // A battle left for the menu, which opened the next at once, between two looks: the index is the same,
  // the battle controller is new.
  const bool battle_gone = in_battle_ && !battle_;
  if (world_.scene_index() != scene_ || battle_gone) {
    take_in_scene();
    wait(kAfterPress);
    return;
  }
  if (battle::starter* battle = battle_.get()) {
    decide_in_battle(*battle);
  } else if (!start_menu_battle()) {
    wait(kInMenu);
  }
}

void AutoPlayer::take_in_scene() {
  scene_ = world_.scene_index();
  scene_frame_ = world_.frame();
  std::vector<battle::starter*> battles = world_.all_of_type<battle::starter>();
  battle_ = battles.empty() ? nullptr : battles.front();
  in_battle_ = !battles.empty();
  std::vector<battle::ingame*> huds = world_.all_of_type<battle::ingame>();
  hud_ = huds.empty() ? nullptr : huds.front();
  counted_end_ = false;
  start_phase();
}

void AutoPlayer::start_phase() {
  chest_opened_ = false;
  moves_this_phase_ = 0;
  rerolls_this_phase_ = 0;
  idle_in_build_ = 0;
}

void AutoPlayer::decide_in_battle(battle::starter& battle) {
  if (leave_finished_battle() || choose_card(battle)) return;
  if (battle.fighting()) {
    start_phase();
    wait(kWhileFighting);
    return;
  }
  build(battle);
}

bool AutoPlayer::leave_finished_battle() {
  battle::ingame* hud = hud_.get();
  if (!hud || !hud->over()) return false;
  if (!counted_end_) {
    counted_end_ = true;
    ++battles_finished_;
    note(hud->done ? "battle won" : "battle lost");
  }
  engine::Button* back = clickable_button_below(hud->done ? hud->win.get() : hud->lose.get());
  if (!back || !press(back->object(), kAfterPress, "back to the menu")) wait(kAfterPress);
  return true;
}

bool AutoPlayer::choose_card(battle::starter& battle) {
  combat::upgradecards* cards = battle.get<combat::upgradecards>();
  engine::Animator* panel = cards ? cards->upgenab.get() : nullptr;
  if (!panel || !panel->object().active_in_hierarchy() || world_.time_scale() > 0) return false;
  std::vector<engine::Button*> shown;
  for (size_t i = 0; i < cards->cards.size() && i < combat::upgradecards::kCardsShown; ++i) {
    engine::GameObject* card = cards->cards[i].get();
    engine::Button* button = card ? card->get<engine::Button>() : nullptr;
    if (button && button->clickable()) shown.push_back(button);
  }
  const bool hurt = battle.basefhp > 0 && battle.basehp < kHealthCardShare * battle.basefhp;
  auto rank = [hurt](const engine::Button& button) {
    if (hurt && binds(button, "healthup")) return -1;
    for (size_t k = 0; k < kCardOrder.size(); ++k) {
      if (binds(button, kCardOrder[k])) return static_cast<int>(k);
    }
    return static_cast<int>(kCardOrder.size());
  };
  auto best = std::min_element(shown.begin(), shown.end(),
                               [&rank](engine::Button* a, engine::Button* b) { return rank(*a) < rank(*b); });
  if (best == shown.end() || !press((*best)->object(), kAfterCard, "card " + (*best)->object().name)) {
    wait(kAfterPress);
  }
  return true;
}

void AutoPlayer::build(battle::starter& battle) {
  engine::GameObject* chest = battle.lockg.get();
  const bool has_offers = !offers_of(battle).empty();
  if (!has_offers && !chest_opened_) {
    if (chest && chest->active_in_hierarchy()) {
      chest_opened_ = press(*chest, kAfterChest, "open the chest");
      if (chest_opened_) return;
    }
    if (++idle_in_build_ < kChestWait) {
      wait(1);
      return;
    }
    chest_opened_ = true;
  }
  if (moves_this_phase_ < kMostMovesAPhase && (merge_on_board(battle) || take_offer(battle) || reroll(battle))) {
    ++moves_this_phase_;
    return;
  }
  engine::Button* fight = fight_button(battle);
  if (fight && fight->clickable() &&
      press(fight->object(), kAfterPress, "fight at " + std::to_string(battle.coins()) + " coins")) {
    return;
  }
  wait(kAfterPress);
}

// A placed piece dropped on an equal powered one frees its cell and raises the other's level; it is
// done only where taking the piece away cuts no other piece off the network. A piece the network does
// not reach moves to a cell where it does.
bool AutoPlayer::merge_on_board(battle::starter& battle) {
  AutoPlayerBoard board(world_, battle);
  const std::vector<board::itemui*> network = board.powered();
  for (board::itemui* piece : board.placed()) {
    if (piece->no) continue;
    const bool in_network = std::find(network.begin(), network.end(), piece) != network.end();
    const size_t others = network.size() - (in_network ? 1 : 0);
    board::itemui* target = board.merge_target_for(*piece);
    if (target && board.powered(piece).size() == others) {
      drag_onto(piece->object(), drop_point_for_cell(target->object(), 1), kAfterDrop,
                "merge " + piece->object().name + " into " + target->object().name);
      return true;
    }
    if (in_network) continue;
    if (board::tile* cell = board.linked_cell_for(*piece)) {
      drag_onto(piece->object(), drop_point_for_cell(cell->object(), 1), kAfterDrop,
                "move " + piece->object().name + " to " + cell->object().name);
      placements_.push_back({piece, cell});
      return true;
    }
  }
  return false;
}

// A merge first, since it doubles a weapon for the price of a piece; else the first offer it can pay
// for that lands linked to the network.
bool AutoPlayer::take_offer(battle::starter& battle) {
  AutoPlayerBoard board(world_, battle);
  for (engine::GameObject* offer : offers_of(battle)) {
    board::itemui* lead = lead_of(*offer);
    if (lead->no || price_of(*offer, *lead) > battle.coins()) continue;
    if (offer->tag == board::kGroupTag) {
      if (std::optional<GroupLanding> landing = board.landing_for(*offer)) {
        drag_onto(lead->object(), drop_point_for_cell(landing->anchor->object(), 0.5f), kAfterDrop,
                  "place " + offer->name + " on " + landing->anchor->object().name);
        return true;
      }
      continue;
    }
    if (board::itemui* target = board.merge_target_for(*lead)) {
      drag_onto(lead->object(), drop_point_for_cell(target->object(), 1), kAfterDrop,
                "merge " + offer->name + " into " + target->object().name);
      return true;
    }
    if (board::tile* cell = board.linked_cell_for(*lead)) {
      drag_onto(lead->object(), drop_point_for_cell(cell->object(), 1), kAfterDrop,
                "place " + offer->name + " on " + cell->object().name);
      placements_.push_back({lead, cell});
      return true;
    }
  }
  return false;
}

// Offers that can be neither placed nor merged are replaced while the coins pay for the reroll and
// still for about the cheapest of them.
bool AutoPlayer::reroll(battle::starter& battle) {
  if (rerolls_this_phase_ >= kMostRerollsAPhase) return false;
  std::vector<engine::GameObject*> offers = offers_of(battle);
  if (offers.empty()) return false;
  int cheapest = 0;
  for (engine::GameObject* offer : offers) {
    int price = price_of(*offer, *lead_of(*offer));
    cheapest = cheapest == 0 ? price : std::min(cheapest, price);
  }
  if (battle.coins() < battle::starter::kRerollPrice + cheapest) return false;
  battle::tutactivate* tutorial = battle.get<battle::tutactivate>();
  engine::GameObject* button_object = tutorial ? tutorial->reroll.get() : nullptr;
  engine::Button* button = button_object ? button_object->get<engine::Button>() : nullptr;
  if (!button || !button->clickable()) return false;
  ++rerolls_this_phase_;
  return press(*button_object, kAfterChest, "reroll at " + std::to_string(battle.coins()) + " coins");
}

bool AutoPlayer::start_menu_battle() {
  if (world_.frame() < scene_frame_ + kInMenu) return false;
  engine::Button* play = nullptr;
  for (engine::Button* button : world_.all_of_type<engine::Button>()) {
    if (button->clickable() && (binds(*button, "loadsc") || button->object().name == "Play")) {
      play = button;
      break;
    }
  }
  if (!play) return false;
  engine::GameObject* cover = covering(play->object());
  if (!cover) return press(play->object(), kInMenu, "play");
  engine::Button* close = nearest_button_around(*cover, play->object());
  return close && press(close->object(), kAfterPress, "close " + cover->name);
}

// What a press on the object would reach instead of it (a pop-up over it); null if it reaches the object.
engine::GameObject* AutoPlayer::covering(const engine::GameObject& object) const {
  std::optional<engine::Vec2> at = engine::screen_point_of(world_, object);
  const engine::EventSystem* events = world_.find_service<engine::EventSystem>();
  if (!at || !events) return nullptr;
  engine::GameObject* hit = world_.service<engine::EventSystem>().press_target_at(*at);
  for (const engine::GameObject* o = hit; o; o = o->parent()) {
    if (o == &object) return nullptr;
  }
  return hit;
}

// The first button that takes a press in the smallest part of the scene around `cover` that has one and
// does not hold `spare`: the pop-up's own button that puts it away.
engine::Button* AutoPlayer::nearest_button_around(engine::GameObject& cover, const engine::GameObject& spare) const {
  for (engine::GameObject* around = &cover; around; around = around->parent()) {
    for (const engine::GameObject* o = &spare; o; o = o->parent()) {
      if (o == around) return nullptr;
    }
    if (engine::Button* button = clickable_button_below(around)) return button;
  }
  return nullptr;
}

bool AutoPlayer::press(engine::GameObject& object, int then_wait, std::string what) {
  std::optional<engine::Gesture> gesture = engine::press_gesture(world_, object);
  if (!gesture) return false;
  gesture_ = std::move(*gesture);
  next_ = 0;
  wait(then_wait);
  note(std::move(what));
  return true;
}

void AutoPlayer::drag_onto(engine::GameObject& from, engine::Vec2 release, int then_wait, std::string what) {
  std::optional<engine::Vec2> start = engine::screen_point_of(world_, from);
  gesture_ = start ? engine::drag_gesture(*start, release) : engine::Gesture{};
  next_ = 0;
  wait(then_wait);
  note(std::move(what));
}

// The drop is judged by a ray cast a little above the pointer (the controller's offset); releasing that
// much lower puts the ray on the cell's centre. A group's members are probed under the pointer itself,
// so for a group the pointer stays closer to the cell.
engine::Vec2 AutoPlayer::drop_point_for_cell(const engine::GameObject& cell, float share_of_offset) const {
  engine::Vec2 at = engine::screen_point_of(world_, cell).value_or(engine::Vec2{});
  return {at.x, at.y - drop_offset() * share_of_offset};
}

float AutoPlayer::drop_offset() const {
  const battle::starter* battle = battle_.get();
  const board::mover* drags = battle ? battle->get<board::mover>() : nullptr;
  return drags ? drags->offsetY : 0;
}

engine::Button* AutoPlayer::fight_button(battle::starter& battle) const {
  battle::tutactivate* tutorial = battle.get<battle::tutactivate>();
  return tutorial ? tutorial->fightbtn.get() : nullptr;
}

}  // namespace game
