#pragma once
// The game in the page: the world, its frame clock, the frame's draw list, and what the page feeds it.
// Every battle starts in a fresh world of a seed of its own, recorded from its first frame, so that the
// recording replays wherever the game runs; a replay takes the page's place until it is left.
#include <cstdint>
#include <memory>
#include <string>

#include "backends/web/draw_buffer.h"
#include "driver/auto_play_switch.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/draw/draw_list.h"
#include "engine/ui/input_field.h"
#include "engine/view/screen.h"
#include "frame_clock.h"
#include "page_options.h"
#include "page_replay.h"

namespace driver {
class FrameRecorder;
}

namespace web {

class WebGame {
 public:
  WebGame(uint64_t seed, engine::Vec2 screen, engine::Screen::Margins unsafe);

  // What the browser says the player wants, before start(): a stored setting overrides it.
  void use_device(const PageOptions& device);

  // Loads the first scene; false (the page told why) when the game's data is bad.
  bool start(int scene);
  // One display refresh: steps and paints when a frame is due. False once the game cannot go on.
  bool refresh(double now_seconds);

  // A battle keeps the size it started with, so that its recording replays alike, and the page scales
  // its picture; anything else follows the page's size at once.
  void resize(int screen_width, int screen_height);
  // Like the size, the safe area's margins reach a world when it starts.
  void set_unsafe_margins(engine::Screen::Margins margins);
  // `kind`: 0 down, 1 move, 2 up; screen pixels, origin bottom left.
  void pointer(int kind, float x, float y);
  // A key edits the text field being edited, or clicks the button bound to it; B switches the
  // auto-player.
  void key(const std::string& name);
  bool field_at(float x, float y);
  // The field being edited takes `text` as if typed into it empty; answers the text it kept.
  std::string replace_text(const std::string& text);
  // The world on the screen: the replay's while one plays; none before the game or a replay starts.
  engine::World* shown() { return replay_ ? &replay_->world() : world_.get(); }

  // The running battle's recording (since the page's start before the first battle), sealed with the
  // state as it is now, as JSON text; and the name of its file.
  std::string recording_text();
  std::string recording_name() const;
  // Plays a recording in place of the game, which waits; false with `*error` for text that is not one.
  bool play_replay(const std::string& text, std::string* error);
  // Back to the game that waited.
  void leave_replay();

 private:
  void begin_world(uint64_t seed, int scene);
  void frame(float step);
  void replay_frame();
  void follow_battle_start();
  void follow_page_size();
  void answer_asks();
  void toggle_auto_player();
  void honour_screen_requests();
  void follow_text_edit();
  void paint(double started);

  uint64_t seed_;
  bool reduced_motion_ = false;  // the browser's, for every world
  engine::Vec2 screen_;
  engine::Screen::Margins unsafe_;
  std::unique_ptr<engine::World> world_;
  driver::FrameRecorder* recorder_ = nullptr;
  uint64_t scenes_seen_ = 0;
  std::unique_ptr<PageReplay> replay_;
  FrameClock clock_;
  engine::DrawList list_;
  DrawBuffer buffer_;
  std::string saving_status_;
  bool keeping_awake_ = false;
  engine::Ref<engine::InputField> edited_;
  driver::AutoPlaySwitch auto_play_;
};

}  // namespace web
