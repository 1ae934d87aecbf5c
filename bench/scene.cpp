// Opening the battle scene as the game does on every start and every return from the menu: its file,
// the seventeen level layouts and the piece templates, then one frame. Once with the parsed files kept
// from the last load, once with every file parsed again.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/data/parsed_assets.h"
#include "engine/store/memory_preference_store.h"
#include "engine/store/preference_store.h"
#include "game/game.h"

namespace {

void prepare() {
  static const bool prepared = [] {
    game::register_types();
    engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>());
    return true;
  }();
  (void)prepared;
}

void open_battle() {
  engine::World world(1);
  game::boot(world, game::kBattleScene);
  world.step();
  benchmark::DoNotOptimize(world.all_components_in_hierarchy_order().size());
}

void BM_OpenBattle(benchmark::State& state) {
  prepare();
  open_battle();
  for (auto _ : state) open_battle();
}
BENCHMARK(BM_OpenBattle)->Unit(benchmark::kMillisecond);

void BM_OpenBattleParsingEveryFile(benchmark::State& state) {
  prepare();
  for (auto _ : state) {
    engine::ParsedAssets::shared().clear();
    open_battle();
  }
}
BENCHMARK(BM_OpenBattleParsingEveryFile)->Unit(benchmark::kMillisecond);

}  // namespace
