// The power network on the largest board, every cell taken: one placement's rail display walk and
// one fight's attack walk, each from its start until it has reached every piece, frames included.
// The pieces know the battle's drag-and-drop controller, as the game's do, so their weapons find the
// wave through it and never search the whole world for it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/wavegen.h"
#include "board/direction.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tile.h"
#include "combat/shootitem.h"
#include "engine/core/world.h"
#include "engine/data/asset_reader.h"
#include "engine/data/scene_loader.h"
#include "engine/engine_types.h"
#include "engine/physics/collider.h"
#include "engine/view/camera.h"
#include "game/component_list.h"
#include "support/hex_layout.h"

using battle::wavegen;
using board::itemui;
using board::mover;
using board::tile;
using combat::shootitem;

namespace {

using engine::GameObject;
using test_support::HexCoord;

constexpr int kColumns = 5;
constexpr int kRows = 6;  // 30 cells

// A board of 30 cells with the core piece at the bottom middle and a piece from the real template on
// every other cell, each with connectors up and up-right, so the network is dense and full of loops.
struct FullBoard {
  FullBoard() {
    engine::register_engine_types(engine::TypeRegistry::global());
    game::register_game_components(engine::TypeRegistry::global());
    GameObject& eye = world.create("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().set_local_position({0, 20, 0.5f});
    eye.add_component<engine::Camera>().view_width = 12;
    waves = &world.create("WaveGen").add_component<wavegen>();
    waves->itemavail = {0, 5};
    auto& controller = world.create("Battle").add_component<mover>();
    controller.wavepos = &world.create("WavePos");
    GameObject& board_root = world.create("Hex");
    GameObject& cells_root = world.create("Cells");

    std::vector<std::pair<HexCoord, tile*>> cells;
    for (int q = 0; q < kColumns; ++q) {
      for (int r = 0; r < kRows; ++r) {
        HexCoord at{q - kColumns / 2, r - q / 2};
        GameObject& o = world.create("Cell" + std::to_string(cells.size()), &cells_root);
        o.tag = "Tile";
        o.transform().set_local_position(engine::Vec3{0, 0, -6} + test_support::cell_offset(at));
        o.add_component<engine::BoxCollider>().size = {1.2f, 0.02f, 1.1f};
        cells.emplace_back(at, &o.add_component<tile>());
      }
    }
    test_support::link_neighbours(cells);

    engine::SceneLoader loader(world, engine::AssetReader(HB_ASSET_DIR));
    engine::Template piece = loader.load_template("$templates/piece.json");
    tile* core_cell = cells[kRows * (kColumns / 2)].second;
    for (auto& [at, cell] : cells) {
      GameObject* made = world.instantiate(piece, cell->transform().position(), {}, &board_root);
      itemui& p = *made->get<itemui>();
      p.wavegen = waves;
      p.mover = &controller;
      p.tile = cell;
      p.propel = cell == core_cell;
      pieces.emplace_back(&p);
      if (p.propel) core = &p;
    }
    for (itemui* p : pieces) p->mainpropel = core;
    world.advance(0.5f);
    for (itemui* p : pieces) {
      for (auto& branch : p->branches) branch->set_active(false);
      for (int b : {board::kTop, board::kTopRight}) p->branches[b]->set_active(true);
      p->tile->filled = true;
      p->tile->itemui = p;
    }
  }

  bool all(bool itemui::*mark) const {
    return std::all_of(pieces.begin(), pieces.end(), [&](itemui* p) { return p->*mark; });
  }
  bool all_firing() const {
    return std::all_of(pieces.begin(), pieces.end(), [](itemui* p) {
      auto* gun = p->object().in_children<shootitem>();
      return p->propel || (gun && gun->shooting);
    });
  }

  engine::World world{3};
  wavegen* waves = nullptr;
  itemui* core = nullptr;
  std::vector<itemui*> pieces;
};

// The yardstick for the walks: a frame of the same board with nothing walking.
void FrameOfTheFullBoard(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) board.world.step();
  state.counters["objects"] = static_cast<double>(board.world.object_count());
}
BENCHMARK(FrameOfTheFullBoard)->Unit(benchmark::kMicrosecond);

void RailWalkOfOnePlacement(benchmark::State& state) {
  FullBoard board;
  int frames = 0;
  for (auto _ : state) {
    board.core->done = false;
    board.core->donefalse();
    while (!board.all(&itemui::done)) {
      board.world.step();
      ++frames;
    }
  }
  state.counters["pieces"] = static_cast<double>(board.pieces.size());
  state.counters["frames_per_walk"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(RailWalkOfOnePlacement)->Unit(benchmark::kMicrosecond);

void AttackWalkOfOneFight(benchmark::State& state) {
  int frames = 0;
  size_t most_pending = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto board = std::make_unique<FullBoard>();
    state.ResumeTiming();
    board->core->done1 = false;
    board->core->checkattack();
    while (!board->all_firing()) {
      board->world.step();
      ++frames;
      most_pending = std::max(most_pending, board->world.scheduler().pending_calls());
    }
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
  state.counters["frames_per_walk"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["most_pending_steps"] = static_cast<double>(most_pending);
}
BENCHMARK(AttackWalkOfOneFight)->Unit(benchmark::kMillisecond);

// The attack walk keeps stepping after it has reached everything; a minute of it shows the bound.
void AttackWalkAMinuteOn(benchmark::State& state) {
  size_t most_pending = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto board = std::make_unique<FullBoard>();
    state.ResumeTiming();
    board->core->done1 = false;
    board->core->checkattack();
    for (int frame = 0; frame < 60 * 60; ++frame) {
      board->world.step();
      most_pending = std::max(most_pending, board->world.scheduler().pending_calls());
    }
    state.PauseTiming();
    board.reset();
    state.ResumeTiming();
  }
  state.counters["most_pending_steps"] = static_cast<double>(most_pending);
}
BENCHMARK(AttackWalkAMinuteOn)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
