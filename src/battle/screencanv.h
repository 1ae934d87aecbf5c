#pragma once
// The HUD canvas: it colours the battle's background by the stage theme, and makes the coin icon that
// flies from a killed enemy to the coin counter.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/template.h"
#include "progress/level_loader.h"

namespace engine {
class RectTransform;
}

namespace battle {

class screencanv : public engine::Component {
 public:
  progress::LevelLoader levelLoader;
  engine::Template uiImageTemplate;
  engine::Ref<engine::RectTransform> coini;
  // Where the flying coin icons go: a layer beneath the panels, so that an icon the card choice's
  // pause holds in the air stays behind the cards. The canvas itself when none is given.
  engine::ObjectRef coinlayer;

  static void describe(engine::Describe<screencanv>& d);

  void start() override;

  // A coin icon over a world point, on its way to the coin counter.
  void coingen(engine::Vec3 point);

  // The background of a stage theme ("fakestage" 0 to 3); null for any other value.
  static const char* stage_colour(int fakestage);
};

}  // namespace battle
