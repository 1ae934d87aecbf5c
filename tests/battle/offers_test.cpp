// The offers of a build phase, the fixed tutorial offers and the reroll.
#include <cmath>

#include "battle_world.h"

using board::itemui;
using board::tile;

namespace battle_test {
namespace {

// Each test lays out offers through the battle and reads them back with live_offers; point_of
// turns a position into an offer point index, and clear_offers must run between phases so that one
// layout is not counted into the next.
class Offers : public BattleWorld {
 protected:
  void SetUp() override { begin(1); }
  // Which offer point an offer stands on, or -1.
  int point_of(const engine::GameObject& offer) const {
    for (size_t p = 0; p < points.size(); ++p) {
      engine::Vec3 a = offer.transform().position(), b = points[p]->transform().position();
      // Height is left out on purpose of the match: only x and z must agree, within 0.0001. The
      // first matching point wins, so two points at the same place would both read as the lower
      // index.
      if (std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f) return static_cast<int>(p);
    }
    return -1;
  }
  void clear_offers() {
    // Destroying marks an object and the world step then takes it out, so the next genrandom
    // starts from an empty layout.
    for (engine::GameObject* offer : live_offers()) world.destroy(*offer);
    world.step();
  }
};

TEST_F(Offers, AboutOneInThreeBuildPhasesOffersAGroupBesideASingle) {
  int groups = 0;
  const int phases = 600;
  for (int phase = 0; phase < phases; ++phase) {
    battle->genrandom();
    std::vector<engine::GameObject*> laid = live_offers();
    // The number of offers tells the two layouts apart: two means a single on point 0 and a group,
    // tagged "holder", on point 3; otherwise there must be three singles on points 0, 1 and 2.
    if (laid.size() == 2) {
      ++groups;
      EXPECT_EQ(point_of(*laid[0]), 0);
      EXPECT_NE(laid[0]->tag, "holder");
      EXPECT_EQ(point_of(*laid[1]), 3);
      EXPECT_EQ(laid[1]->tag, "holder");
    } else {
      ASSERT_EQ(laid.size(), 3u);
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(point_of(*laid[k]), k);
        EXPECT_NE(laid[k]->tag, "holder");
      }
    }
    clear_offers();
  }
  // One third of 600 phases is 200 groups, and the tolerance of 0.06 accepts roughly 164 to 236,
  // about three standard deviations either way.
  EXPECT_NEAR(static_cast<double>(groups) / phases, 1.0 / 3, 0.06);
}

TEST_F(Offers, EveryOfferedPieceIsBoundToTheBattle) {
  // Twelve random phases make it very likely that a group is among them: at one in three, none
  // would turn up in under one run of a hundred.
  for (int phase = 0; phase < 12; ++phase) {
    battle->genrandom();
    for (engine::GameObject* offer : live_offers()) {
      EXPECT_EQ(offer->parent(), offers);
      EXPECT_EQ(offer->transform().local_rotation(), engine::Quat::identity());
      // The search covers the whole subtree, so pieces below a group's holder are checked as well
      // as a single's own piece.
      for (itemui* piece : offer->all_in_children<itemui>(true)) {
        EXPECT_EQ(piece->wavegen.get(), waves);
        EXPECT_EQ(piece->mover.get(), drag);
        EXPECT_EQ(piece->mainpropel.get(), battle->propelmain.get());
      }
    }
    clear_offers();
  }
}

TEST_F(Offers, TutorialStepsLayOutTheFixedOffers) {
  struct Case {
    int tut;
    bool opens_first_cell_only;
  };
  std::vector<tile*> cells = cells_of(1);
  for (tile* t : cells) tutorial->tiles.emplace_back(t);
  tutorial->tile1 = cells[4];
  for (Case c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.tut);
    store("tut", c.tut);
    // Step 4 opens all cells again, which undoes what the previous case closed. The button states
    // below are likewise set to the opposite of what step 1 must produce.
    tutorial->step4deactive();
    fight_button->interactable = true;
    reroll_button->set_active(true);
    battle->genrandom();
    std::vector<engine::GameObject*> laid = live_offers();
    ASSERT_EQ(laid.size(), 3u);
    // Offer k must show just the branch at this index, so offer 1 shows branch 5 and the other
    // five stay off. Only offer 0 is free to take; the other two start with no set.
    const int branch[] = {0, 5, 4};
    const bool locked[] = {false, true, true};
    for (int k = 0; k < 3; ++k) {
      itemui& piece = *laid[k]->get<itemui>();
      EXPECT_EQ(point_of(*laid[k]), k);
      for (int b = 0; b < 6; ++b) EXPECT_EQ(piece.branches[b]->active_self(), b == branch[k]) << k << " " << b;
      EXPECT_EQ(piece.no, locked[k]);
    }
    EXPECT_EQ(state_of(*hand), "handtut1");
    EXPECT_FALSE(reroll_button->active_self());
    // In the step 1 case only cells[4] may accept a drop; in the step 2 case the right side is
    // true for every cell.
    for (tile* t : cells) EXPECT_EQ(accepts_drops(*t), !c.opens_first_cell_only || t == cells[4]);
    EXPECT_EQ(fight_button->interactable, !c.opens_first_cell_only) << "step 1 holds the fight back";
    clear_offers();
  }
}

TEST_F(Offers, RerollPaysFiveAndReplacesTheOffers) {
  struct Case {
    int coins;
    int after;
    bool replaced;
  };
  // Five coins is the exact price and leaves 0, four is one short and must change nothing, and
  // twelve leaves 7.
  for (Case c : {Case{5, 0, true}, Case{4, 4, false}, Case{12, 7, true}}) {
    SCOPED_TRACE(c.coins);
    battle->genrandom();
    std::vector<engine::GameObject*> before = live_offers();
    waves->coinstart = c.coins;
    // The placeholder shows whether reroll wrote the label at all: it must survive a refused
    // reroll.
    coin_label->text = "?";
    battle->reroll();
    EXPECT_EQ(waves->coinstart, c.after);
    std::vector<engine::GameObject*> after = live_offers();
    if (c.replaced) {
      EXPECT_EQ(coin_label->text, std::to_string(c.after));
      EXPECT_EQ(state_of(*coin_pop), "scale");
      // No step has run since reroll, so the old objects are only marked and their pointers can
      // still be read.
      for (engine::GameObject* old : before) EXPECT_TRUE(old->marked_for_destroy());
      EXPECT_FALSE(after.empty());
    } else {
      EXPECT_EQ(coin_label->text, "?");
      EXPECT_EQ(after, before);
    }
    clear_offers();
  }
}

TEST_F(Offers, RerollDuringTheTutorialLaysOutTheFixedOffersAgain) {
  store("tut", 2);
  waves->coinstart = 5;
  battle->reroll();
  std::vector<engine::GameObject*> laid = live_offers();
  ASSERT_EQ(laid.size(), 3u);
  EXPECT_TRUE(laid[1]->get<itemui>()->no);
}

TEST_F(Offers, MissingOfferPointsOrTemplatesLayOutWhatTheyCan) {
  // Two points leave no place for a third single or for a group, which stands on point 3. The
  // fixture's own points list is not shortened, so point_of can still recognise an offer on a
  // dropped point.
  battle->genpoints.resize(2);
  battle->itemp2.clear();
  for (int phase = 0; phase < 20; ++phase) {
    battle->genrandom();
    for (engine::GameObject* offer : live_offers()) EXPECT_LT(point_of(*offer), 2);
    clear_offers();
  }
}

}  // namespace
}  // namespace battle_test
