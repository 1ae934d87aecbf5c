#pragma once
// A small 2D skeletal animation runtime. The skeleton's parts are its descendants; each animation is
// a clip whose tracks pose them (an animation may also be only a name and a duration). One animation
// plays at a time, on track 0; whether it loops is said when it is started.
#include <string>
#include <vector>

#include "engine/anim/clip_json.h"
#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {

class RigAnimation : public Component {
 public:
  // Clips in the clip format; "length" is the duration. Their own "loop" flags are not used. Where two
  // share a name the first counts.
  std::vector<ClipHandle> animations;
  // Played when the skeleton first appears, unless the game has started one already.
  std::string start_animation;
  bool start_loop = true;

  static void describe(Describe<RigAnimation>& d);

  // Starts `name` from its beginning. False, and the current animation goes on, for a track other
  // than 0 or a name the skeleton does not have.
  bool set_animation(int track, const std::string& name, bool loop);
  bool play(const std::string& name, bool loop) { return set_animation(0, name, loop); }
  bool has_animation(const std::string& name) const { return find(name) != nullptr; }

  // "" before anything has played.
  const std::string& current_animation() const;
  float animation_time() const { return player_.time(); }
  bool is_looping() const { return player_.loop(); }
  // A non-looping animation that has reached its end (and holds its last pose).
  bool is_complete() const { return player_.clip() && player_.finished(); }

  void awake() override;
  void start() override;
  void update() override;

 private:
  const ClipHandle* find(const std::string& name) const;
  void play_start_animation_if_idle();

  ClipPlayer player_;
  bool played_ = false;
};

}  // namespace engine
