/*
 * Fills the offer container for a build phase and empties it again. Both layouts place their
 * pieces through create_offer, which also gives each piece its links to the battle. The stored
 * tutorial step decides which layout runs: lay_out_offers hands over to the fixed one through
 * genrandomtut, or else draws at random. A reroll pays first, then clears the container, then lays
 * out anew through genrandom, so the tutorial choice is made again each time.
 */
#include "battle/offers.h"

#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "engine/core/saturating.h"
#include "engine/core/world.h"
#include "progress/tutorial_step.h"

namespace battle {

namespace {

// Branch index and pick-up lock of the three fixed tutorial offers.
struct FixedOffer {
  int branch;
  bool locked;
};
// Indexed by offer point: point 0 shows branch 0 and can be picked up, point 1 shows branch 5 and
// point 2 branch 4, both locked.
constexpr FixedOffer kTutorialOffers[] = {{0, false}, {5, true}, {4, true}};

// Returns null, with nothing created, when the template, the container or the offer point is
// missing, so callers must test the result before using it. A group template holds several pieces,
// hence the loop that links each one.
engine::GameObject* create_offer(starter& battle, const engine::Template& original, int point) {
  engine::GameObject* container = battle.genparent.get();
  const auto& points = battle.genpoints;
  engine::GameObject* spot = point < static_cast<int>(points.size()) ? points[point].get() : nullptr;
  if (!original || !container || !spot) return nullptr;
  engine::World& world = battle.world();
  engine::GameObject* offer =
      world.instantiate(original, spot->transform().position(), engine::Quat::identity(), container);
  offer->transform().set_local_rotation(engine::Quat::identity());
  board::mover* controller = battle.get<board::mover>();
  for (board::itemui* piece : offer->all_in_children<board::itemui>(true)) {
    piece->wavegen = battle.wavegen.get();
    piece->mover = controller;
    piece->mainpropel = battle.propelmain;
  }
  return offer;
}

}  // namespace

void lay_out_offers(starter& battle) {
  battle.levelLoader.Loadtut();
  const int tut = battle.levelLoader.tut;
  if (tut == progress::kTutorialFirstFight || tut == progress::kTutorialAwaitingMerge) {
    battle.point_hand("handtut1");
    battle.genrandomtut();
    tutactivate* tutorial = battle.get<tutactivate>();
    if (!tutorial) return;
    tutorial->hide_reroll();
    if (tut == progress::kTutorialFirstFight) tutorial->step1deactive();
    return;
  }
  engine::Random& random = battle.world().random();
  // The upper bound is exclusive, as the group index below also needs, so the draw is 0, 1 or 2
  // and only 2 brings a group.
  if (random.range(0, 3) == 2) {
    create_offer(battle, battle.itemp, 0);
    const auto& groups = battle.itemp2;
    if (!groups.empty()) {
      create_offer(battle, groups[random.range(0, static_cast<int>(groups.size()))], starter::kGroupPoint);
    }
    return;
  }
  for (int point = 0; point < 3; ++point) create_offer(battle, battle.itemp, point);
}

void lay_out_tutorial_offers(starter& battle) {
  for (int point = 0; point < 3; ++point) {
    engine::GameObject* offer = create_offer(battle, battle.itemp, point);
    board::itemui* piece = offer ? offer->get<board::itemui>() : nullptr;
    if (!piece) continue;
    // The index goes up to 5, so a piece used here needs at least six entries in `branches`.
    if (engine::GameObject* branch = piece->branches[kTutorialOffers[point].branch].get()) branch->set_active(true);
    if (kTutorialOffers[point].locked) piece->no = true;
  }
}

// A free reroll left in the battle is used before any coins are.
void reroll_offers(starter& battle) {
  battle::wavegen* generator = battle.wavegen.get();
  if (!generator) return;
  if (battle.has_free_reroll()) {
    battle.use_free_reroll();
  } else {
    // With a price of 5, a balance of 4 stops here with the offers untouched, while 5 goes on and
    // leaves 0.
    if (generator->coinstart < starter::kRerollPrice) return;
    generator->coinstart = engine::saturating_sub(generator->coinstart, starter::kRerollPrice);
  }
  // Must come before genrandom: destroy_offers takes whatever the container holds, so afterwards
  // it would take the new offers too.
  destroy_offers(battle);
  battle.genrandom();
  battle.write_coins();
  battle.pop_coins();
  battle.show_spent(starter::kRerollPrice);
}

void destroy_offers(starter& battle) {
  engine::GameObject* container = battle.genparent.get();
  if (!container) return;
  for (int i = 0; i < container->child_count(); ++i) {
    if (engine::GameObject* offer = container->child(i)) battle.world().destroy(*offer);
  }
}

}  // namespace battle
