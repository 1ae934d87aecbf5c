#include "battle/tutactivate.h"

#include "board/tile.h"
#include "engine/ui/button.h"

void tutactivate::describe(engine::Describe<tutactivate>& d) {
  d.field("tiles", &tutactivate::tiles)
      .field("reroll", &tutactivate::reroll)
      .field("tile1", &tutactivate::tile1)
      .field("tile2", &tutactivate::tile2)
      .field("fightbtn", &tutactivate::fightbtn)
      .field("masks", &tutactivate::masks)
      .field("step1_calls", &tutactivate::step1_calls)
      .field("step2_calls", &tutactivate::step2_calls)
      .field("step3_calls", &tutactivate::step3_calls)
      .field("step4_calls", &tutactivate::step4_calls)
      .op("step1deactive", &tutactivate::step1deactive)
      .op("step2deactive", &tutactivate::step2deactive)
      .op("step3deactive", &tutactivate::step3deactive)
      .op("step4deactive", &tutactivate::step4deactive);
}

void tutactivate::step1deactive() { ++step1_calls; }
void tutactivate::step2deactive() { ++step2_calls; }
void tutactivate::step3deactive() { ++step3_calls; }
void tutactivate::step4deactive() { ++step4_calls; }
