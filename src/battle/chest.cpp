#include "battle/chest.h"

#include "battle/starter.h"
#include "battle/tutactivate.h"
#include "effects/sounds.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace battle {

void chest::describe(engine::Describe<chest>& d) {
  d.field("starter", &chest::starter).field("reroll", &chest::reroll).op("open", &chest::open);
}

// The reroll button shows before the offers are laid out, so that the tutorial can hide it again; once
// the tutorial has hidden it, it stays hidden for the rest of the scene.
void chest::open() {
  if (!object().active_in_hierarchy()) return;
  battle::starter* running = starter.get();
  tutactivate* tutorial = running ? running->get<tutactivate>() : nullptr;
  bool held_back = tutorial && tutorial->reroll_hidden();
  if (engine::GameObject* button = reroll.get(); button && !held_back) button->set_active(true);
  object().set_active(false);
  effects::play("chest-open");
  if (running) running->genrandom();
}

}  // namespace battle
