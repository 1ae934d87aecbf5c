/*
 * Passes three operations, registered by name in describe, on to the frontend as fixed request
 * strings; the component holds no state of its own and takes no answer back.
 */
#include "battle/frontend_asks.h"

#include "engine/core/reflection.h"
#include "engine/view/device.h"

namespace battle {

void FrontendAsks::describe(engine::Describe<FrontendAsks>& d) {
  d.op("savereplay", &FrontendAsks::savereplay)
      .op("openreplay", &FrontendAsks::openreplay)
      .op("autoplayer", &FrontendAsks::autoplayer);
}

void FrontendAsks::savereplay() { engine::ask_frontend(world(), "save-replay"); }
void FrontendAsks::openreplay() { engine::ask_frontend(world(), "open-replay"); }
void FrontendAsks::autoplayer() { engine::ask_frontend(world(), "auto-player"); }

}  // namespace battle
