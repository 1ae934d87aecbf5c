// Software-rendered frame time at 720 x 1280: a hand-built board as busy as a full build phase, the
// real battle scene when it boots, and a cold start up to the first painted frame. Each benchmark plays
// in a world and a preference store of its own, so what one battle stores ("tut", the level) never
// changes the frame of the next: each figure is the same alone and after the others.
#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "backends/sdl/offscreen.h"
#include "backends/sdl/painter.h"
#include "driver/screenshot.h"
#include "driver/script.h"
#include "driver/script_player.h"
#include "engine/core/world.h"
#include "engine/draw/drawing.h"
#include "engine/store/scoped_preference_store.h"
#include "game/game.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Vec2;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kCellRadius = 45;  // 0.75 world units at 60 pixels a unit

const Color kWeaponColors[] = {{0.95f, 0.76f, 0.31f, 1}, {0.31f, 0.80f, 0.77f, 1}, {0.61f, 0.55f, 1.0f, 1},
                               {1.0f, 0.55f, 0.26f, 1},  {0.88f, 0.32f, 0.39f, 1}, {0.48f, 0.83f, 0.54f, 1}};

std::vector<Vec2> hexagon(Vec2 centre, float radius) {
  std::vector<Vec2> points;
  for (int i = 0; i < 6; ++i) {
    float angle = engine::kPi / 3 * i;
    points.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
  }
  return points;
}

// 30 cells with outlines, 30 pieces with a glyph and six connectors each, HUD text and buttons.
DrawList busy_board() {
  DrawList list;
  list.background = {0.33f, 0.55f, 0.36f, 1};
  int placed = 0;
  for (int column = 0; column < 6; ++column) {
    for (int row = 0; row < 5; ++row, ++placed) {
      Vec2 centre{360 + (column - 2.5f) * kCellRadius * 1.5f,
                  372 + (row - 2) * kCellRadius * 1.732f + (column % 2) * kCellRadius * 0.866f};
      list.polygon(hexagon(centre, kCellRadius - 2), {0.85f, 0.80f, 0.66f, 1}, 0);
      list.polygon_outline(hexagon(centre, kCellRadius - 2), {0.45f, 0.38f, 0.28f, 1}, 3, 0, 1);
      for (int branch = 0; branch < 6; ++branch) {
        float angle = engine::kPi / 6 + engine::kPi / 3 * branch;
        Vec2 tip{centre.x + 38 * std::cos(angle), centre.y + 38 * std::sin(angle)};
        list.line(centre, tip, {0.3f, 0.3f, 0.35f, 1}, 6, 1);
      }
      Color color = kWeaponColors[placed % 6];
      list.circle(centre, 24, color, 2);
      list.circle_outline(centre, 24, {0.15f, 0.15f, 0.2f, 1}, 2.5f, 2, 1);
      list.text(std::to_string(placed % 4 + 1), {centre.x, centre.y - 8}, 24, Color::white(), engine::TextAlign::Center,
                3);
    }
  }
  for (int enemy = 0; enemy < 12; ++enemy) {
    list.circle({100.0f + 45 * enemy, 1000.0f + 30 * (enemy % 3)}, 22, {0.55f, 0.2f, 0.25f, 1}, 2);
  }
  list.text("Wave 3/10", {360, 1220}, 40, Color::white(), engine::TextAlign::Center, 5);
  list.text("128", {660, 1220}, 36, {1, 0.86f, 0.3f, 1}, engine::TextAlign::Right, 5);
  list.rounded_rect({40, 40, 220, 90}, 24, {0.92f, 0.45f, 0.2f, 1}, 5);
  list.text("FIGHT", {150, 72}, 36, Color::white(), engine::TextAlign::Center, 6);
  list.rounded_rect({460, 40, 220, 90}, 24, {0.25f, 0.5f, 0.85f, 1}, 5);
  list.text("Reroll 2", {570, 72}, 32, Color::white(), engine::TextAlign::Center, 6);
  list.sort();
  return list;
}

struct Canvas {
  hb::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  hb::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

hb::Fonts& fonts() {
  static hb::Fonts shared(hb::find_fonts(driver::font_folders(game::asset_dir()), nullptr));
  return shared;
}

void paint_frames(benchmark::State& state, const DrawList& list) {
  Canvas canvas;
  hb::Painter painter(*canvas.renderer, fonts(), driver::icon_folder(game::asset_dir()));
  for (auto _ : state) {
    painter.paint(list);
    SDL_RenderPresent(canvas.renderer.get());
    benchmark::ClobberMemory();
  }
  state.counters["commands"] = static_cast<double>(list.commands().size());
  state.counters["icon_cache_KiB"] = static_cast<double>(painter.icons().bytes()) / 1024;
  state.counters["sprite_cache_KiB"] = static_cast<double>(painter.sprites().bytes()) / 1024;
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_BusyBoardFrame(benchmark::State& state) { paint_frames(state, busy_board()); }
BENCHMARK(BM_BusyBoardFrame)->Unit(benchmark::kMillisecond);

void BM_BattleSceneFrame(benchmark::State& state) {
  engine::ScopedPreferenceStore prefs;
  engine::World world(1);
  try {
    game::boot(world, game::kBattleScene);
  } catch (const std::exception& problem) {
    state.SkipWithError(problem.what());
    return;
  }
  world.advance(1.0f);
  DrawList list;
  world.service<engine::Drawing>().build(list);
  paint_frames(state, list);
}
BENCHMARK(BM_BattleSceneFrame)->Unit(benchmark::kMillisecond);

// The busiest moment of a battle, dressed: forty enemies of the wave on the lane and at the fort, the
// weapons firing with their trails, hits, numbers and coins, the HUD; played through the pointer as a
// person would, then painted again and again as the window does.
constexpr const char* kBusiestMoment = R"([
  {"advance": 0.5},
  {"set": {"/Battle/Levels/Level1/WaveGen#wavegen.wave1num": 40, "/Battle/Levels/Level1/WaveGen#wavegen.wave1delay": 0.22}},
  {"press": "/Chest"}, {"advance": 0.6},
  {"drag": {"from": "/Hex/Offers/Piece", "to": "/Battle/Levels/Level1/Cell3_1"}}, {"advance": 0.3},
  {"drag": {"from": "/Hex/Offers/Piece", "to": "/Battle/Levels/Level1/Cell2_1"}}, {"advance": 0.3},
  {"drag": {"from": "/Hex/Offers/Piece", "to": "/Battle/Levels/Level1/Cell4_1"}}, {"advance": 0.3},
  {"press": "/Main Camera/Canvas/BuildPanel/Fight"}, {"advance": 7.5}])";

void BM_BusiestBattleFrame(benchmark::State& state) {
  engine::ScopedPreferenceStore prefs;
  prefs.store().set_int("level", 1);
  prefs.store().set_int("flevel", 4);
  engine::World world(6);
  std::string error;
  std::optional<driver::Script> script = driver::read_script(kBusiestMoment, &error);
  try {
    if (!script) throw std::runtime_error(error);
    game::boot(world, game::kBattleScene);
    driver::RunResult result = driver::run_actions(world, *script);
    if (result.status != driver::RunResult::Status::Done) throw std::runtime_error(result.message);
  } catch (const std::exception& problem) {
    state.SkipWithError(problem.what());
    return;
  }
  DrawList list;
  world.service<engine::Drawing>().build(list);
  paint_frames(state, list);
}
BENCHMARK(BM_BusiestBattleFrame)->Unit(benchmark::kMillisecond);

// The engine's side of that frame alone: the battle scene's draw list, built again as a window does each frame.
void BM_BattleSceneDrawList(benchmark::State& state) {
  engine::ScopedPreferenceStore prefs;
  engine::World world(1);
  try {
    game::boot(world, game::kBattleScene);
  } catch (const std::exception& problem) {
    state.SkipWithError(problem.what());
    return;
  }
  world.advance(1.0f);
  DrawList list;
  engine::Drawing& drawing = world.service<engine::Drawing>();
  for (auto _ : state) {
    drawing.build(list);
    benchmark::DoNotOptimize(list.commands().data());
  }
  state.counters["commands"] = static_cast<double>(list.commands().size());
}
BENCHMARK(BM_BattleSceneDrawList)->Unit(benchmark::kMicrosecond);

// From nothing to the first painted frame: fonts, the first scene, its draw list, the paint.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    engine::ScopedPreferenceStore first_start;
    hb::Fonts cold_fonts(hb::find_fonts(driver::font_folders(game::asset_dir()), nullptr));
    engine::World world(1);
    game::boot(world);
    world.step();
    DrawList list;
    world.service<engine::Drawing>().build(list);
    Canvas canvas;
    hb::Painter painter(*canvas.renderer, cold_fonts, driver::icon_folder(game::asset_dir()));
    painter.paint(list);
    SDL_RenderPresent(canvas.renderer.get());
  }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
