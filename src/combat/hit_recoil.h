#pragma once
// Makes an enemy's body flinch when a hit takes health from it: the body plays its "recoil" state
// (a squash and spring back) on top of the knock-back. It watches the health, so it needs nothing of
// the hit's path (projectile, blast or card).
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace combat {

class HitRecoil : public engine::Component {
 public:
  static void describe(engine::Describe<HitRecoil>&) {}

  void start() override;
  void update() override;

 private:
  float last_hp_ = 0;
};

}  // namespace combat
