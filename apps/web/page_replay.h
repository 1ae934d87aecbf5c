#pragma once
// A recording played in the page instead of the game, on a memory store of its own: the player's store
// is put aside for as long as it plays and put back after, untouched.
#include <memory>
#include <optional>
#include <string>

#include "driver/recording.h"
#include "driver/replay.h"
#include "engine/core/world.h"
#include "engine/store/preference_store.h"

namespace driver {
class FrameRecorder;
}

namespace web {

class PageReplay {
 public:
  // Nothing, with `*error` saying why, for text that is not a recording the game can play.
  static std::unique_ptr<PageReplay> open(const std::string& text, std::string* error);
  ~PageReplay();
  PageReplay(const PageReplay&) = delete;
  PageReplay& operator=(const PageReplay&) = delete;

  engine::World& world() { return *world_; }
  // Plays the next recorded frame; false once the replay is over, played whole or parted.
  bool step();
  bool over() const { return over_; }
  const driver::ReplayCheck& check() const { return check_; }

 private:
  explicit PageReplay(driver::Recording recording);
  bool boot(std::string* error);

  driver::Recording recording_;
  std::unique_ptr<engine::PreferenceStore> players_store_;
  std::unique_ptr<engine::World> world_;
  driver::FrameRecorder* recorder_ = nullptr;
  std::optional<driver::ReplayFeed> feed_;
  driver::ReplayCheck check_;
  bool over_ = false;
};

}  // namespace web
