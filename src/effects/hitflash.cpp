#include "effects/hitflash.h"

#include <algorithm>

#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/draw/shape.h"

namespace effects {

void hitflash::describe(engine::Describe<hitflash>& d) {
  d.field("shapes", &hitflash::shapes)
      .field("length", &hitflash::length)
      .field("hold", &hitflash::hold)
      .field("strength", &hitflash::strength);
}

void hitflash::flash() {
  stop_all_routines();
  start_routine(fade());
}

// A body hidden mid-flash (a death) keeps no trace of it.
void hitflash::on_disable() { light(0); }

void hitflash::light(float amount) {
  for (const auto& ref : shapes) {
    if (engine::Shape* shape = ref.get()) shape->flash = amount;
  }
}

// Held white for a few frames, so that it reads at a glance, then faded out.
engine::Routine hitflash::fade() {
  float fading = std::max(length - hold, 1e-3f);
  for (float age = 0; age < length; age += world().delta_time()) {
    light(strength * std::min(1.0f, (length - age) / fading));
    co_await engine::next_frame();
  }
  light(0);
}

}  // namespace effects
