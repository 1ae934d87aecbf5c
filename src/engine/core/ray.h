#pragma once
// A half-line in world space: the camera makes one from a screen point, probes make their own.
#include "engine/core/math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // need not be unit length; queries normalise it
  Vec3 point_at(float distance) const { return origin + direction.normalized() * distance; }
};

}  // namespace engine
