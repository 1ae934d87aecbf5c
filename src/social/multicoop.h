#pragma once
// The partner search of the menu: a waiting state, and 3 s later a made-up partner, whose name and
// picture are shown and stored for the match; 1.5 s after that the scene of `scene` opens. No network
// stands behind it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace social {

class multicoop : public engine::Component {
 public:
  static constexpr float kSearchSeconds = 3.0f;
  static constexpr float kShowSeconds = 1.5f;

  engine::Ref<engine::Text> plfind;           // status; its first child is the waiting indicator
  engine::Ref<engine::Text> otherplayername;  // its parent is the partner card
  std::vector<engine::Ref<engine::Image>> othersprite;
  engine::Ref<engine::Image> otherimage;
  std::vector<std::string> profileNames;
  progress::LevelLoader levelLoader;
  // Build index the search opens: the battle unless the scene says otherwise (the stage cards' search
  // opens the timed match).
  int scene = 1;

  multicoop();

  static void describe(engine::Describe<multicoop>& d);

  void set();
  void setother();
  void loadlevel();

 private:
  void show_partner_card();
  void show_found();
  std::string draw_name();
  int draw_picture();
};

}  // namespace social
