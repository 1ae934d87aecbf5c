/*
 * Connects the UI to the event and drawing services, and decides at the start of a frame whether
 * the last layout still holds.
 */
#include "engine/ui/ui_system.h"

#include "engine/draw/drawing.h"
#include "engine/input/event_system.h"
#include "engine/ui/ui_layout.h"
#include "engine/view/screen.h"

namespace engine {

UiSystem::UiSystem(World& world)
    : world_(world),
      parts_(world),
      input_(world, parts_, world.service<EventSystem>()),
      draw_pass_(parts_, world.service<Drawing>()) {
  world.service<EventSystem>().set_layer(input_);
  world.service<Drawing>().add_pass(draw_pass_);
}

void UiSystem::frame_begin() {
  if (!(stamp() == laid_out_for_)) layout();
}

void UiSystem::layout() {
  lay_out_ui(parts_);
  // Taken after the layout, so that a version the layout itself moves does not cause another one
  // when the next frame begins.
  laid_out_for_ = stamp();
}

UiSystem::Stamp UiSystem::stamp() {
  const Screen& screen = world_.service<Screen>();
  return {parts_.rects().version(),
          parts_.stacks().version(),
          parts_.views().version(),
          world_.hierarchy_order_version(),
          screen.width,
          screen.height};
}

}  // namespace engine
