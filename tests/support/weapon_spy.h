#pragma once
// A piece's weapon as the board sees it, which counts what the board asks of it: the board's tests run
// without combat's weapon.
#include "board/weapon.h"
#include "engine/core/component.h"
#include "engine/core/reflection.h"

namespace test_support {

class WeaponSpy : public engine::Component, public board::Weapon {
 public:
  int number = 0;
  int level = 1;
  int level_ups = 0;
  int firings = 0;

  static void describe(engine::Describe<WeaponSpy>& d);

  int weapon_number() const override { return number; }
  int weapon_level() const override { return level; }
  void level_up() override;
  void start_firing() override { ++firings; }
};

}  // namespace test_support
