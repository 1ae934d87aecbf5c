#pragma once
// The few choices a page address may carry (index.html?seed=3&scene=1), passed on as arguments.
#include <cstdint>

namespace web {

struct PageOptions {
  uint64_t seed = 1;  // the desktop's default
  int scene = -1;     // -1: the game's first scene
  // The browser's prefers-reduced-motion.
  bool reduced_motion = false;
  bool replay = false;  // the page plays a recording it fetches, not the game
};

// "--seed N", "--scene N", "--reduced-motion 1" and "--replay 1"; anything else, or a value that is not
// a whole number, is left at the default.
PageOptions parse_page_options(int argc, char** argv);

}  // namespace web
