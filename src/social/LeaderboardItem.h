#pragma once
// One row of the leaderboard: place, name, trophy count and icon. The controller fills it.
#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace social {

class LeaderboardItem : public engine::Component {
 public:
  engine::Ref<engine::Text> placeText;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> rankText;
  engine::Ref<engine::Image> icon;

  static void describe(engine::Describe<LeaderboardItem>& d);
};

}  // namespace social
