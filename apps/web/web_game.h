#pragma once
// The game in the page: the world, its frame clock, the frame's draw list, and what the page feeds it.
#include <cstdint>
#include <string>

#include "backends/web/draw_buffer.h"
#include "driver/auto_play_switch.h"
#include "engine/core/world.h"
#include "engine/draw/draw_list.h"
#include "engine/ui/input_field.h"
#include "engine/view/screen.h"
#include "frame_clock.h"
#include "page_options.h"

namespace web {

class WebGame {
 public:
  explicit WebGame(uint64_t seed);

  // What the browser says the player wants, before start(): a stored setting overrides it.
  void use_device(const PageOptions& device);

  // Loads the first scene; false (the page told why) when the game's data is bad.
  bool start(int scene);
  // One display refresh: steps and paints when a frame is due. False once the game cannot go on.
  bool refresh(double now_seconds);

  void resize(int screen_width, int screen_height);
  void set_unsafe_margins(engine::Screen::Margins margins);
  // `kind`: 0 down, 1 move, 2 up; screen pixels, origin bottom left.
  void pointer(int kind, float x, float y);
  // A key edits the text field being edited, or clicks the button bound to it; B switches the
  // auto-player.
  void key(const std::string& name);
  bool field_at(float x, float y);
  // The field being edited takes `text` as if typed into it empty; answers the text it kept.
  std::string replace_text(const std::string& text);
  engine::World& world() { return world_; }

 private:
  void frame(float step);
  void honour_screen_requests();
  void follow_text_edit();

  engine::World world_;
  FrameClock clock_;
  engine::DrawList list_;
  DrawBuffer buffer_;
  std::string saving_status_;
  bool keeping_awake_ = false;
  engine::Ref<engine::InputField> edited_;
  driver::AutoPlaySwitch auto_play_;
};

}  // namespace web
