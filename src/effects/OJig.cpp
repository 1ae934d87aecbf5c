/*
 * Swings an object's local pose around a base pose with three independent sine phases. start()
 * records the base, each physics step advances the phases, and jiggle() writes base plus offset
 * for the parts that are switched on.
 */
#include "effects/OJig.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/view/view_settings.h"

namespace effects {

void OJig::describe(engine::Describe<OJig>& d) {
  d.field("power", &OJig::power)
      .field("jigPosition", &OJig::jigPosition)
      .field("positionJigAmount", &OJig::positionJigAmount)
      .field("positionFrequency", &OJig::positionFrequency)
      .field("positionTime", &OJig::positionTime)
      .field("jigRotation", &OJig::jigRotation)
      .field("rotationJigAmount", &OJig::rotationJigAmount)
      .field("rotationFrequency", &OJig::rotationFrequency)
      .field("rotationTime", &OJig::rotationTime)
      .field("jigScale", &OJig::jigScale)
      .field("scaleJigAmount", &OJig::scaleJigAmount)
      .field("scaleFrequency", &OJig::scaleFrequency)
      .field("scaleTime", &OJig::scaleTime)
      .field("basePosition", &OJig::basePosition)
      .field("baseRotation", &OJig::baseRotation)
      .field("baseScale", &OJig::baseScale);
}

// Overwrites any base values loaded through the described fields, so the pose at start is the one
// that counts.
void OJig::start() {
  basePosition = transform().local_position();
  baseRotation = transform().local_rotation();
  baseScale = transform().local_scale();
}

void OJig::fixed_update() { jiggle(engine::World::kPhysicsStep); }

void OJig::jiggle(float seconds) {
  // Frequency scales the phase directly, without a factor of two pi: at 10, a step of 0.02 seconds
  // adds 0.2 radians.
  positionTime += seconds * positionFrequency;
  rotationTime += seconds * rotationFrequency;
  scaleTime += seconds * scaleFrequency;
  engine::Transform& t = transform();
  // The phases run on, so a jiggle switched back on carries on where it would have been.
  if (const auto* view = world().find_service<engine::ViewSettings>(); view && view->reduced_motion) {
    rest(t);
    return;
  }
  // The offset is added to the base and not to the current position, so anything else that moves
  // the object is overwritten here.
  if (jigPosition) t.set_local_position(basePosition + positionJigAmount * (engine::sine(positionTime) * power));
  if (jigRotation) {
    engine::Vec3 degrees = rotationJigAmount * (engine::sine(rotationTime) * power);
    t.set_local_rotation(baseRotation * engine::Quat::euler(degrees));
  }
  // With the defaults the peak offset is 0.1 * 0.1 = 0.01: a base scale of 1 swings between 0.99
  // and 1.01, y opposite to x and z.
  if (jigScale) t.set_local_scale(baseScale + scaleJigAmount * (engine::sine(scaleTime) * power));
}

// Parts that are switched off are left untouched, as in jiggle().
void OJig::rest(engine::Transform& t) const {
  if (jigPosition) t.set_local_position(basePosition);
  if (jigRotation) t.set_local_rotation(baseRotation);
  if (jigScale) t.set_local_scale(baseScale);
}

}  // namespace effects
