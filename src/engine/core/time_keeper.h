#pragma once
// Who may stop the world's clock. A game pauses for several reasons at once (a dialog, a choice the
// player must make first): the clock runs at the chosen speed only while nothing holds it, so closing
// one pause never undoes another. A hold ends when its holder releases it or when the holder's object
// is destroyed, so a scene change never leaves the clock stopped.
#include <vector>

#include "engine/core/service.h"

namespace engine {

class TimeKeeper : public Service {
 public:
  explicit TimeKeeper(World& world) : world_(world) {}

  // The speed of the clock while nothing holds it; it takes effect at once if nothing does.
  void choose_speed(float speed);
  float chosen_speed() const { return speed_; }

  // Holding twice is one hold; releasing what one does not hold changes nothing.
  void hold(const Component& holder);
  void release(const Component& holder);
  bool held() const { return !holders_.empty(); }
  bool held_by(const Component& holder) const;

  void object_destroyed(GameObject& object) override;

 private:
  void apply();

  World& world_;
  float speed_ = 1;
  std::vector<const Component*> holders_;
};

}  // namespace engine
