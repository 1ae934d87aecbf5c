// The logic frame (no painting) at the heaviest moment of the hardest level: the battle scene on level
// 16, a weapon piece on every free cell, all linked and firing, and the last wave with its boss group
// on screen. The enemies are held where they stand and cannot die, so the moment lasts; the wave is
// the level's own where its wave generator names one (wave10num, wave10gen, wave10boss), else a
// crowd of the same size drawn from every enemy template. Prints the mean ms per frame over 300
// frames after 2 s of fire, the best of three runs.
//
//   bench_combat_frame [--frames=F] [--runs=R]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/starter.h"
#include "battle/wavegen.h"
#include "board/itemui.h"
#include "board/mover.h"
#include "board/tile.h"
#include "combat/bullet.h"
#include "combat/enemy.h"
#include "combat/shootitem.h"
#include "engine/core/world.h"
#include "engine/data/scene_loader.h"
#include "engine/physics/path_agent.h"
#include "engine/store/preference_store.h"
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
using engine::Json;

namespace {

constexpr int kHardestLevel = 16;
constexpr int kFallbackWave = 30;
const char* const kFallbackTemplates[] = {"grunt", "scout", "brute", "bat", "wisp", "spitter"};
const char* const kFallbackBosses[] = {"colossus"};

// A field of the wave generator by its given name, as its reflection reads it; null where it has none.
Json wave_field(const wavegen& waves, const char* name) {
  const engine::TypeInfo* type = waves.type();
  const engine::FieldInfo* field = type ? type->field(name) : nullptr;
  return field ? field->read(waves) : Json();
}

std::vector<std::string> template_list(const Json& j) {
  std::vector<std::string> out;
  if (!j.is_array()) return out;
  for (const Json& e : j) {
    if (e.is_string()) out.push_back(e.get<std::string>());
  }
  return out;
}

struct Moment {
  engine::World world{9};
  starter* battle = nullptr;
  int pieces = 0;
  int enemies = 0;

  Moment() {
    engine::prefs().set_int("level", kHardestLevel);
    engine::prefs().set_int("tut", 50);
    game::boot(world, game::kBattleScene);
    world.advance(0.5f);
    battle = world.all_of_type<starter>().front();
    battle->basehp = battle->basefhp = 1e9f;
    fill_the_board();
    spawn_the_last_wave();
    start_every_weapon();
    world.advance(2.0f);
  }

  void fill_the_board() {
    itemui* core = battle->propelmain.get();
    GameObject* board = core->object().parent();
    auto* controller = battle->get<mover>();
    std::vector<itemui*> placed;
    for (tile* cell : board_cells()) {
      if (cell->filled || cell->blocked) continue;
      GameObject* made = world.instantiate(battle->itemp, cell->transform().position(), {}, board);
      auto* piece = made->get<itemui>();
      piece->mover = controller;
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
    pieces = int(placed.size());
  }

  std::vector<tile*> board_cells() const {
    std::vector<tile*> cells;
    for (const auto& level : battle->levels) {
      if (level && level->active_self()) cells = level->all_in_children<tile>();
    }
    return cells;
  }

  void spawn_the_last_wave() {
    wavegen& waves = *battle->wavegen;
    Json count = wave_field(waves, "wave10num");
    std::vector<std::string> kinds = template_list(wave_field(waves, "wave10gen"));
    std::vector<std::string> bosses = template_list(wave_field(waves, "wave10boss"));
    int n = count.is_number_integer() ? count.get<int>() : kFallbackWave;
    if (kinds.empty()) {
      for (const char* k : kFallbackTemplates) kinds.push_back(std::string("$templates/enemy_") + k + ".json");
      for (const char* k : kFallbackBosses) bosses.push_back(std::string("$templates/enemy_") + k + ".json");
    }
    engine::SceneLoader loader(world, engine::AssetReader(game::asset_dir()));
    GameObject* wave = waves.wavepos.get();
    engine::Random& random = world.random();
    auto spawn = [&](const std::string& kind, int index, int total) {
      // Spread over the lane as they stand at the end of the wave, the first nearest the base.
      float z = 2.5f + 8.5f * float(index) / float(std::max(1, total - 1));
      engine::Vec3 at{random.range(-3.5f, 3.5f), 0, z};
      GameObject* made = world.instantiate(loader.load_template(kind), at, {}, wave);
      auto* unit = made->get<enemy>();
      unit->starter = static_cast<combat::CombatHost*>(battle);
      unit->hp = 1e9f;
      ++enemies;
    };
    int total = n + int(bosses.size());
    for (int i = 0; i < n; ++i) spawn(kinds[size_t(random.range(0, int(kinds.size())))], i, total);
    for (size_t i = 0; i < bosses.size(); ++i) spawn(bosses[i], n + int(i), total);
    world.step();
    for (enemy* unit : world.all_of_type<enemy>()) unit->agent->stopped = true;
  }

  void start_every_weapon() {
    for (shootitem* weapon : battle->hex->all_in_children<shootitem>()) {
      weapon->fightoff = false;
      weapon->startshootimage();
    }
  }

  int flying() const {
    int n = 0;
    for (bullet* b : world.all_of_type<bullet>()) n += b->object().active_in_hierarchy() ? 1 : 0;
    return n;
  }
};

}  // namespace

int main(int argc, char** argv) {
  std::optional<bench_support::GrowthRun> run = bench_support::read_growth_run(argc, argv, {});
  if (!run) return 2;
  const int frames = run->frames, runs = run->runs;
  double best = 1e30;
  Moment* shown = nullptr;
  std::vector<Moment*> moments;
  for (int r = 0; r < runs; ++r) {
    auto* m = new Moment();
    moments.push_back(m);
    auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) m->world.step();
    auto t1 = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
    if (ms < best) {
      best = ms;
      shown = m;
    }
  }
  std::printf("logic frame, level %d, last wave on screen: %.3f ms/frame (best of %d runs of %d frames)\n",
              kHardestLevel, best, runs, frames);
  std::printf("  %d weapon pieces, %d enemies, %d projectiles in flight, %zu objects\n", shown->pieces, shown->enemies,
              shown->flying(), shown->world.object_count());
  for (Moment* m : moments) delete m;
  return 0;
}
