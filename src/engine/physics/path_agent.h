#pragma once
// Walks its object straight toward a destination at a speed in units per game second, and stops on it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class PathAgent : public Component {
 public:
  Vec3 destination;
  float speed = 3.5f;
  bool has_destination = false;  // an agent with none stays where it is
  bool stopped = false;          // holds the agent in place; the destination is kept

  void set_destination(Vec3 point) {
    destination = point;
    has_destination = true;
  }
  bool has_arrived() const;
  void update() override;
  static void describe(Describe<PathAgent>& d);
};

}  // namespace engine
