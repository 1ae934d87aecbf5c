#pragma once
// A customer of the timed match: a body, a name tag, and a tray on the counter whose slots show the
// foods of the order. The order itself is the combopart on the same object; its indicators are the
// slots' lit marks.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {
class Shape;
}

namespace social {

class MatchCustomer : public engine::Component {
 public:
  engine::Ref<engine::Shape> body;
  engine::Ref<engine::Shape> nametag;
  engine::ObjectRef tray;                         // shown while the customer is at the counter
  std::vector<engine::Ref<engine::Shape>> slots;  // a food's picture on the tray, pale until lit
  std::vector<engine::Ref<engine::Shape>> marks;  // the same food lit, one per slot: the order's indicators
  std::vector<int> order;                         // the food kind of each slot in use

  static void describe(engine::Describe<MatchCustomer>& d);
};

}  // namespace social
