/*
 * Writes the amount spent on a label and plays its animation, taking the labels in rotation.
 */
#include "battle/coinfloat.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"

namespace battle {

void coinfloat::describe(engine::Describe<coinfloat>& d) { d.field("labels", &coinfloat::labels); }

void coinfloat::spent(int coins) {
  if (coins <= 0 || labels.empty()) return;
  engine::Text* label = labels[next_ % labels.size()].get();
  // Moves on before the null check, so a missing label costs one turn and cannot block the
  // rotation.
  next_ = (next_ + 1) % labels.size();
  if (!label) return;
  label->set_text("-" + std::to_string(coins));
  if (auto* animator = label->get<engine::Animator>()) animator->play("float");
}

}  // namespace battle
