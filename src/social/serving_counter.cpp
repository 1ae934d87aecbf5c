/*
 * Runs one customer queue from arrival to departure. start fills waiting_ from the first spot back
 * and gives the front customer an order; food lights matching slots or spills the tray; serve,
 * once the order is ready, counts the customer, moves them from waiting_ to leaving_ and closes up
 * the line. update destroys those in leaving_ when they have finished walking. An index in
 * waiting_ doubles as the spot number in line, so customers must be added in spot order, and front
 * is looked up afresh for each tap.
 */
#include "social/serving_counter.h"

#include <algorithm>

#include "board/combopart.h"
#include "engine/anim/particle_effect.h"
#include "engine/audio/audio_service.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"
#include "engine/physics/path_agent.h"
#include "engine/ui/button.h"
#include "social/CountdownTimer.h"
#include "social/match_customer.h"
#include "social/partner_names.h"

namespace social {

namespace {

// Only the player's own counter is heard; the partner's works in silence.
constexpr const char* kPlacedSound = "place";
constexpr const char* kRefusedSound = "blocked";
constexpr const char* kWrongSound = "base-hit";
constexpr const char* kServedSound = "coin";
// An unlit slot shows its food faintly.
constexpr float kPaleAlpha = 0.35f;

engine::Vec3 where(const engine::ObjectRef& object, engine::Vec3 otherwise) {
  const engine::GameObject* o = object.get();
  return o ? o->transform().position() : otherwise;
}

}  // namespace

void ServingCounter::describe(engine::Describe<ServingCounter>& d) {
  d.field("timer", &ServingCounter::timer)
      .field("partner", &ServingCounter::partner)
      .field("customer", &ServingCounter::customer)
      .field("line", &ServingCounter::line)
      .field("entrance", &ServingCounter::entrance)
      .field("exit", &ServingCounter::exit)
      .field("stations", &ServingCounter::stations)
      .field("foodnames", &ServingCounter::foodnames)
      .rule(engine::not_empty("foodnames", &ServingCounter::foodnames))
      .field("foodcolors", &ServingCounter::foodcolors)
      .field("shirts", &ServingCounter::shirts)
      .field("fewestfoods", &ServingCounter::fewestfoods, engine::at_least(1))
      .field("mostfoods", &ServingCounter::mostfoods)
      .rule(engine::not_below("mostfoods", &ServingCounter::mostfoods, "fewestfoods", &ServingCounter::fewestfoods))
      .field("walkspeed", &ServingCounter::walkspeed, engine::positive())
      .field("servebutton", &ServingCounter::servebutton)
      .field("cheer", &ServingCounter::cheer)
      .field("spilled", &ServingCounter::spilled)
      .op("food", &ServingCounter::food)
      .op("serve", &ServingCounter::serve);
}

// The line starts full, everyone on their spot.
void ServingCounter::start() {
  for (int spot = 0; spot < static_cast<int>(line.size()); ++spot) arrive(spot_position(spot), spot);
  if (MatchCustomer* first = front()) step_up(*first);
  refresh_serve_button();
}

void ServingCounter::update() {
  for (auto it = leaving_.begin(); it != leaving_.end();) {
    MatchCustomer* who = it->get();
    const engine::PathAgent* agent = who ? who->get<engine::PathAgent>() : nullptr;
    // Keeps only a customer still walking. One that is gone, lacks a PathAgent or has arrived
    // leaves the list, and erase hands back the next iterator, so it is not advanced again.
    if (who && agent && !agent->has_arrived()) {
      ++it;
      continue;
    }
    if (who) world().destroy(who->object());
    it = leaving_.erase(it);
  }
  // Repeated each frame because the timer can end the match without any tap here.
  refresh_serve_button();
}

// --- serving

void ServingCounter::food(int kind) {
  MatchCustomer* who = front();
  if (!who || match_over()) return;
  auto* order = who->get<board::combopart>();
  if (!order) return;
  bool placed = false;
  // Takes the first unlit slot of this kind; an active mark means lit. For an order of 2, 0, 2,
  // tapping 2 lights slot 0, then slot 2, and a third tap finds none and spills.
  for (int slot = 0; slot < static_cast<int>(who->order.size()) && !placed; ++slot) {
    if (who->order[slot] != kind || slot >= static_cast<int>(who->marks.size())) continue;
    const engine::Shape* mark = who->marks[slot].get();
    if (!mark || mark->object().active_self()) continue;
    // The slot also indexes order->foods, which take_order fills in step with who->order.
    order->add(slot);
    placed = true;
  }
  if (!placed) spill(*order);
  if (!partner) engine::audio().play(placed ? kPlacedSound : kWrongSound);
  refresh_serve_button();
}

// A food the order does not ask for (or one too many) costs the tray: it empties and the order starts
// again, so tapping every station in turn is no way to serve.
void ServingCounter::spill(board::combopart& order) {
  order.offfood();
  order.ready = false;
  if (engine::ParticleEffect* puff = spilled.get()) puff->play();
}

void ServingCounter::serve() {
  MatchCustomer* who = front();
  if (!who || match_over()) return;
  // Checked here too, as serve can be called without the button, for example by PartnerServing.
  if (!front_ready()) {
    if (!partner) engine::audio().play(kRefusedSound);
    return;
  }
  count_served();
  // Taken off the queue before the line moves, so that each index already equals the new spot; who
  // was fetched earlier and still means the served customer.
  waiting_.erase(waiting_.begin());
  send_off(*who);
  move_line_up();
  refresh_serve_button();
}

void ServingCounter::count_served() {
  if (!partner) engine::audio().play(kServedSound);
  if (engine::ParticleEffect* burst = cheer.get()) burst->play();
  CountdownTimer* match = timer.get();
  if (!match) return;
  if (partner) {
    match->addcstm();
  } else {
    match->addourcstm();
  }
}

// Everyone steps one spot forward, a new customer joins at the back and the first one orders.
void ServingCounter::move_line_up() {
  for (int spot = 0; spot < static_cast<int>(waiting_.size()); ++spot) {
    if (MatchCustomer* next = waiting_[spot].get()) walk(*next, spot_position(spot));
  }
  if (!line.empty()) {
    int last = static_cast<int>(line.size()) - 1;
    // With three spots the newcomer appears at the entrance and walks to spot 2. They join before
    // the step up below, so a line with a single spot has a customer to take the order from.
    arrive(where(entrance, spot_position(last)), last);
  }
  if (MatchCustomer* next = front()) step_up(*next);
}

MatchCustomer* ServingCounter::front() const { return waiting_.empty() ? nullptr : waiting_.front().get(); }

bool ServingCounter::front_ready() const {
  const MatchCustomer* who = front();
  const board::combopart* order = who ? who->get<board::combopart>() : nullptr;
  return order && order->ready;
}

std::vector<int> ServingCounter::open_kinds() const {
  std::vector<int> kinds;
  int named = static_cast<int>(foodnames.size());
  // A kind is an index into both foodnames and stations. With four names, three stations and
  // station 1 inactive the result is 0 and 2; kind 3 has no station and ends the loop.
  for (int kind = 0; kind < named; ++kind) {
    if (stations.empty()) {
      kinds.push_back(kind);
      continue;
    }
    if (kind >= static_cast<int>(stations.size())) break;
    const engine::GameObject* station = stations[kind].get();
    if (station && station->active_in_hierarchy()) kinds.push_back(kind);
  }
  return kinds;
}

bool ServingCounter::match_over() const {
  const CountdownTimer* match = timer.get();
  // Without a timer the counter stays open.
  return match && match->finish;
}

// --- customers

engine::Vec3 ServingCounter::spot_position(int spot) const {
  if (spot < 0 || spot >= static_cast<int>(line.size())) return transform().position();
  return where(line[spot], transform().position());
}

MatchCustomer* ServingCounter::arrive(engine::Vec3 from, int spot) {
  if (!customer) return nullptr;
  engine::GameObject* copy = world().instantiate(customer, from, engine::Quat::identity(), &object());
  auto* who = copy ? copy->get<MatchCustomer>() : nullptr;
  if (!who) return nullptr;
  engine::Random& random = world().random();
  if (engine::Shape* tag = who->nametag.get()) {
    tag->glyph = std::string(social::partner_names()[random.range(0, static_cast<int>(social::kPartnerNameCount))]);
  }
  if (engine::Shape* body = who->body.get(); body && !shirts.empty()) {
    body->fill = shirts[random.range(0, static_cast<int>(shirts.size()))];
  }
  // Hidden until step_up, so only a customer who has reached the front of the queue shows an
  // order.
  if (engine::GameObject* tray = who->tray.get()) tray->set_active(false);
  waiting_.push_back(engine::Ref<MatchCustomer>(who));
  walk(*who, spot_position(spot));
  return who;
}

void ServingCounter::walk(MatchCustomer& who, engine::Vec3 to) const {
  // Without a PathAgent the customer jumps to the spot, and update then treats a leaving one as
  // arrived.
  if (auto* agent = who.get<engine::PathAgent>()) {
    agent->speed = walkspeed;
    agent->set_destination(to);
  } else {
    who.transform().set_position(to);
  }
}

void ServingCounter::step_up(MatchCustomer& who) {
  take_order(who);
  if (engine::GameObject* tray = who.tray.get()) tray->set_active(true);
}

void ServingCounter::take_order(MatchCustomer& who) {
  auto* order = who.get<board::combopart>();
  if (!order) return;
  std::vector<int> kinds = open_kinds();
  // Slots and marks are read by the same index, so the shorter list sets the limit.
  int slots = static_cast<int>(std::min(who.slots.size(), who.marks.size()));
  // The + 1 makes mostfoods itself possible, as range leaves out its upper bound. With the
  // defaults 1 to 3 foods are drawn, and a tray of two slots cuts 3 down to 2 in the clamp. No
  // open kind gives an empty order.
  int wanted = kinds.empty() ? 0 : world().random().range(fewestfoods, mostfoods + 1);
  wanted = std::clamp(wanted, 0, slots);
  who.order.clear();
  order->foods.clear();
  for (int slot = 0; slot < slots; ++slot) {
    int kind = slot < wanted ? kinds[world().random().range(0, static_cast<int>(kinds.size()))] : -1;
    if (kind >= 0) {
      who.order.push_back(kind);
      const engine::Shape* mark = who.marks[slot].get();
      // A missing mark still takes an entry, so later slots keep their index.
      order->foods.push_back(mark ? engine::ObjectRef(&mark->object()) : engine::ObjectRef());
    }
    show_slot(who, slot, kind);
  }
  order->foodneed = wanted;
  centre_slots(who, wanted);
}

// The slots in use sit in the middle of the tray, as far apart as the tray's first two.
void ServingCounter::centre_slots(MatchCustomer& who, int used) const {
  if (used < 1 || who.slots.size() < 2 || !who.slots[0] || !who.slots[1]) return;
  // Slots at x 0, 1 and 2 have their middle at 1, so two in use go to 0.5 and 1.5. The first two
  // slots are both read and moved, so this relies on running once per customer; a second run would
  // start from shifted places.
  float first = who.slots[0].get()->transform().local_position().x;
  float spacing = who.slots[1].get()->transform().local_position().x - first;
  float middle = first + spacing * (static_cast<float>(who.slots.size()) - 1) / 2;
  for (int slot = 0; slot < used; ++slot) {
    if (engine::Shape* plate = who.slots[slot].get()) {
      engine::Vec3 at = plate->transform().local_position();
      at.x = middle + spacing * (slot - (used - 1) / 2.0f);
      plate->transform().set_local_position(at);
    }
  }
}

// A kind of -1 leaves the slot empty.
void ServingCounter::show_slot(MatchCustomer& who, int slot, int kind) const {
  engine::Shape* plate = who.slots[slot].get();
  engine::Shape* mark = who.marks[slot].get();
  if (plate) plate->object().set_active(kind >= 0);
  // food takes an active mark as lit, so a new order starts with its marks off.
  if (mark) mark->object().set_active(false);
  if (kind < 0) return;
  std::string name = kind < static_cast<int>(foodnames.size()) ? foodnames[kind] : "";
  // foodcolors may be shorter than foodnames; a kind past its end is shown white.
  engine::Color colour = kind < static_cast<int>(foodcolors.size()) ? foodcolors[kind] : engine::Color::white();
  if (plate) {
    plate->glyph = name;
    plate->fill = colour;
    plate->alpha = kPaleAlpha;
  }
  if (mark) {
    mark->glyph = name;
    mark->fill = colour;
  }
}

void ServingCounter::send_off(MatchCustomer& who) {
  // Without an exit the target is where the customer stands.
  walk(who, where(exit, who.transform().position()));
  leaving_.push_back(engine::Ref<MatchCustomer>(&who));
}

void ServingCounter::refresh_serve_button() {
  if (engine::Button* button = servebutton.get()) button->interactable = front_ready() && !match_over();
}

}  // namespace social
