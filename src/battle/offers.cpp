// The offers of a build phase: laid out at the offer points under the offer container, fixed during
// the first two build phases of the tutorial, replaced by a paid reroll.
#include "battle/starter.h"

#include "battle/tutactivate.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"

namespace {

// "tut" values of the tutorial's first two build phases.
constexpr int kTutorialFirstFight = 1;
constexpr int kTutorialAwaitingMerge = 2;

// Branch index and pick-up lock of the three fixed tutorial offers.
struct FixedOffer {
  int branch;
  bool locked;
};
constexpr FixedOffer kTutorialOffers[] = {{0, false}, {5, true}, {4, true}};

}  // namespace

void starter::genrandom() {
  levelLoader.Loadtut();
  const int tut = levelLoader.tut;
  if (tut == kTutorialFirstFight || tut == kTutorialAwaitingMerge) {
    if (engine::Animator* pointer = hand.get()) pointer->play("handtut1");
    genrandomtut();
    tutactivate* tutorial = get<tutactivate>();
    if (!tutorial) return;
    if (engine::GameObject* button = tutorial->reroll.get()) button->set_active(false);
    if (tut == kTutorialFirstFight) tutorial->step1deactive();
    return;
  }
  engine::Random& random = world().random();
  if (random.range(0, 3) == 2) {
    create_offer(itemp, 0);
    if (!itemp2.empty()) create_offer(itemp2[random.range(0, static_cast<int>(itemp2.size()))], kGroupPoint);
    return;
  }
  for (int point = 0; point < 3; ++point) create_offer(itemp, point);
}

void starter::genrandomtut() {
  for (int point = 0; point < 3; ++point) {
    engine::GameObject* offer = create_offer(itemp, point);
    itemui* piece = offer ? offer->get<itemui>() : nullptr;
    if (!piece) continue;
    if (engine::GameObject* branch = piece->branches[kTutorialOffers[point].branch].get()) branch->set_active(true);
    if (kTutorialOffers[point].locked) piece->no = true;
  }
}

void starter::reroll() {
  ::wavegen* generator = wavegen.get();
  if (!generator || generator->coinstart < kRerollPrice) return;
  generator->coinstart -= kRerollPrice;
  destroy_offers();
  genrandom();
  write_coins();
  pop_coins();
}

engine::GameObject* starter::create_offer(const engine::Template& original, int point) {
  engine::GameObject* container = genparent.get();
  engine::GameObject* spot = point < static_cast<int>(genpoints.size()) ? genpoints[point].get() : nullptr;
  if (!original || !container || !spot) return nullptr;
  engine::GameObject* offer =
      world().instantiate(original, spot->transform().position(), engine::Quat::identity(), container);
  offer->transform().local_rotation = engine::Quat::identity();
  ::mover* controller = get<::mover>();
  for (itemui* piece : offer->all_in_children<itemui>(true)) {
    piece->wavegen = wavegen.get();
    piece->mover = controller;
    piece->mainpropel = propelmain;
  }
  return offer;
}
