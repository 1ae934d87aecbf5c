#pragma once
// A sine jiggle of an object's local position, rotation and scale around the pose it started in, so
// the jiggle never drifts. It runs in the physics steps, which keep their length whatever the frame.
// Under reduced motion the object holds the pose it started in.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"

namespace effects {

class OJig : public engine::Component {
 public:
  float power = 0.1f;
  bool jigPosition = true;
  engine::Vec3 positionJigAmount{};  // local units
  float positionFrequency = 10;      // radians per second
  float positionTime = 0;
  bool jigRotation = true;
  engine::Vec3 rotationJigAmount{};  // degrees
  float rotationFrequency = 10;
  float rotationTime = 0;
  bool jigScale = true;
  // Grows in x and z while it shrinks in y, and the reverse.
  engine::Vec3 scaleJigAmount{0.1f, -0.1f, 0.1f};
  float scaleFrequency = 10;
  float scaleTime = 0;
  engine::Vec3 basePosition{};
  engine::Quat baseRotation{};
  engine::Vec3 baseScale = engine::Vec3::one();

  static void describe(engine::Describe<OJig>& d);

  void start() override;
  void fixed_update() override;

  // One jiggle step of `seconds`.
  void jiggle(float seconds);

 private:
  void rest(engine::Transform& t) const;
};

}  // namespace effects
