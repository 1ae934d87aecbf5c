#pragma once
// What the guided first battle says at each of its steps: one line in plain words for each place the
// hand points to, and the line that explains the power network once the first weapon stands.
#include <string_view>

namespace battle {

// The caption that goes with the hand's animation state at the stored tutorial step ("tut" as it is when
// the hand moves: the merge's pointer comes before the step advances); empty where the tutorial says
// nothing.
std::string_view tutorial_caption(std::string_view hand_state, int tut);

inline constexpr std::string_view kPowerCaption =
    "Power runs from the core to your blaster: unlinked weapons never fire";
inline constexpr std::string_view kFightCaption = "Press Fight to send in the wave";

}  // namespace battle
