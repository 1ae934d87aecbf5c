// The logic frame of a real battle as its crowd grows: the battle scene on level 16, a weapon piece on
// every free cell, all linked and firing, and N enemies of the scene's own last wave (its templates,
// boss group included) standing over the lane. They are held where they stand and cannot die, so the
// moment lasts. Prints ms per frame for N = 100 ... 800, wall time and this thread's processor time,
// each the best of three runs of 300 frames after 2 s of fire, with the growth per doubling of N and
// the contacts touching at the end.
//
//   bench_battle_crowd [--n=N] [--frames=F] [--runs=R]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tile.h"
#include "combat/bullet.h"
#include "combat/enemy.h"
#include "combat/shootitem.h"
#include "engine/core/world.h"
#include "engine/physics/path_agent.h"
#include "engine/physics/physics.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"
#include "support/growth_run.h"

using battle::starter;
using battle::wavegen;
using board::itemui;
using board::mover;
using board::tile;
using combat::bullet;
using combat::enemy;
using combat::shootitem;

using engine::GameObject;

namespace {

constexpr int kHardestLevel = 16;
constexpr int kLastWave = 10;

struct Crowd {
  engine::ScopedPreferenceStore prefs;
  engine::World world{9};
  starter* battle = nullptr;

  explicit Crowd(int enemies) {
    prefs.store().set_int("level", kHardestLevel);
    prefs.store().set_int("tut", 50);
    game::boot(world, game::kBattleScene);
    world.advance(0.5f);
    battle = world.all_of_type<starter>().front();
    battle->basehp = battle->basefhp = 1e9f;
    fill_the_board();
    spawn(enemies);
    for (shootitem* weapon : battle->hex->all_in_children<shootitem>()) {
      weapon->fightoff = false;
      weapon->startshootimage();
    }
    world.advance(2.0f);
  }

  void fill_the_board() {
    itemui* core = battle->propelmain.get();
    GameObject* board = core->object().parent();
    std::vector<itemui*> placed;
    for (tile* cell : board_cells()) {
      if (cell->filled || cell->blocked) continue;
      GameObject* made = world.instantiate(battle->itemp, cell->transform().position(), {}, board);
      auto* piece = made->get<itemui>();
      piece->mover = battle->get<mover>();
      piece->wavegen = battle->wavegen.get();
      piece->mainpropel = core;
      piece->tile = cell;
      cell->filled = true;
      cell->itemui = piece;
      placed.push_back(piece);
    }
    world.advance(0.5f);  // every piece set up: its variant chosen, grown to full size
    for (itemui* piece : placed) {
      for (auto& branch : piece->branches) branch->set_active(true);
    }
  }

  std::vector<tile*> board_cells() const {
    std::vector<tile*> cells;
    for (const auto& level : battle->levels) {
      if (level && level->active_self()) cells = level->all_in_children<tile>();
    }
    return cells;
  }

  // The last wave's templates in turn, its boss group among them, spread over the lane as a wave
  // stands when it reaches the base.
  void spawn(int count) {
    wavegen& waves = *battle->wavegen;
    std::vector<engine::Template> kinds = waves.templates_of(kLastWave);
    for (const engine::Template& boss : waves.bosses_of(kLastWave)) kinds.push_back(boss);
    GameObject* wave = waves.wavepos.get();
    engine::Random& random = world.random();
    for (int i = 0; i < count; ++i) {
      float z = 2.5f + 8.5f * float(i) / float(std::max(1, count - 1));
      engine::Vec3 at{random.range(-3.5f, 3.5f), 0, z};
      GameObject* made = world.instantiate(kinds[size_t(i) % kinds.size()], at, {}, wave);
      auto* unit = made->get<enemy>();
      unit->starter = static_cast<combat::CombatHost*>(battle);
      unit->hp = 1e9f;
    }
    world.step();
    for (enemy* unit : world.all_of_type<enemy>()) unit->agent->stopped = true;
  }

  int flying() const {
    int n = 0;
    for (bullet* b : world.all_of_type<bullet>()) n += b->object().active_in_hierarchy() ? 1 : 0;
    return n;
  }
};

struct Figure {
  double ms_per_frame = 1e30;   // wall time
  double cpu_per_frame = 1e30;  // this thread's processor time: what a shared machine's other work leaves out
  size_t contacts = 0;
  int flying = 0;
};

Figure run_once(int enemies, int frames) {
  Crowd crowd(enemies);
  double cpu0 = bench_support::thread_cpu_ms();
  auto t0 = std::chrono::steady_clock::now();
  for (int f = 0; f < frames; ++f) crowd.world.step();
  auto t1 = std::chrono::steady_clock::now();
  double cpu1 = bench_support::thread_cpu_ms();
  return {std::chrono::duration<double, std::milli>(t1 - t0).count() / frames, (cpu1 - cpu0) / frames,
          crowd.world.service<engine::Physics>().touching_pair_count(), crowd.flying()};
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<bench_support::GrowthRun> run = bench_support::read_growth_run(argc, argv, {{100, 200, 400, 800}});
  if (!run) return 2;
  const std::vector<int>& sizes = run->sizes;
  const int frames = run->frames, runs = run->runs;
  std::printf("battle crowd, level %d: best of %d runs of %d frames after 2 s of fire\n", kHardestLevel, runs, frames);
  std::printf("%8s %12s %10s %12s %10s %10s %8s\n", "enemies", "ms/frame", "x/doubling", "cpu ms", "x/doubling",
              "contacts", "flying");
  int previous_n = 0;
  Figure previous;
  for (int n : sizes) {
    Figure best;
    for (int r = 0; r < runs; ++r) {
      Figure f = run_once(n, frames);
      best.ms_per_frame = std::min(best.ms_per_frame, f.ms_per_frame);
      best.cpu_per_frame = std::min(best.cpu_per_frame, f.cpu_per_frame);
      best.contacts = f.contacts;
      best.flying = f.flying;
    }
    bool doubled = previous_n > 0 && n == 2 * previous_n;
    auto growth = [&](double now, double before) {
      return doubled ? std::to_string(now / before).substr(0, 4) : std::string();
    };
    std::printf("%8d %12.3f %10s %12.3f %10s %10zu %8d\n", n, best.ms_per_frame,
                growth(best.ms_per_frame, previous.ms_per_frame).c_str(), best.cpu_per_frame,
                growth(best.cpu_per_frame, previous.cpu_per_frame).c_str(), best.contacts, best.flying);
    std::fflush(stdout);
    previous_n = n;
    previous = best;
  }
  return 0;
}
