#include "engine/ui/ui_system.h"

#include "engine/draw/drawing.h"

namespace engine {

UiSystem::UiSystem(World& world) : parts_(world), draw_pass_(parts_, world.service<Drawing>()) {
  world.service<Drawing>().add_pass(draw_pass_);
}

}  // namespace engine
