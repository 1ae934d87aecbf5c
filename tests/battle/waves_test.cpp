// The wave generator: the difficulty rate from stored progress, the wave routines and their spawns,
// boss groups, and the end of a wave, which either sends the battle back to build or wins it.
#include <climits>
#include <cmath>

#include "battle_world.h"
#include "combat/enemy.h"
#include "engine/store/memory_preference_store.h"

using battle::ingame;
using battle::wavegen;
using combat::enemy;

namespace battle_test {
namespace {

using engine::GameObject;

// Fixture that writes wave data straight into the generator and follows a battle through the
// children of the wave parent: spawns add to them, and a wave can end only when none are left.
// Tests stand in for kills by detaching enemies, so no combat is needed.
class Waves : public BattleWorld {
 protected:
  // A template like an enemy's: a root the wave parent holds and a body that may be mirrored.
  engine::Template enemy_template(const std::string& name) {
    GameObject& root = world.create_template(name);
    world.create("Body", &root);
    return {&root, name};
  }
  // Fills in the count, delay and templates of one wave. `wave` runs from 1 to 10 and is not
  // checked: wave 5 uses index 4 of each table, which is wave5num, wave5delay and wave5gen. `only`
  // replaces the generated templates when it is set.
  void give_wave(int wave, int count, float delay, int kinds = 1, const engine::Template& only = {}) {
    // The generator has a separate field for each wave, so these member pointers let a number
    // choose one. The three tables must stay in wave order, because they share the index wave - 1.
    static constexpr int wavegen::*kCounts[] = {
        &wavegen::wave1num, &wavegen::wave2num, &wavegen::wave3num, &wavegen::wave4num, &wavegen::wave5num,
        &wavegen::wave6num, &wavegen::wave7num, &wavegen::wave8num, &wavegen::wave9num, &wavegen::wave10num};
    static constexpr float wavegen::*kDelays[] = {
        &wavegen::wave1delay, &wavegen::wave2delay, &wavegen::wave3delay, &wavegen::wave4delay, &wavegen::wave5delay,
        &wavegen::wave6delay, &wavegen::wave7delay, &wavegen::wave8delay, &wavegen::wave9delay, &wavegen::wave10delay};
    static constexpr std::vector<engine::Template> wavegen::*kTemplates[] = {
        &wavegen::wave1gen, &wavegen::wave2gen, &wavegen::wave3gen, &wavegen::wave4gen, &wavegen::wave5gen,
        &wavegen::wave6gen, &wavegen::wave7gen, &wavegen::wave8gen, &wavegen::wave9gen, &wavegen::wave10gen};
    waves->*kCounts[wave - 1] = count;
    waves->*kDelays[wave - 1] = delay;
    auto& templates = waves->*kTemplates[wave - 1];
    templates.clear();
    for (int k = 0; k < kinds; ++k) templates.push_back(enemy_template("Enemy" + std::to_string(k)));
    if (only) templates = {only};
  }
  int enemies() const { return wave_parent->child_count(); }
  // What a kill does to the wave parent: the enemy leaves it at once.
  void kill_all() {
    while (wave_parent->child_count() > 0) wave_parent->child(0)->set_parent(nullptr, true);
  }
};

TEST_F(Waves, SetUpLabelsTheFirstWaveOfTheBattle) {
  waves->totalwaves = 5;
  begin(1);
  EXPECT_EQ(wave_label->text, "Waves 1/5");
  EXPECT_FALSE(warning_shown(ingame::kWaveWarning)) << "the label only, no warning";
  EXPECT_EQ(hud->coincount, 0);
}

// With 4 enemies and a delay of 0.5 s the spawns fall at 0, 0.5, 1.0 and 1.5 s, and the routine
// ends at 2.0 s, one delay after the last. The runs stop just before or just after these times.
TEST_F(Waves, AWaveSpawnsItsCountOneDelayApartAroundTheWaveParent) {
  begin(1);
  give_wave(1, 4, 0.5f, 3);
  battle->fight();
  EXPECT_EQ(enemies(), 1) << "the first spawn comes at once";
  EXPECT_EQ(wave_label->text, "Waves 1/1");
  EXPECT_EQ(hud->coincount, 10);
  EXPECT_TRUE(warning_shown(ingame::kWaveWarning));
  run(0.49f);
  EXPECT_EQ(enemies(), 1);
  run(0.02f);
  EXPECT_EQ(enemies(), 2);
  run(1.0f);
  ASSERT_EQ(enemies(), 4);
  bool mirrored = false, straight = false;
  for (int i = 0; i < enemies(); ++i) {
    const GameObject& spawned = *wave_parent->child(i);
    engine::Vec3 at = spawned.transform().position();
    EXPECT_LE(std::fabs(at.x), wavegen::kSpawnSpread);
    EXPECT_FLOAT_EQ(at.z, 12);
    EXPECT_EQ(spawned.transform().rotation(), engine::Quat::identity());
    float facing = spawned.child(0)->transform().local_scale().x;
    EXPECT_TRUE(facing == 1 || facing == -1) << facing;
    (facing < 0 ? mirrored : straight) = true;
  }
  EXPECT_TRUE(waves->once) << "the routine still waits after its last spawn";
  run(0.5f);
  EXPECT_FALSE(waves->once);
  EXPECT_EQ(waves->wavecounter, 1);
  EXPECT_TRUE(waves->checkchild);
  // Each flag adds one, so four enemies facing the same way would give 1. The result hangs on the
  // world's seed and on the order of random draws.
  EXPECT_EQ(mirrored + straight, 2) << "four draws of two faces; with this seed both appear";
}

// Three spawns 1 s apart end the routine at 3.0 s; the last look is at 3.1 s. A second routine
// would show as extra enemies or a counter of 2.
TEST_F(Waves, CheckwaveWhileAWaveRunsRelabelsButStartsNothing) {
  waves->totalwaves = 3;
  begin(1);
  give_wave(1, 3, 1.0f);
  waves->checkwave();
  run(0.5f);
  // The label and warnings are wiped first, so that what is seen afterwards can only come from the
  // second call.
  hide_warnings();
  wave_label->text.clear();
  waves->checkwave();
  EXPECT_EQ(wave_label->text, "Waves 1/3");
  EXPECT_TRUE(warning_shown(ingame::kWaveWarning));
  EXPECT_EQ(enemies(), 1) << "no second routine";
  run(2.6f);
  EXPECT_EQ(enemies(), 3);
  EXPECT_EQ(waves->wavecounter, 1);
}

// The spawns come at 0 and 1 s and the routine ends at 2 s. The parent is emptied at 1.1 s, the
// battle still runs at 1.6 s, and it is back in build at 2.05 s.
TEST_F(Waves, TheEndOfAWaveIsSeenOnlyAfterItsRoutineEnds) {
  waves->totalwaves = 3;
  begin(1);
  give_wave(1, 2, 1.0f);
  battle->fight();
  run(1.1f);
  kill_all();
  run(0.5f);
  EXPECT_TRUE(battle->fighting()) << "the last enemy went before the routine's final wait";
  EXPECT_TRUE(panel->get_bool("fight"));
  run(0.45f);
  EXPECT_FALSE(battle->fighting());
  EXPECT_FALSE(panel->get_bool("fight"));
  EXPECT_EQ(waves->wavecounter, 1);
  EXPECT_TRUE(waves->once1);
  EXPECT_FALSE(waves->checkchild);
  EXPECT_FALSE(victory->active_self());
}

TEST_F(Waves, AWaveEndsOnlyWhenTheWaveParentIsEmpty) {
  waves->totalwaves = 2;
  begin(1);
  give_wave(1, 2, 0.2f);
  battle->fight();
  run(1.0f);
  EXPECT_TRUE(battle->fighting());
  wave_parent->child(0)->set_parent(nullptr, true);
  run(0.1f);
  EXPECT_TRUE(battle->fighting());
  kill_all();
  run(0.05f);
  EXPECT_FALSE(battle->fighting());
}

// No wave data is given, so the counts keep their defaults. The counter moves on inside fight()
// itself, but the return to build is seen only after the world has run.
TEST_F(Waves, AWaveOfNoEnemiesEndsAtOnce) {
  waves->totalwaves = 2;
  begin(1);
  battle->fight();
  EXPECT_EQ(waves->wavecounter, 1);
  EXPECT_FALSE(waves->once);
  run(0.05f);
  EXPECT_FALSE(battle->fighting());
  battle->fight();
  run(0.05f);
  EXPECT_TRUE(victory->active_self()) << "the second and last wave, empty too, wins";
}

// Wave 5 spawns at 0 s and ends at 0.5 s, when the first boss comes. Each boss is followed by a
// wait of 0.5 + 3 = 3.5 s, so the second comes at 4.0 s and victory at 7.5 s. The looks at 3.95,
// 4.05, 7.45 and 7.55 s bracket the last two.
TEST_F(Waves, VictoryComesAfterTheBossGroupOfWaveFiveWhenTheBattleHasFiveWaves) {
  waves->totalwaves = 5;
  begin(1);
  // The counter holds the waves already finished, so 4 makes wave 5 the next to play.
  waves->wavecounter = 4;
  give_wave(5, 1, 0.5f);
  waves->wave5boss = {enemy_template("Boss"), enemy_template("Boss")};
  battle->fight();
  kill_all();
  run(0.45f);
  EXPECT_FALSE(warning_shown(ingame::kBossWarning));
  run(0.1f);
  EXPECT_TRUE(warning_shown(ingame::kBossWarning));
  EXPECT_EQ(enemies(), 1) << "the first boss comes as the wave ends";
  EXPECT_EQ(waves->wavecounter, 4) << "bosses belong to their wave";
  kill_all();
  run(3.4f);
  EXPECT_EQ(enemies(), 0);
  run(0.1f);
  EXPECT_EQ(enemies(), 1) << "the next boss 3 s later than the wave's own delay";
  kill_all();
  run(3.4f);
  EXPECT_FALSE(victory->active_self());
  run(0.1f);
  EXPECT_EQ(waves->wavecounter, 5);
  EXPECT_TRUE(victory->active_self());
  EXPECT_TRUE(battle->fighting()) << "a won battle does not go back to build";
}

TEST_F(Waves, AnEmptyBossGroupOfWaveSevenEndsTheWaveLikeAnyOther) {
  waves->totalwaves = 8;
  begin(1);
  waves->wavecounter = 6;
  give_wave(7, 1, 0.5f);
  battle->fight();
  kill_all();
  run(0.55f);
  EXPECT_FALSE(warning_shown(ingame::kBossWarning));
  EXPECT_EQ(waves->wavecounter, 7);
  EXPECT_FALSE(battle->fighting());
}

TEST_F(Waves, BossGroupsOfWavesFiveAndTenWarnEvenWhenEmpty) {
  for (int wave : {5, 10}) {
    SCOPED_TRACE(wave);
    hide_warnings();
    waves->totalwaves = 10;
    waves->wavecounter = wave - 1;
    // Cleared by hand because this test calls checkwave directly, without begin(), and a set flag
    // would keep a new routine from starting.
    waves->once = false;
    waves->checkwave();
    EXPECT_TRUE(warning_shown(ingame::kBossWarning));
    EXPECT_EQ(waves->wavecounter, wave);
  }
}

TEST_F(Waves, PastTheTenthWaveNothingStarts) {
  waves->totalwaves = 10;
  begin(1);
  waves->wavecounter = 10;
  // Wave 10 is given enemies so that replaying it by mistake would show as spawns.
  give_wave(10, 3, 0.5f);
  waves->checkwave();
  EXPECT_EQ(wave_label->text, "Waves 11/10");
  EXPECT_FALSE(waves->once);
  EXPECT_EQ(enemies(), 0);
}

// A template of health 10 at the default rate: wave n spawns it with 10 x (1 + 0.1 x (n - 1)).
TEST_F(Waves, HealthGrowsWithTheWaveAndBossesGrowWithTheirWave) {
  waves->totalwaves = 10;
  begin(1);
  GameObject& root = world.create_template("Foe");
  world.create("Body", &root);
  root.add_component<enemy>().hp = 10;
  const engine::Template foe{&root, "Foe"};
  // Wave 5 gives 10 x 1.4 = 14 and wave 10 gives 10 x 1.9 = 19. A boss of wave 5 also has 14; were
  // the counter raised before the bosses spawn, it would have 15.
  struct Case {
    int wave;
    bool boss;
    float health;
  } cases[] = {{1, false, 10}, {5, false, 14}, {10, false, 19}, {5, true, 14}, {10, true, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.boss ? "boss of wave " : "wave ") << c.wave);
    kill_all();
    // A pass advances the world by a single step, so the previous routine is still waiting.
    // Clearing the flag lets checkwave start the next case regardless.
    waves->once = false;
    waves->wavecounter = c.wave - 1;
    // A boss group comes after a wave of none; an ordinary wave of one spawns at once.
    give_wave(c.wave, c.boss ? 0 : 1, 1.0f, 1, foe);
    // The count of 0 written above replaces the 1 left by the earlier ordinary case of the same
    // wave, so the one enemy found is the boss.
    if (c.boss) (c.wave == 5 ? waves->wave5boss : waves->wave10boss) = {foe};
    waves->checkwave();
    ASSERT_EQ(enemies(), 1);
    enemy& spawn = *wave_parent->child(0)->get<enemy>();
    EXPECT_FLOAT_EQ(spawn.hp, c.health);
    EXPECT_TRUE(spawn.starter.get() == battle) << "the enemy fights for this battle";
    world.step();
    EXPECT_FLOAT_EQ(spawn.fhp, c.health) << "its full health is the raised one";
  }
}

// The difficulty rate is set once, from "flevel" and "lost" as stored when the battle starts.
struct RateCase {
  int flevel;
  int lost;
  float percent;
  // What "lost" holds after set-up: a stored 2 is used up and becomes 0, while 0, 1 and 3 stay as
  // they were.
  int lost_after;
};

TEST(WaveRate, ComesFromTheStoredProgressAtSetUp) {
  // Each level above 11 adds 2 percent to the base of 0.1, so level 12 gives 0.102 and level 21
  // adds 20 percent. Exactly 2 losses multiply the rate by 0.7, which makes the level 21 row 0.1 x
  // 1.2 x 0.7 = 0.084.
  const RateCase cases[] = {
      {0, 0, 0.1f, 0}, {11, 0, 0.1f, 0}, {12, 0, 0.1f * 1.02f, 0}, {21, 2, 0.1f * 1.2f * 0.7f, 0},
      {0, 1, 0.1f, 1}, {0, 2, 0.07f, 0}, {0, 3, 0.1f, 3},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flevel " << c.flevel << " lost " << c.lost);
    // A new store for each case keeps the "lost" written by one set-up from reaching the next. It
    // must be filled before the step that sets the generator up.
    engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
    engine::prefs().set_int("flevel", c.flevel);
    engine::prefs().set_int("lost", c.lost);
    engine::World world(2);
    auto& waves = world.create("WaveGen").add_component<wavegen>();
    world.step();
    EXPECT_NEAR(waves.percent, c.percent, 1e-6f);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(engine::prefs().get_int("lost", -1), c.lost_after);
  }
  engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
}

TEST(WaveRate, StoredValuesFarOutOfRangeGiveFiniteHealthAboveZero) {
  for (int stored : {INT_MAX, INT_MIN, -1, 1000000}) {
    SCOPED_TRACE(stored);
    engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
    engine::prefs().set_int("flevel", stored);
    engine::prefs().set_int("lost", stored);
    engine::World world(2);
    auto& waves = world.create("WaveGen").add_component<wavegen>();
    world.step();
    EXPECT_TRUE(std::isfinite(waves.percent));
    // The floor is the base rate with the reduction for losses, so no stored level may pull the
    // rate below 0.07.
    EXPECT_GE(waves.percent, 0.1f * 0.7f);
    // With 0 and 9 waves finished, the health is that of the first and the tenth wave.
    for (int finished : {0, 9}) {
      waves.wavecounter = finished;
      for (float health : {4.0f, 250.0f}) {
        float raised = waves.raised_health(health);
        EXPECT_TRUE(std::isfinite(raised)) << raised;
        EXPECT_GE(raised, health);
      }
    }
  }
  engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
}

}  // namespace
}  // namespace battle_test
