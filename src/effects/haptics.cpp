#include "effects/haptics.h"

#include "engine/view/device.h"

namespace effects {

namespace {

// Long enough to be felt, short enough not to blur into the next hit; a victory lingers a little.
int milliseconds_of(Buzz moment) {
  switch (moment) {
    case Buzz::BaseHit: return 40;
    case Buzz::Merge: return 20;
    case Buzz::Victory: return 120;
  }
  return 0;
}

}  // namespace

void buzz(engine::World& world, Buzz moment) { engine::vibrate(world, milliseconds_of(moment)); }

}  // namespace effects
