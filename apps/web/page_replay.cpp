/*
 * Plays a recording in a world of its own, with a memory store installed in place of the player's.
 * Opening parses the text, swaps the stores, then boots the world from the recorded seed, screen
 * and scene. Each step feeds one recorded frame to the world and compares the digest that results,
 * until the frames run out, one differs or one throws.
 */
#include "page_replay.h"

#include <exception>

#include "driver/frame_recorder.h"
#include "engine/store/memory_preference_store.h"
#include "engine/view/screen.h"
#include "engine/view/view_settings.h"
#include "game/game.h"

namespace web {

std::unique_ptr<PageReplay> PageReplay::open(const std::string& text, std::string* error) {
  std::optional<driver::Recording> recording = driver::parse_recording(text, error);
  if (!recording) return nullptr;
  std::unique_ptr<PageReplay> replay(new PageReplay(std::move(*recording)));
  if (!replay->boot(error)) return nullptr;
  return replay;
}

// install_prefs hands back the store it replaces. From here the destructor owes the player's store
// its place, also when boot fails and open drops the object.
PageReplay::PageReplay(driver::Recording recording)
    : recording_(std::move(recording)),
      players_store_(engine::install_prefs(std::make_unique<engine::MemoryPreferenceStore>())) {}

// The world goes before the store it may still write to is swapped back.
PageReplay::~PageReplay() {
  world_.reset();
  engine::install_prefs(std::move(players_store_));
}

bool PageReplay::boot(std::string* error) {
  // Goes first, so that whatever the world reads from the preferences while booting is the
  // recorded state.
  if (!driver::restore_store(engine::prefs(), recording_.store, error)) return false;
  try {
    world_ = std::make_unique<engine::World>(recording_.seed);
    recorder_ = &driver::start_recording_services(*world_);
    engine::Screen& screen = world_->service<engine::Screen>();
    screen.width = recording_.screen.x;
    screen.height = recording_.screen.y;
    screen.unsafe = recording_.unsafe;
    world_->service<engine::ViewSettings>().reduced_motion = recording_.reduced_motion;
    game::boot(*world_, recording_.scene);
  } catch (const std::exception& problem) {
    *error = problem.what();
    return false;
  }
  feed_.emplace(recording_);
  return true;
}

bool PageReplay::step() {
  if (over_) return false;
  // Asked before stepping, so the end state is checked on the call after the last frame.
  if (feed_->done(*world_)) {
    feed_->check_end(*world_, check_);
    over_ = true;
    return false;
  }
  try {
    world_->step(feed_->before_frame(*world_));
  } catch (const std::exception& problem) {
    // A scene of bad data ends the replay, not the page.
    check_.same = false;
    check_.message = problem.what();
    over_ = true;
    return false;
  }
  if (!feed_->check_frame(*world_, recorder_->recording().digests.back(), check_)) over_ = true;
  return !over_;
}

}  // namespace web
