#include "engine/ui/ui_system.h"

#include "engine/draw/drawing.h"
#include "engine/input/event_system.h"
#include "engine/ui/ui_layout.h"

namespace engine {

UiSystem::UiSystem(World& world)
    : parts_(world), input_(world, parts_, world.service<EventSystem>()), draw_pass_(parts_, world.service<Drawing>()) {
  world.service<EventSystem>().set_layer(input_);
  world.service<Drawing>().add_pass(draw_pass_);
}

void UiSystem::layout() { lay_out_ui(parts_); }

}  // namespace engine
