// The engine core under load: frames, delayed calls, routines, scene loading and template copies.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"
#include "engine/data/scene_loader.h"

using namespace engine;

namespace {

struct Spinner : Component {
  float angle = 0;
  int ticks = 0;
  static void describe(Describe<Spinner>& d) { d.field("angle", &Spinner::angle).op("tick", &Spinner::tick); }
  void update() override { angle += world().delta_time(); }
  void tick() { ++ticks; }
  Routine pulse() {
    for (;;) co_await next_frame();
  }
};

void register_types() { TypeRegistry::global().add<Spinner>("Spinner"); }

void FrameOfUpdatingObjects(benchmark::State& state) {
  register_types();
  World world;
  for (int i = 0; i < state.range(0); ++i) world.create("o" + std::to_string(i)).add_component<Spinner>();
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
    for (int i = 0; i < state.range(0); ++i) s.invoke(&Spinner::tick, 0.001f * static_cast<float>(i % 1000));
    world.advance(1.1f);
    benchmark::DoNotOptimize(s.ticks);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DelayedCallsMadeAndRun)->Arg(100000)->Unit(benchmark::kMillisecond);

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
  const std::string text = scene_of(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    World world;
    SceneLoader loader(world, AssetReader("."));
    benchmark::DoNotOptimize(loader.load_scene_text(text, "bench.json"));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadingASceneFile)->Arg(5000)->Unit(benchmark::kMillisecond);

void CopiesOfATemplate(benchmark::State& state) {
  register_types();
  for (auto _ : state) {
    state.PauseTiming();
    World world;
    GameObject& root = world.create_template("group");
    for (int i = 1; i < 50; ++i) {
      GameObject& part = world.create("part" + std::to_string(i), &root);
      part.add_component<Spinner>();
    }
    state.ResumeTiming();
    for (int copy = 0; copy < state.range(0); ++copy) world.instantiate(root, {}, Quat::identity(), nullptr);
    state.PauseTiming();
    world.unload_scene();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(CopiesOfATemplate)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
