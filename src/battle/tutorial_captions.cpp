/*
 * Finds a tutorial caption by scanning a fixed table for the first row that matches both the hand
 * state and the step. A pair without a row gives an empty text, which tutactivate::say takes as
 * the order to hide the panel.
 */
#include "battle/tutorial_captions.h"

#include "progress/tutorial_step.h"

namespace battle {

namespace {

struct Caption {
  std::string_view hand_state;
  int tut;
  std::string_view text;
};

// The step belongs to the key because hand states recur: "handchestopen" has one line at the first
// fight and another while the merge is awaited.
constexpr Caption kCaptions[] = {
    {"handchestopen", progress::kTutorialFirstFight, "Tap the chest to open today's pieces"},
    {"handtut1", progress::kTutorialFirstFight, "Drag the blaster onto the glowing cell"},
    {"handfightbtn", progress::kTutorialFirstFight, kPowerCaption},
    {"handchestopen", progress::kTutorialAwaitingMerge, "Wave cleared! Tap the chest for more pieces"},
    {"handtut1", progress::kTutorialAwaitingMerge, "Drop the new blaster on yours to merge them into a stronger one"},
    {"handtut2", progress::kTutorialAwaitingMerge, "Drag the next piece onto the glowing cell"},
    {"handfightbtn", progress::kTutorialLastPlacement, kFightCaption},
};

}  // namespace

std::string_view tutorial_caption(std::string_view hand_state, int tut) {
  for (const Caption& c : kCaptions) {
    if (c.hand_state == hand_state && c.tut == tut) return c.text;
  }
  return {};
}

}  // namespace battle
