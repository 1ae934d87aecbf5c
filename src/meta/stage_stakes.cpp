/*
 * Shows what a stage's match puts up and, on find, hands the same three amounts to menu::stake,
 * which does the crediting and saving.
 */
#include "meta/stage_stakes.h"

#include <string>

#include "engine/core/field_checks.h"
#include "engine/core/reflection.h"
#include "engine/ui/text.h"
#include "meta/menu.h"
#include "meta/scene_parts.h"

namespace meta {

namespace {

// Builds a check that returns an empty string for an accepted value; at_least(1) refuses 0 and
// accepts 1.
engine::FieldCheck<int> at_least(int lowest) {
  return
      [lowest](const int& v) { return v < lowest ? "must be " + std::to_string(lowest) + " or more" : std::string(); };
}

}  // namespace

// Stages start at 1 because menu::stake takes a live stage of 0 to mean that no stake is up.
void StageStakes::describe(engine::Describe<StageStakes>& d) {
  d.field("mainmenu", &StageStakes::mainmenu)
      .field("stage", &StageStakes::stage, at_least(1))
      .field("trophies", &StageStakes::trophies, at_least(0))
      .field("keys", &StageStakes::keys, at_least(0))
      .field("gems", &StageStakes::gems, at_least(0))
      .field("trophytext", &StageStakes::trophytext)
      .field("keytext", &StageStakes::keytext)
      .field("gemtext", &StageStakes::gemtext)
      .op("find", &StageStakes::find);
}

void StageStakes::start() {
  meta::write(trophytext, std::to_string(trophies));
  meta::write(keytext, std::to_string(keys));
  meta::write(gemtext, std::to_string(gems));
}

void StageStakes::find() {
  if (menu* owner = mainmenu.get()) owner->stake(stage, {trophies, keys, gems});
}

}  // namespace meta
