// Fight and back to build: what each switch does, in order, to the offers, pieces, weapons, panel,
// core piece, hand and tutorial counter.
#include "battle_world.h"
#include "combat/shootitem.h"

using battle::ingame;
using board::itemui;
using combat::shootitem;

namespace battle_test {
namespace {

// Every test starts on level 1 with one weapon piece already placed and half a second run, so
// gun() and placed have something for fight and stopfight to switch.
class Phases : public BattleWorld {
 protected:
  void SetUp() override {
    begin(1);
    placed = &place_weapon_piece(3);
    run(0.5f);
  }
  shootitem& gun() const { return *placed->object().in_children<shootitem>(); }
  engine::Animator& spinner() const { return *battle->propelmain->object().child(1)->get<engine::Animator>(); }

  itemui* placed = nullptr;
};

TEST_F(Phases, FightStartsTheWaveAndLocksAndPowersTheBoard) {
  battle->genrandom();
  ASSERT_FALSE(live_offers().empty());
  // The hand and the weapon switch are put in the state that fight must reverse, so the checks
  // below cannot pass on their starting values.
  hand->object().set_active(true);
  gun().fightoff = true;
  battle->propelmain->done1 = true;

  battle->fight();

  EXPECT_EQ(wave_label->text, "Waves 1/1") << "the wave generator labels the first wave";
  EXPECT_TRUE(warning_shown(ingame::kWaveWarning));
  EXPECT_TRUE(panel->get_bool("fight"));
  EXPECT_EQ(state_of(spinner()), "Propel");
  EXPECT_TRUE(live_offers().empty()) << "unbought offers are lost";
  EXPECT_FALSE(hand->object().active_self());
  EXPECT_TRUE(placed->no);
  EXPECT_FALSE(gun().fightoff);
  EXPECT_TRUE(battle->propelmain->done1) << "the attack walk starts from the core piece";
  // The offers already count as gone right after fight, but they leave their parent only once
  // frames have run.
  run(0.1f);
  EXPECT_EQ(offers->child_count(), 0);
}

// The walk starts at the core piece at once, so a weapon there shows whether fightoff was cleared first.
TEST_F(Phases, FightClearsTheWeaponsSwitchBeforeTheWalkStarts) {
  itemui& core = *battle->propelmain;
  // The weapon hangs under the core piece, which the walk reaches inside fight itself. With
  // fightoff still set at that moment the gun would not be shooting, and no time is run here that
  // could hide a wrong order.
  auto& core_gun = world.create("CoreWeapon", &core.object()).add_component<shootitem>();
  core_gun.fightoff = true;
  battle->fight();
  EXPECT_TRUE(core_gun.shooting);
}

TEST_F(Phases, StopfightUnlocksTheBoardAndShowsTheChestHalfASecondLater) {
  battle->fight();
  battle->stopfight();
  EXPECT_FALSE(panel->get_bool("fight"));
  EXPECT_EQ(state_of(spinner()), "idle");
  EXPECT_TRUE(gun().fightoff);
  EXPECT_FALSE(gun().shooting);
  EXPECT_FALSE(placed->no);
  // The two checks bracket the half second: still hidden at 0.45 and shown by 0.55.
  run(0.45f);
  EXPECT_FALSE(chest->active_self());
  run(0.1f);
  EXPECT_TRUE(chest->active_self());
}

// Today the key pressed mid-fight started the walk and locked the board again.
TEST_F(Phases, FightDoesNothingWhileAFightRunsOrOnceTheBattleIsOver) {
  // With three waves, clearing the first one returns to build instead of ending the battle, so a
  // later fight can be tried.
  waves->totalwaves = 3;
  waves->wave1num = 2;
  waves->wave1delay = 1;
  battle->fight();
  EXPECT_TRUE(battle->fighting());
  run(0.5f);
  // These offers are the witness for the second press: a fight that really started would destroy
  // them.
  battle->genrandom();
  const size_t offers_before = live_offers().size();
  battle->fight();
  EXPECT_EQ(live_offers().size(), offers_before) << "the second press destroyed nothing";
  EXPECT_EQ(waves->wavecounter, 0);
  // The wave gets time to put its enemies under wave_parent. Detaching them afterwards stands for
  // killing them, since an empty parent counts as a cleared wave.
  run(2.0f);
  while (wave_parent->child_count() > 0) wave_parent->child(0)->set_parent(nullptr, true);
  run(0.1f);
  EXPECT_FALSE(battle->fighting()) << "back to build when the wave is cleared";
  battle->fight();
  EXPECT_TRUE(battle->fighting());

  // The running fight is stopped after the loss, so the last press is refused because the battle
  // is lost and not because a fight is still on.
  hud->loseon();
  battle->stopfight();
  EXPECT_FALSE(battle->fighting());
  battle->fight();
  EXPECT_FALSE(battle->fighting()) << "a lost battle fights no more";
}

struct TutorialCase {
  int before;
  bool fight;
  int after;
  bool opens_cells;
  bool hand_shown;
};

// Only two cases move the counter: fight takes 3 to 4 and opens the cells, and stopfight takes 1
// to 2 and shows the hand. The other four must leave the counter, cells and hand alone.
TEST_F(Phases, TheTutorialCounterMovesOnlyAtItsSteps) {
  const TutorialCase cases[] = {
      {3, true, 4, true, false},  {1, true, 1, false, false},  {50, true, 50, false, false},
      {1, false, 2, false, true}, {2, false, 2, false, false}, {4, false, 4, false, false},
  };
  for (const TutorialCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tut " << c.before << (c.fight ? " fight" : " stopfight"));
    // An earlier case may have left a fight running, and fight would then do nothing. This comes
    // before the counter is stored because stopfight itself moves a counter of 1 to 2.
    if (c.fight) battle->stopfight();
    store("tut", c.before);
    tutorial->tiles = {cells_of(1)[2], cells_of(1)[3]};
    // All cells are closed and the hand hidden just before the call under test, so an open cell or
    // a visible hand can only come from that call.
    tutorial->step2deactive();
    hand->object().set_active(false);
    c.fight ? battle->fight() : battle->stopfight();
    EXPECT_EQ(stored("tut"), c.after);
    EXPECT_EQ(accepts_drops(*cells_of(1)[2]), c.opens_cells);
    EXPECT_EQ(accepts_drops(*cells_of(1)[3]), c.opens_cells);
    EXPECT_EQ(hand->object().active_self(), c.hand_shown);
    if (c.hand_shown) {
      EXPECT_EQ(state_of(*hand), "handchestopen");
    }
  }
}

}  // namespace
}  // namespace battle_test
