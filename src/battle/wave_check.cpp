#include "battle/wave_check.h"

#include <string>

#include "battle/wavegen.h"
#include "engine/core/world.h"

namespace battle {

namespace {

void fail(const wavegen& waves, const std::string& field, const std::string& what) {
  throw engine::DataError(waves.object().path() + " #wavegen." + field + ": " + what);
}

void check(const wavegen& waves) {
  if (waves.coinstart < 0)
    fail(waves, "coinstart", "a battle starts with 0 coins or more, not " + std::to_string(waves.coinstart));
  if (waves.totalwaves < 1 || waves.totalwaves > wavegen::kMostWaves) {
    fail(
        waves, "totalwaves",
        "a battle has 1 to " + std::to_string(wavegen::kMostWaves) + " waves, not " + std::to_string(waves.totalwaves));
  }
  for (int wave = 1; wave <= waves.totalwaves; ++wave) {
    const int count = waves.count_of(wave);
    if (count > 0 && waves.templates_of(wave).empty()) {
      fail(waves, "wave" + std::to_string(wave) + "gen",
           "wave " + std::to_string(wave) + " of " + std::to_string(waves.totalwaves) + " spawns " +
               std::to_string(count) + " enemies but lists no template to spawn them from");
    }
  }
}

}  // namespace

void check_waves(engine::World&, const std::vector<engine::GameObject*>& roots) {
  for (const engine::GameObject* root : roots) {
    if (!root) continue;
    for (const wavegen* waves : root->all_in_children<wavegen>(true)) check(*waves);
  }
}

}  // namespace battle
