// The UI's layout pass, as a battle's HUD meets it: a canvas with rows of panels and labels in a world
// of many other objects. Most frames change nothing in the UI; some add a rectangle (a coin flying to
// its counter); some move objects about elsewhere in the world (a piece dropped on the board).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

using namespace engine;

namespace {

constexpr int kRows = 8;
constexpr int kLabelsPerRow = 4;
constexpr int kOtherObjects = 3000;

RectTransform& add_rect(World& world, GameObject& parent, Vec2 position, Vec2 size) {
  RectTransform& rect = world.create("rect", &parent).add_component<RectTransform>();
  rect.anchored_position = position;
  rect.size_delta = size;
  return rect;
}

struct Hud {
  World world;
  GameObject& canvas = world.create("Canvas");
  std::vector<GameObject*> others;

  Hud() {
    canvas.add_component<Canvas>();
    for (int row = 0; row < kRows; ++row) {
      RectTransform& panel = add_rect(world, canvas, {0, 100.0f * row}, {600, 90});
      for (int label = 0; label < kLabelsPerRow; ++label)
        add_rect(world, panel.object(), {120.0f * label, 0}, {100, 40});
    }
    for (int i = 0; i < kOtherObjects; ++i) others.push_back(&world.create("other"));
    world.step();
  }
  void lay_out() { world.service<UiSystem>().layout(); }
};

void UiLayoutWhenNothingChanged(benchmark::State& state) {
  Hud hud;
  for (auto _ : state) hud.lay_out();
}
BENCHMARK(UiLayoutWhenNothingChanged);

void UiLayoutAfterARectangleCameAndWent(benchmark::State& state) {
  Hud hud;
  GameObject& coin = add_rect(hud.world, hud.canvas, {10, 10}, {20, 20}).object();
  for (auto _ : state) {
    coin.set_active(false);
    hud.lay_out();
    coin.set_active(true);
    hud.lay_out();
  }
}
BENCHMARK(UiLayoutAfterARectangleCameAndWent);

void UiLayoutAfterObjectsElsewhereMoved(benchmark::State& state) {
  Hud hud;
  for (auto _ : state) {
    hud.others.back()->set_sibling_index(0);
    hud.lay_out();
  }
}
BENCHMARK(UiLayoutAfterObjectsElsewhereMoved);

}  // namespace
