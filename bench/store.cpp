// Throughput of the preference store backends: how many write-through sets and reads a second.
// Each SQLite set is a committed, fsynced transaction, so its figure is the disk's sync rate.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/memory_preference_store.h"
#include "progress/level_loader.h"

using progress::LevelLoader;

namespace {

class TempStoreFile {
 public:
  TempStoreFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hb-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~TempStoreFile() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  std::filesystem::path file() const { return dir_ / "prefs.db"; }

 private:
  std::filesystem::path dir_;
};

std::unique_ptr<engine::PreferenceStore> open_store(bool sqlite, const TempStoreFile& temp, benchmark::State& state) {
  if (!sqlite) return std::make_unique<engine::MemoryPreferenceStore>();
  std::string message;
  auto store = engine::open_sqlite_store(temp.file(), &message);
  if (!store) state.SkipWithError(message.c_str());
  return store;
}

void SetInt(benchmark::State& state) {
  TempStoreFile temp;
  auto store = open_store(state.range(0) != 0, temp, state);
  if (!store) return;
  int value = 0;
  for (auto _ : state) store->set_int("gem", ++value);
  state.SetItemsProcessed(state.iterations());
}

void GetInt(benchmark::State& state) {
  TempStoreFile temp;
  auto store = open_store(state.range(0) != 0, temp, state);
  if (!store) return;
  // Appended rather than "k" + to_string(i): GCC 12 warns falsely (-Wrestrict) on that at -O3.
  for (int i = 0; i < 100; ++i) {
    std::string key = "k";
    key += std::to_string(i);
    store->set_int(key, i);
  }
  store->set_int("gem", 50);
  for (auto _ : state) benchmark::DoNotOptimize(store->get_int("gem"));
  state.SetItemsProcessed(state.iterations());
}

// What a component pays to load every field of its LevelLoader, as a menu set-up does.
void LoadEveryField(benchmark::State& state) {
  TempStoreFile temp;
  auto store = open_store(state.range(0) != 0, temp, state);
  if (!store) return;
  auto previous = engine::install_prefs(std::move(store));
  LevelLoader saved;
  saved.SaveLevel();
  saved.Savegem();
  saved.Savehp();
  saved.Saveplname();
  for (auto _ : state) {
    LevelLoader loader;
    loader.LoadLevel();
    loader.Loadlost();
    loader.Loadtut();
    loader.Loadhp();
    loader.Loadgem();
    loader.Loadkey();
    loader.Loadplname();
    loader.Loaddeck1();
    benchmark::DoNotOptimize(loader.gem);
  }
  state.SetItemsProcessed(state.iterations() * 8);
  engine::install_prefs(std::move(previous));
}

void Backends(benchmark::internal::Benchmark* b) { b->ArgName("sqlite")->Arg(0)->Arg(1); }

BENCHMARK(SetInt)->Apply(Backends);
BENCHMARK(GetInt)->Apply(Backends);
BENCHMARK(LoadEveryField)->Apply(Backends);

}  // namespace
