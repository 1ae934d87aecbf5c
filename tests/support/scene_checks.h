#pragma once
// Installs the game's checks of freshly loaded scenes for as long as it lives; the checks are
// process-wide, so they go again with the test.
#include "engine/data/scene_loader.h"
#include "game/component_list.h"

namespace test_support {

class ScopedSceneChecks {
 public:
  ScopedSceneChecks() { game::install_scene_checks(); }
  ~ScopedSceneChecks() { engine::SceneLoader::clear_checks(); }
  ScopedSceneChecks(const ScopedSceneChecks&) = delete;
  ScopedSceneChecks& operator=(const ScopedSceneChecks&) = delete;
};

}  // namespace test_support
