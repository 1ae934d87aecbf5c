#pragma once
// A row of indicators lit one by one; the counter is ready once exactly `foodneed` of them are lit.
// Nothing turns `ready` back off, not even putting every indicator out.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace board {

class combopart : public engine::Component {
 public:
  std::vector<engine::ObjectRef> foods;  // an active indicator counts as lit
  int foodneed = 0;
  bool ready = false;

  static void describe(engine::Describe<combopart>& d);

  // An index outside `foods` does nothing; an indicator that is gone lights nothing, but the count is taken.
  void add(int i);
  void offfood();

  int lit_count() const;
};

}  // namespace board
