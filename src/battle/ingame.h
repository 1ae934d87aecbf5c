#pragma once
// The battle HUD under the main camera: the wave label and the three warnings, speed, pause, the way
// back to the menu and the defeat's retry. It concludes the battle: victory or defeat fixes the rewards
// that the menu credits later, advances the stored progress and tells the analytics how the battle went.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/reflection_fwd.h"
#include "progress/level_loader.h"

namespace engine {
class Text;
class TimeKeeper;
}  // namespace engine

namespace battle {

class ingame : public engine::Component {
 public:
  static constexpr float kFastSpeed = 1.5f;
  static constexpr int kGemsPerWave = 10;
  static constexpr int kWaveWarning = 0;
  static constexpr int kBossWarning = 1;
  static constexpr int kCoinWarning = 2;

  progress::LevelLoader levelLoader;
  engine::Ref<engine::Text> wavenum;
  engine::ObjectRef win;
  engine::Ref<engine::Text> keytxt;
  engine::Ref<engine::Text> cointxt;
  engine::Ref<engine::Text> cointxt1;
  engine::ObjectRef lose;
  bool done = false;
  engine::ObjectRef quit;
  // The question before leaving a battle from the pause dialog.
  engine::ObjectRef leave;
  // The tutorial's caption and hand, put away when the battle ends: they must never cover the panels.
  engine::ObjectRef guide;
  bool isFast = false;
  int coincount = 0;
  std::vector<engine::ObjectRef> warn;
  // The speed button's state: "1x" or "1.5x".
  engine::Ref<engine::Text> speedtxt;

  static void describe(engine::Describe<ingame>& d);

  void start() override;

  void setwave(int wave, int totalwave);
  void setwave1(int wave, int totalwave);
  void warnwave();
  void warnboss();
  void warncoin();
  void winon();
  void loseon();
  void ToggleSpeed();
  void ToggleSpeed1();
  void quitgame();
  void mainscene();
  void askleave();
  void stay();
  void retry();
  void coinins(float x, float y, float z);

  // The battle has ended, won or lost.
  bool over() const { return done || defeated_; }

 private:
  void show_warning(int index);
  void write_wave_label(int wave, int totalwave);
  void store_victory();
  // The battle is over or left: no pause of the dialog's and no fast speed.
  void end_at_normal_speed();
  void put_guide_away();
  void keep_guide_under_dialog(bool dialog_open);
  engine::TimeKeeper& clock() const;

  int64_t started_level_ = 0;  // "flevel" as loaded at set-up
  bool defeated_ = false;
  bool guide_waits_for_dialog_ = false;  // the dialog put the guide away and gives it back
};

}  // namespace battle
