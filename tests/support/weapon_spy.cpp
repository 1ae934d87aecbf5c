/*
 * Exposes the spy's state to reflection and tallies level-ups.
 */
#include "support/weapon_spy.h"

namespace test_support {

void WeaponSpy::describe(engine::Describe<WeaponSpy>& d) {
  d.field("number", &WeaponSpy::number)
      .field("level", &WeaponSpy::level)
      .field("level_ups", &WeaponSpy::level_ups)
      .field("firings", &WeaponSpy::firings);
}

// Starting from 1 and 0, two calls leave level 3 and level_ups 2.
void WeaponSpy::level_up() {
  ++level;
  ++level_ups;
}

}  // namespace test_support
