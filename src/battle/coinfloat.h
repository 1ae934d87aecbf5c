#pragma once
// What a purchase takes, shown at the coin counter: "-N" floats up from it and fades. The labels of the
// pool are used in turn, so purchases in quick succession each show theirs.
#include <cstddef>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {
class Text;
}

namespace battle {

class coinfloat : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> labels;

  static void describe(engine::Describe<coinfloat>& d);

  // Plays "float" on the next label with "-coins"; nothing for none.
  void spent(int coins);

 private:
  size_t next_ = 0;
};

}  // namespace battle
