// Each invariant of the soak fails on the fault it is there for.
#include <gtest/gtest.h>

#include <functional>

#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/tile.h"
#include "engine/core/world.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"
#include "invariants.h"
#include "read_back_store.h"

using battle::starter;
using board::itemui;
using board::tile;

namespace {

// `make` puts one fault into a battle that has just started; `message` is the part of the report
// to look for, as the paths and counts around it are not spelled out.
struct Fault {
  const char* name;
  std::function<void(engine::World&, starter&, const soak::BattleView&)> make;
  const char* message;
};

// Gives null when every cell is filled. The fault that uses it writes through the result at once,
// so the level played must start with a free cell.
tile* free_cell(const soak::BattleView& view) {
  for (const engine::Ref<tile>& cell : view.cells) {
    if (cell && !cell->filled) return cell.get();
  }
  return nullptr;
}

// Each fault gets its own store, world and battle, so none carries over into the next. The battle
// must pass before the fault goes in; otherwise the text found afterwards could have another
// cause.
TEST(SoakInvariants, EachFaultIsNamed) {
  const Fault faults[] = {
      {"negative coins", [](engine::World&, starter& b, const soak::BattleView&) { b.wavegen->coinstart = -1; },
       "the coin balance is -1"},
      {"a filled cell without its piece",
       [](engine::World&, starter&, const soak::BattleView& v) { free_cell(v)->filled = true; },
       "is filled by a piece that is gone"},
      {"a piece off its cell",
       [](engine::World&, starter& b, const soak::BattleView&) {
         // One unit along x is far beyond the 0.01 allowed, while the links between piece and cell
         // stay whole, so the position check is the one that fails.
         b.propelmain->transform().set_position(b.propelmain->transform().position() + engine::Vec3{1, 0, 0});
       },
       "is not standing on its cell"},
      {"two pieces on one cell",
       [](engine::World& w, starter& b, const soak::BattleView&) {
         // The copy goes under hex, where pieces are looked for, and names the same cell as the
         // original. The pass over claims reports the pair before any position is compared.
         engine::GameObject* copy = w.instantiate(b.propelmain->object(), {}, {}, b.hex.get());
         copy->get<itemui>()->tile = b.propelmain->tile;
       },
       "holds two pieces"},
      {"something else among the enemies",
       [](engine::World& w, starter& b, const soak::BattleView&) { w.create("Stray", b.wavegen->wavepos.get()); },
       "the wave parent holds /WavePos/Stray, not an enemy"},
      {"too many delayed calls",
       [](engine::World&, starter& b, const soak::BattleView&) {
         // Counting from 0 with <= makes 401 calls, one over the limit. No frame is stepped before
         // the check, so all are still pending.
         for (size_t i = 0; i <= soak::kMostPendingCalls; ++i) b.invoke("lockon", 100);
       },
       "delayed calls are pending"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    engine::ScopedPreferenceStore prefs;
    engine::prefs().set_int("level", 1);
    engine::World world(1);
    game::boot(world, game::kBattleScene);
    world.advance(0.5f);
    soak::BattleView view = soak::view_of(world);
    soak::Load load;
    ASSERT_EQ(soak::broken_invariant(world, view, load), "") << "a battle that has just started";
    fault.make(world, *view.battle, view);
    // Running the check again for the message is harmless, since it alters nothing but the maxima
    // in `load`.
    EXPECT_NE(soak::broken_invariant(world, view, load).find(fault.message), std::string::npos)
        << soak::broken_invariant(world, view, load);
  }
}

// Changes values in the inner store directly, so that the wrapper's notes and the stored values
// part. The second look finds nothing because the first one emptied the set of fresh keys; only
// the look at every key sees the 4.
TEST(ReadBackStore, TellsAValueThatReadsBackOtherwise) {
  auto inner = std::make_unique<engine::MemoryPreferenceStore>();
  // Taken before the move: ownership passes to the wrapper but the object stays where it is, so
  // the reference holds as long as `store` lives.
  engine::MemoryPreferenceStore& below = *inner;
  soak::ReadBackStore store(std::move(inner));
  store.set_int("level", 3);
  store.set_string("playername", "Ann");
  EXPECT_EQ(store.first_mismatch(false), "");
  below.set_int("level", 4);
  EXPECT_EQ(store.first_mismatch(false), "") << "only keys written since the last look";
  EXPECT_EQ(store.first_mismatch(true), "level was written 3 and reads 4");
  below.set_int("playername", 1);
  // Keys are compared in sorted order and the first mismatch is returned, so level has to match
  // again or it would hide playername.
  below.set_int("level", 3);
  EXPECT_NE(store.first_mismatch(true).find("playername was written \"Ann\""), std::string::npos);
}

}  // namespace
