#pragma once
// Glides its object (the camera or its rig) to one of two world positions at a constant speed. The
// quick move to `dest` gives way to any new request; the slow one to `moredest` refuses every request
// until it arrives.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"

namespace effects {

class cameramove : public engine::Component {
 public:
  engine::Vec3 dest{};
  engine::Vec3 moredest{};
  float speed = 5;  // world units per second toward dest; a third of it toward moredest
  bool destgo = false;
  bool stopmove = false;

  static void describe(engine::Describe<cameramove>& d);

  void moremove();
  void moremove1();

  engine::Routine moveon();
  engine::Routine moveon1();

 private:
  bool takes_requests() const { return !destgo && !stopmove; }
};

}  // namespace effects
