// The piece templates as the offers copy them: six weapon variants with their prices, connectors that
// can be lit and unlit, a price tag on the leader only, and groups whose members are linked.
#include <gtest/gtest.h>

#include <set>

#include "board/direction.h"
#include "board_world.h"
#include "combat/shootitem.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_effect.h"
#include "engine/data/asset_reader.h"
#include "engine/data/scene_loader.h"
#include "engine/input/pointer_gestures.h"
#include "engine/ui/text.h"
#include "support/hex_layout.h"

using board::itemui;
using combat::shootitem;

namespace board_test {
namespace {

using engine::GameObject;

// Loads the piece templates from the asset folder, copies them into the fixture's world and ties
// every piece to that world's drag, waves and core. Structure is checked straight after the copy,
// before a frame runs, because set-up then activates a variant and changes what is seen. Behaviour
// is checked after 0.8 s, when set-up and pop-in are over, by dragging pieces onto cells or each
// other and reading the cells, levels and coins that result.
const char* const kGroups[] = {"$templates/piece_pair_up.json", "$templates/piece_pair_down.json",
                               "$templates/piece_trio_line.json", "$templates/piece_trio_fan.json"};

class TemplateTest : public BoardWorld {
 protected:
  // The cells cover every drop made below: (1,1) for the single pieces, and (0,1), (1,1) and (2,0)
  // for the line of three.
  void SetUp() override { lay_board({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}, {board::kTop}); }

  // Copies a template under the offers and sets the three links that lead to objects of this
  // world. That has to happen before the first frame, when the pieces start to use them. Going
  // through all pieces found in the copy lets one helper serve single pieces and groups.
  GameObject& copy(const char* reference, engine::Vec3 at) {
    engine::Template t = loader.load_template(reference);
    GameObject* made = world.instantiate(t, at, {}, offers);
    for (itemui* piece : made->all_in_children<itemui>()) {
      piece->mover = drag;
      piece->wavegen = waves;
      piece->mainpropel = core;
    }
    return *made;
  }

  // The base class is built before this member, so the world already exists when the loader takes
  // it.
  engine::SceneLoader loader{world, engine::AssetReader(HB_ASSET_DIR)};
};

// Call this on a fresh copy only, since it expects every variant to be inactive. A failed ASSERT
// here leaves this helper but not the test that called it.
void expect_sound_piece(const itemui& piece) {
  ASSERT_EQ(piece.items.size(), 6u);
  ASSERT_EQ(piece.itemsprice.size(), 6u);
  for (int k = 0; k < 6; ++k) {
    GameObject* variant = piece.items[k].get();
    ASSERT_NE(variant, nullptr);
    EXPECT_FALSE(variant->active_self());
    shootitem* gun = variant->get<shootitem>();
    ASSERT_NE(gun, nullptr);
    // The index is what ties things together: variant k must carry weapon number k, because its
    // price is looked up as itemsprice[k].
    EXPECT_EQ(gun->itemnum, k);
    EXPECT_EQ(gun->itemlevel, 1);
    EXPECT_GT(piece.itemsprice[k], 0);
  }
  for (const auto& branch : piece.branches) {
    ASSERT_TRUE(branch);
    auto* rails = branch->get<engine::Animator>();
    ASSERT_NE(rails, nullptr);
    for (const char* state : {"rail", "rail1", "rail2"}) EXPECT_NE(rails->states.find(state), nullptr) << state;
  }
  EXPECT_EQ(piece.object().tag, "mold");
  EXPECT_TRUE(piece.placed);
  EXPECT_TRUE(piece.joinp);
  EXPECT_EQ(piece.levels.size(), 4u);
}

TEST_F(TemplateTest, TheSinglePieceHasSixVariantsConnectorsAndAPriceTag) {
  GameObject& made = copy("$templates/piece.json", {0, 0, -9.2f});
  itemui& piece = *made.get<itemui>();
  expect_sound_piece(piece);
  EXPECT_NE(piece.pricetag(), nullptr);
  // The connector objects exist in every direction, as checked above, but none is switched on
  // until an offer is set up.
  for (int d = 0; d < 6; ++d) EXPECT_FALSE(has_branch(piece, d));
}

TEST_F(TemplateTest, GroupsHaveTheirLeaderFirstAndLinkedMembers) {
  for (const char* reference : kGroups) {
    SCOPED_TRACE(reference);
    GameObject& holder = copy(reference, {0, 0, -9.2f});
    EXPECT_EQ(holder.tag, "holder");
    ASSERT_GE(holder.child_count(), 2);
    ASSERT_LE(holder.child_count(), 3);
    std::vector<itemui*> members = holder.all_in_children<itemui>();
    ASSERT_EQ(static_cast<int>(members.size()), holder.child_count());
    // The leader has to be the first child, since it alone carries the price tag for the group.
    EXPECT_NE(members[0]->pricetag(), nullptr);
    for (size_t k = 0; k < members.size(); ++k) {
      expect_sound_piece(*members[k]);
      if (k == 0) continue;
      EXPECT_EQ(members[k]->pricetext.get(), nullptr);
    }
    // Every member is linked to the leader or to the member before it.
    for (size_t k = 1; k < members.size(); ++k) {
      bool linked = false;
      for (size_t other = 0; other < k; ++other) {
        // Members share one parent, so the difference of their local positions is the gap between
        // their cells.
        engine::Vec3 gap = members[k]->transform().local_position() - members[other]->transform().local_position();
        for (int d = 0; d < 6; ++d) {
          engine::Vec3 step = test_support::cell_offset(test_support::step({0, 0}, d));
          bool beside = (gap - step).length() < 1e-3f;
          // A link may be drawn from either side. For a member above another, the lower one's top
          // connector will do, and so will the upper one's bottom connector.
          if (beside && (has_branch(*members[other], d) || has_branch(*members[k], board::opposite(d)))) linked = true;
        }
      }
      EXPECT_TRUE(linked) << "member " << k;
    }
    world.destroy(holder);
    // Lets the removal finish before the next group is copied to the same point.
    world.step();
  }
}

TEST_F(TemplateTest, ACopiedOfferPopsInShowsItsPriceAndLandsWhereItIsDropped) {
  set_tut(50);
  set_allowed({0, 5});
  set_coins(100);
  GameObject& made = copy("$templates/piece.json", {0, 0, -9.2f});
  itemui& piece = *made.get<itemui>();
  run(0.8f);
  EXPECT_FLOAT_EQ(made.transform().local_scale().x, 1.0f);
  EXPECT_EQ(piece.pricetext->text, std::to_string(piece.pricenum));
  ASSERT_NE(piece.weapon(), nullptr);
  // The price has to belong to the weapon on show, whichever of the variants 0 to 5 was drawn.
  EXPECT_EQ(piece.pricenum, piece.itemsprice[piece.weapon()->weapon_number()]);
  ASSERT_TRUE(engine::drag(world, made, cell({1, 1}).object()));
  EXPECT_EQ(piece.tile.get(), &cell({1, 1}));
  // The drop is the purchase: the coins fall by the piece's price, once.
  EXPECT_EQ(waves->coinstart, 100 - piece.pricenum);
}

// The template's weapon is combat's: a merge raises its level and shows the next badge.
TEST_F(TemplateTest, TwoCopiedPiecesOfOneVariantMergeIntoOneOfTheNextLevel) {
  set_tut(50);
  // One allowed value gives both copies the same variant, which the merge depends on.
  set_allowed({2});
  set_coins(100);
  GameObject& kept = copy("$templates/piece.json", {-3, 0, -9.2f});
  GameObject& merged = copy("$templates/piece.json", {3, 0, -9.2f});
  run(0.8f);
  itemui& target = *kept.get<itemui>();
  ASSERT_TRUE(engine::drag(world, kept, cell({1, 1}).object()));
  ASSERT_TRUE(engine::drag(world, merged, kept));
  world.step();
  shootitem* gun = kept.in_children<shootitem>();
  ASSERT_NE(gun, nullptr);
  EXPECT_EQ(gun->itemnum, 2);
  EXPECT_EQ(gun->itemlevel, 2);
  // The badges are counted from 0, so levels[1] is the one for level 2.
  EXPECT_TRUE(target.levels[1]->active_self());
  EXPECT_EQ(offers->child_count(), 0) << "the merged piece is gone";
  // Both pieces are paid for, the one placed and the one merged into it. At a price of 10 each, 80
  // of the 100 coins would remain.
  EXPECT_EQ(waves->coinstart, 100 - 2 * target.pricenum);
}

TEST_F(TemplateTest, ACopiedGroupLandsOnTheCellsUnderItsMembers) {
  set_coins(100);
  GameObject& holder = copy("$templates/piece_trio_line.json", {0, 0, -9.2f});
  run(0.8f);
  std::vector<itemui*> members = holder.all_in_children<itemui>();
  ASSERT_EQ(members.size(), 3u);
  // The variants are not fixed in this test, so the expected price is read from the leader and
  // checked against the members' sum instead of being written as a number.
  int price = members[0]->totalprice;
  EXPECT_EQ(price, members[0]->pricenum + members[1]->pricenum + members[2]->pricenum);
  // The line runs (0,0) (1,0) (2,-1) from the leader; dropped with the leader over (0,1).
  ASSERT_TRUE(engine::drag(world, members[0]->object(), cell({0, 1}).object()));
  EXPECT_EQ(members[0]->tile.get(), &cell({0, 1}));
  EXPECT_EQ(members[1]->tile.get(), &cell({1, 1}));
  EXPECT_EQ(members[2]->tile.get(), &cell({2, 0}));
  EXPECT_EQ(waves->coinstart, 100 - price);
}

}  // namespace
}  // namespace board_test
