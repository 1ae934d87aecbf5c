/*
 * Lights indicators by index and derives the progress from how many are active, with no counter of
 * its own to keep in step.
 */
#include "board/combopart.h"

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"

namespace board {

void combopart::describe(engine::Describe<combopart>& d) {
  d.field("foods", &combopart::foods)
      .field("foodneed", &combopart::foodneed)
      .field("ready", &combopart::ready)
      .op("add", &combopart::add)
      .op("offfood", &combopart::offfood);
}

void combopart::add(int i) {
  if (i < 0 || i >= static_cast<int>(foods.size())) return;
  if (engine::GameObject* food = foods[i].get()) food->set_active(true);
  // Lighting the same indicator twice counts once: with `foodneed` 2, add(0) called twice leaves
  // one lit, and add(1) then makes it ready.
  if (lit_count() == foodneed) ready = true;
}

void combopart::offfood() {
  for (const engine::ObjectRef& food : foods) {
    if (engine::GameObject* indicator = food.get()) indicator->set_active(false);
  }
}

int combopart::lit_count() const {
  int lit = 0;
  for (const engine::ObjectRef& food : foods) {
    if (const engine::GameObject* indicator = food.get(); indicator && indicator->active_self()) ++lit;
  }
  return lit;
}

}  // namespace board
