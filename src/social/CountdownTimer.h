#pragma once
// The timed match: 180 seconds in which the player and the partner serve customers. The player's share
// of all customers served decides the outcome when the clock reaches zero: half or more wins. The
// outcome settles the stakes the menu set, and the next menu visit shows the leaderboard once. The pause
// dialog holds the clock; leaving through it settles the stakes as a loss.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/reflection_fwd.h"
#include "engine/core/routine.h"
#include "progress/level_loader.h"

namespace engine {
class Image;
class ParticleEffect;
class Slider;
class Text;
}  // namespace engine

namespace social {

class CountdownTimer : public engine::Component {
 public:
  static constexpr float kMatchSeconds = 180;
  static constexpr float kWinningShare = 0.5f;
  static constexpr float kFinishSliderSpeed = 0.6f;  // share per second

  progress::LevelLoader levelLoader;
  engine::ObjectRef levels;  // one child per level; the one of "level" is shown
  float timeRemaining = kMatchSeconds;
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Text> playername;
  engine::Ref<engine::Text> otherpname;
  bool isCountingDown = true;
  engine::Ref<engine::Slider> servecstm;
  engine::Ref<engine::Slider> finishslider;
  engine::Ref<engine::Text> totalserved;
  int total = 0;
  int ourcstm = 0;
  engine::ObjectRef winpanel;
  engine::ObjectRef losepanel;
  engine::Ref<engine::Text> gems;
  engine::Ref<engine::Text> keys;
  engine::Ref<engine::Text> trophies;  // trophies won, on the win panel
  engine::ObjectRef pause;             // the pause dialog
  bool finish = false;
  std::vector<engine::Ref<engine::Image>> profileimage;  // [0] the player's, [1] the partner's
  std::vector<engine::Ref<engine::Image>> profs;
  engine::ObjectRef skills;
  engine::ObjectRef upgs;
  engine::ObjectRef mask2;
  engine::ObjectRef mask3;
  engine::ObjectRef tutdrag;
  std::vector<engine::Ref<engine::ParticleEffect>> emojis;

  static void describe(engine::Describe<CountdownTimer>& d);

  void start() override;
  void update() override;

  void UpdateTimerDisplay(float timeToDisplay);
  void servercount();
  void addcstm();
  void addourcstm();
  void addgem();
  void ADDemoji();
  engine::Routine lastslider();
  void sceneload();
  // Opens the pause dialog and holds the game, or closes it and plays on.
  void pausematch();
  // Leaves for the menu; a match not yet over is lost.
  void leavematch();

  // The share the outcome goes by: the slider's value, as the player sees it.
  float share() const;

 private:
  void show_level();
  void schedule_reveals_and_emojis();
  void show_players();
  void end_match();
  void lose();
  void win();
};

}  // namespace social
