#include "battle/chest.h"

#include "battle/starter.h"
#include "engine/core/world.h"

void chest::describe(engine::Describe<chest>& d) {
  d.field("starter", &chest::starter).field("reroll", &chest::reroll).op("open", &chest::open);
}

// The reroll button shows before the offers are laid out, so that the tutorial can hide it again.
void chest::open() {
  if (!object().active_in_hierarchy()) return;
  if (engine::GameObject* button = reroll.get()) button->set_active(true);
  object().set_active(false);
  if (::starter* battle = starter.get()) battle->genrandom();
}
