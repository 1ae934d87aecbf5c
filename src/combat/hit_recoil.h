#pragma once
// Makes an enemy's body flinch when a hit takes health from it: the body plays its "recoil" state
// (a squash and spring back) on top of the knock-back. It watches the health, so it needs nothing of
// the hit's path (projectile, blast or card).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflection_fwd.h"

namespace combat {

class enemy;

class HitRecoil : public engine::Component {
 public:
  static void describe(engine::Describe<HitRecoil>&) {}

  void start() override;
  void update() override;

 private:
  // The enemy among its parents, looked for again once it is gone, objects changed parents or components
  // came.
  const enemy* unit();

  float last_hp_ = 0;
  engine::Ref<enemy> unit_;
  uint64_t unit_found_at_components_ = ~uint64_t{0};
  uint64_t unit_found_at_order_ = ~uint64_t{0};
};

}  // namespace combat
