#include "game/auto_player.h"

#include <algorithm>
#include <array>
#include <cmath>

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
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/auto_player_board.h"
#include "game/auto_player_buttons.h"
#include "game/auto_player_match.h"
#include "game/auto_player_menu.h"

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
constexpr int kCreditWait = 120;          // the menu credits a battle's gems and keys 1.5 s after it opens
constexpr int kMostMenuMoves = 60;        // a purchase that keeps failing must not hold the campaign up
constexpr int kMatchTap = 60;             // a player's pace at the counter: a tap a second
constexpr int kBattlesPerMatch = 5;
constexpr int kLongestSearch = 600;    // frames; a partner is found 3 s after the press
constexpr float kScrollMargin = 0.1f;  // of the list's height: an item this near its edge is scrolled in

// The cards by what they give, best first when the base is sound.
constexpr std::array<const char*, 6> kCardOrder = {"dmgup",       "speedup", "critchance",
                                                   "multichance", "ADDCOIN", "healthup"};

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

std::string what_it_does(const MenuChoice& choice) {
  const std::string index = std::to_string(choice.index);
  switch (choice.kind) {
    case MenuChoice::Kind::EmptySlot: return "empty deck slot " + index;
    case MenuChoice::Kind::PickItem: return "put item " + index + " in the deck";
    case MenuChoice::Kind::TreeNode: return "claim the next tree node";
    case MenuChoice::Kind::Skill: return "upgrade skill " + std::to_string(choice.index + 1);
    case MenuChoice::Kind::ItemUpgrade: return "upgrade item " + index;
    case MenuChoice::Kind::BaseHealth: return "buy base health";
  }
  return "";
}

engine::ScrollView* scroll_view_around(engine::GameObject& object) {
  for (engine::GameObject* o = object.parent(); o; o = o->parent()) {
    if (auto* view = o->get<engine::ScrollView>()) return view;
  }
  return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::World& world) : world_(world), battles_per_match_(kBattlesPerMatch) {}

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
  } else if (AutoPlayerMatch(world_).in_match()) {
    decide_in_match();
  } else {
    decide_in_menu();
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
  counted_match_ = false;
  looked_at_deck_ = false;
  menu_moves_ = 0;
  searching_ = false;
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
    battles_won_ += hud->done;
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
  if (moves_this_phase_ < kMostMovesAPhase && make_a_move(battle)) {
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

// One look at the board serves every move it weighs: none is made before the decision ends.
bool AutoPlayer::make_a_move(battle::starter& battle) {
  const AutoPlayerBoard board(world_, battle);
  return merge_on_board(board) || take_offer(battle, board) || reroll(battle);
}

// A placed piece dropped on an equal powered one frees its cell and raises the other's level; it is
// done only where taking the piece away cuts no other piece off the network. A piece the network does
// not reach moves to a cell where it does.
bool AutoPlayer::merge_on_board(const AutoPlayerBoard& board) {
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
bool AutoPlayer::take_offer(battle::starter& battle, const AutoPlayerBoard& board) {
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
  engine::Button* play = AutoPlayerMenu(world_).play_button();
  return play && reach(*play, kInMenu, "play");
}

// The battle's rewards are credited before anything is spent or staked.
void AutoPlayer::decide_in_menu() {
  // A search that opened no match (a pop-up took the press) is given up.
  if (searching_ && world_.frame() > searching_since_ + kLongestSearch) searching_ = false;
  if (searching_ || world_.frame() < scene_frame_ + kCreditWait) {
    wait(kAfterPress);
    return;
  }
  if (spend_in_menu()) return;
  if (match_due()) {
    engine::Button* find = AutoPlayerMenu(world_).last_open_find_button();
    if (find && reach(*find, kAfterPress, "find a partner for a match")) {
      if (pressed_target_) {
        searching_ = true;
        searching_since_ = world_.frame();
        battles_at_last_match_ = battles_finished_;
      }
      return;
    }
  }
  if (!start_menu_battle()) wait(kInMenu);
}

// The deck screen is looked at first: it draws the items' locks afresh.
bool AutoPlayer::spend_in_menu() {
  if (menu_moves_ >= kMostMenuMoves) return false;
  AutoPlayerMenu menu(world_);
  if (!looked_at_deck_) {
    looked_at_deck_ = true;
    engine::Button* tab = menu.deck_tab();
    if (tab && tab->clickable()) {
      ++menu_moves_;
      return press(tab->object(), kAfterPress, "look at the deck");
    }
  }
  std::optional<MenuChoice> choice = next_menu_choice(menu.shown());
  engine::Button* button = choice ? menu.button_for(*choice) : nullptr;
  if (!button) return false;
  ++menu_moves_;
  return reach(*button, kAfterPress, what_it_does(*choice));
}

bool AutoPlayer::match_due() const {
  return battles_per_match_ > 0 && battles_finished_ - battles_at_last_match_ >= battles_per_match_;
}

void AutoPlayer::decide_in_match() {
  AutoPlayerMatch match(world_);
  if (match.over() && !counted_match_) {
    counted_match_ = true;
    ++matches_finished_;
    matches_won_ += match.won();
    note(match.won() ? "match won" : "match lost");
  }
  engine::Button* next = match.next_press();
  if (!next || !reach(*next, match.over() ? kAfterPress : kMatchTap, "press " + next->object().name)) {
    wait(kAfterPress);
  }
}

bool AutoPlayer::reach(engine::Button& button, int then_wait, std::string what) {
  pressed_target_ = false;
  engine::GameObject& object = button.object();
  if (!object.active_in_hierarchy()) {
    engine::Button* tab = button_showing(world_, object);
    const bool opened =
        tab && tab->object().active_in_hierarchy() && reach(*tab, kAfterPress, "open the screen of " + object.name);
    pressed_target_ = false;
    return opened;
  }
  if (!button.clickable()) return false;
  engine::GameObject* cover = covering(object);
  if (scroll_towards(object, cover != nullptr)) return true;
  if (!cover) return pressed_target_ = press(object, then_wait, std::move(what));
  engine::Button* close = nearest_button_around(*cover, object);
  return close && press(close->object(), kAfterPress, "close " + cover->name);
}

// A finger's drag on the list brings the object towards the list's middle.
bool AutoPlayer::scroll_towards(engine::GameObject& object, bool covered) {
  engine::ScrollView* view = scroll_view_around(object);
  engine::RectTransform* port = view ? view->viewport.get() : nullptr;
  if (!port) port = view ? view->get<engine::RectTransform>() : nullptr;
  std::optional<engine::Vec2> at = engine::screen_point_of(world_, object);
  if (!port || !at) return false;
  const engine::ScreenRect rect = port->screen_rect();
  const engine::Vec2 middle{rect.x + rect.width / 2, rect.y + rect.height / 2};
  const float off = view->horizontal ? at->x - middle.x : at->y - middle.y;
  const float size = view->horizontal ? rect.width : rect.height;
  // A covered object is brought to the middle, where nothing lies over the list.
  const float margin = covered ? kScrollMargin : 0.5f - kScrollMargin;
  if (std::abs(off) <= margin * size) return false;
  // The finger goes down on the list, on the side of the object, where its items take the press.
  const engine::Vec2 from{std::clamp(at->x, rect.x + 0.2f * rect.width, rect.x + 0.8f * rect.width),
                          std::clamp(at->y, rect.y + 0.2f * rect.height, rect.y + 0.8f * rect.height)};
  const float step = std::clamp(-off, -size / 3, size / 3);
  const engine::Vec2 to = view->horizontal ? engine::Vec2{from.x + step, from.y} : engine::Vec2{from.x, from.y + step};
  gesture_ = engine::drag_gesture(from, to);
  next_ = 0;
  wait(kAfterDrop);
  note("scroll towards " + object.name);
  return true;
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
