// The engine core under load: frames, delayed calls, routines, scene loading and template copies.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"

using namespace engine;

namespace {

// The component that loads every benchmark here: its update is the per-object work of a frame,
// tick is the target of delayed calls, and pulse is a routine that waits for frame after frame.
// Scene texts create it by its registered name.
struct Spinner : Component {
  float angle = 0;
  int ticks = 0;
  // The scene texts below address the field by the string "angle", both as a component key and in
  // the override path "#Spinner.angle", so the name here and those texts must change together.
  static void describe(Describe<Spinner>& d) { d.field("angle", &Spinner::angle).op("tick", &Spinner::tick); }
  void update() override { angle += world().delta_time(); }
  void tick() { ++ticks; }
  // The loop has no exit, so a started routine is still waiting for its next frame however many
  // iterations the benchmark runs.
  Routine pulse() {
    for (;;) co_await next_frame();
  }
};

// Each benchmark calls this first, since any of them may be run alone through a filter; in a full
// run the same name is therefore added many times to the one global registry.
void register_types() { TypeRegistry::global().add<Spinner>("Spinner"); }

void FrameOfUpdatingObjects(benchmark::State& state) {
  register_types();
  World world;
  for (int i = 0; i < state.range(0); ++i) world.create("o" + std::to_string(i)).add_component<Spinner>();
  // One untimed step takes the first frame's setup out of the figure, leaving the steady cost of
  // update.
  world.step();
  for (auto _ : state) world.step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(FrameOfUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void DelayedCallsMadeAndRun(benchmark::State& state) {
  register_types();
  for (auto _ : state) {
    World world;
    Spinner& s = world.create("caller").add_component<Spinner>();
    // Delays repeat every 1000 calls, from 0 to 0.999 s: with 100000 calls, 100 share each delay,
    // and i = 1999 waits 0.999 s. The advance of 1.1 s passes the longest, so all of them fall due
    // within the iteration.
    for (int i = 0; i < state.range(0); ++i) s.invoke(&Spinner::tick, 0.001f * static_cast<float>(i % 1000));
    world.advance(1.1f);
    benchmark::DoNotOptimize(s.ticks);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DelayedCallsMadeAndRun)->Arg(100000)->Unit(benchmark::kMillisecond);

// The spinners also have their update run in each step, so the figure holds both costs;
// FrameOfUpdatingObjects, with the same 10000 objects, gives the part that is not routines.
void ResumingRoutines(benchmark::State& state) {
  register_types();
  World world;
  for (int i = 0; i < state.range(0); ++i) {
    Spinner& s = world.create("r" + std::to_string(i)).add_component<Spinner>();
    s.start_routine(s.pulse());
  }
  world.step();
  for (auto _ : state) world.step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ResumingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);

std::string scene_of(int objects) {
  std::string text = "{\"objects\": [";
  for (int i = 0; i < objects; ++i) {
    // The comma goes before each object but the first, because JSON allows none after the last.
    if (i) text += ",";
    text += "{\"name\": \"o";
    text += std::to_string(i);
    text += "\", \"position\": [1, 0, 2], \"components\": [{\"type\": \"Spinner\", \"angle\": 3}]}";
  }
  text += "]}";
  return text;
}

void LoadingASceneFile(benchmark::State& state) {
  register_types();
  // The text is built once, outside the loop, so the timing covers reading it and making the
  // objects, along with the world's own construction and destruction.
  const std::string text = scene_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    World world;
    SceneLoader loader(world, AssetReader("."));
    benchmark::DoNotOptimize(loader.load_scene_text(text, "bench.json"));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadingASceneFile)->Arg(5000)->Unit(benchmark::kMillisecond);

// An asset folder of templates that use each other, `kChainLinks` deep: the most the loader takes.
constexpr int kChainLinks = 32;

class ChainFolder {
 public:
  ChainFolder() {
    // mkdtemp writes the chosen name over the six X's in place, so the pattern has to be a mutable
    // string, and it holds the real path only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "hb-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root_ = pattern;
    std::filesystem::create_directories(root_ + "/templates");
    // Link 1 names link 2 as its child's template and so on to link 32, which has no child: one
    // instance of link1.json unfolds into 32 objects.
    for (int link = 1; link <= kChainLinks; ++link) {
      std::string text = "{\"name\": \"Link\", \"components\": [{\"type\": \"Spinner\", \"angle\": 1}]";
      if (link < kChainLinks)
        text += ", \"children\": [{\"name\": \"Next\", \"template\": \"$templates/link" + std::to_string(link + 1) +
                ".json\"}]";
      // The temporary stream closes at the end of the statement, so each file is complete on disk
      // before a loader opens it.
      std::ofstream(root_ + "/templates/link" + std::to_string(link) + ".json") << text << "}";
    }
  }
  ~ChainFolder() { std::filesystem::remove_all(root_); }
  const std::string& root() const { return root_; }

 private:
  std::string root_;
};

// Instances of the chain, each with an override deep inside it: N objects in all.
std::string chained_scene_of(int objects) {
  std::string text = "{\"objects\": [";
  // The division gives whole chains: 4096 objects are 128 instances and 65536 are 2048. A count
  // that is not a multiple of 32 would yield fewer objects than the benchmark reports.
  for (int i = 0; i < objects / kChainLinks; ++i) {
    if (i) text += ",";
    // The path steps down three children, from link 1 to link 4, and replaces the angle of 1 in
    // that file with 2.
    text += "{\"name\": \"c" + std::to_string(i) +
            "\", \"template\": \"$templates/link1.json\", \"set\": {\"Next/Next/Next#Spinner.angle\": 2}}";
  }
  text += "]}";
  return text;
}

// Loading should grow as the objects do: the figure to read is the fitted growth and its spread.
void LoadingScenesOfChainedTemplates(benchmark::State& state) {
  register_types();
  // Static, so the files are written once for all sizes and repeats, and removed when the process
  // ends.
  static const ChainFolder folder;
  const std::string text = chained_scene_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    World world;
    SceneLoader loader(world, AssetReader(folder.root()));
    benchmark::DoNotOptimize(loader.load_scene_text(text, "bench.json"));
  }
  // The fit against oN takes this as its N; without it the Complexity report has no sizes to work
  // from.
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadingScenesOfChainedTemplates)
    ->RangeMultiplier(2)
    ->Range(4096, 65536)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void CopiesOfATemplate(benchmark::State& state) {
  register_types();
  for (auto _ : state) {
    state.PauseTiming();
    World world;
    GameObject& root = world.create_template("group");
    // Starting at 1 makes 49 parts, 50 objects with the root, so 1000 copies come to 50000 objects
    // while the items counted are copies.
    for (int i = 1; i < 50; ++i) {
      GameObject& part = world.create("part" + std::to_string(i), &root);
      part.add_component<Spinner>();
    }
    state.ResumeTiming();
    for (int copy = 0; copy < state.range(0); ++copy) world.instantiate(root, {}, Quat::identity(), nullptr);
    state.PauseTiming();
    // The world is destroyed at the end of the loop body, after timing has resumed; unloading
    // during the pause keeps the freeing of the copies out of the figure.
    world.unload_scene();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CopiesOfATemplate)->Arg(1000)->Unit(benchmark::kMillisecond);

// A battle's churn: a world of `range` objects in branches, where every frame a small template (a shot:
// three objects, a handle between them) is copied under a branch in the middle of the tree, something
// asks for the hierarchy order as the interface's lists do, and last frame's copy is freed.
void ShotsCopiedAndFreedInAFullWorld(benchmark::State& state) {
  register_types();
  World world;
  GameObject& shot = world.create_template("shot");
  GameObject& trail = world.create("trail", &shot);
  world.create("spark", &trail).add_component<Spinner>();
  shot.add_component<Spinner>();
  std::vector<GameObject*> branches;
  // Each branch and its nine leaves make ten objects, so 2500 gives 250 branches. The range must
  // be at least 10, or there is no middle branch to index.
  for (int i = 0; i < state.range(0) / 10; ++i) {
    GameObject& branch = world.create("branch" + std::to_string(i));
    for (int j = 0; j < 9; ++j) world.create("leaf" + std::to_string(j), &branch).add_component<Spinner>();
    branches.push_back(&branch);
  }
  GameObject* middle = branches[branches.size() / 2];
  GameObject* last = nullptr;
  for (auto _ : state) {
    GameObject* copy = world.instantiate(shot, {}, Quat::identity(), middle);
    benchmark::DoNotOptimize(world.hierarchy_span(*copy));
    // The previous copy goes only after the new one is made, so the number of live copies does not
    // grow with the iterations; the first pass has none to free.
    if (last) world.destroy(*last);
    last = copy;
    world.step();
  }
  // An item here is one frame, not one object of the world.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ShotsCopiedAndFreedInAFullWorld)->Arg(2500)->Unit(benchmark::kMicrosecond);

// Building a battle-sized world and freeing it, as every battle does.
void WorldsBuiltAndFreed(benchmark::State& state) {
  register_types();
  // The world's destructor runs inside the timed body, which is how the freeing gets measured; no
  // step is taken, so no update adds to it.
  for (auto _ : state) {
    World world;
    for (int i = 0; i < state.range(0) / 10; ++i) {
      GameObject& branch = world.create("branch" + std::to_string(i));
      for (int j = 0; j < 9; ++j) world.create("leaf" + std::to_string(j), &branch).add_component<Spinner>();
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(WorldsBuiltAndFreed)->Arg(2500)->Unit(benchmark::kMicrosecond);

}  // namespace
