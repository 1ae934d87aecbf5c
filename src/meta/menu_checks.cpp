/*
 * Rejects a loaded menu scene whose trophy needs or find buttons are fewer than its stage sliders.
 */
#include "meta/menu_checks.h"

#include <string>

#include "engine/core/data_error.h"
#include "engine/core/world.h"
#include "meta/menu.h"

namespace meta {

void check_menu_stages(engine::World& world, const std::vector<engine::GameObject*>&) {
  for (const menu* main : world.all_of_type<menu>()) {
    const size_t stages = main->sliders.size();
    auto fail = [&](const char* field, size_t entries) {
      throw engine::DataError(main->object().path() + "#menu." + field + ": " + std::to_string(entries) +
                              " entries for " + std::to_string(stages) + " stage sliders");
    };
    // Only a shortage fails: for 3 sliders, 4 entries pass and 2 throw, with both counts in the
    // message.
    if (main->trophyneed.size() < stages) fail("trophyneed", main->trophyneed.size());
    if (main->findbuttons.size() < stages) fail("findbuttons", main->findbuttons.size());
  }
}

}  // namespace meta
