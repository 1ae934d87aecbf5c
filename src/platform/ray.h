#pragma once
// A half-line in world space, as cast from the camera or a point.
#include "platform/math.h"

namespace platform {

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

}  // namespace platform
