#include "battle/ingame.h"

void ingame::describe(engine::Describe<ingame>& d) {
  d.field("loseon_calls", &ingame::loseon_calls)
      .field("winon_calls", &ingame::winon_calls)
      .field("warncoin_calls", &ingame::warncoin_calls)
      .op("loseon", &ingame::loseon)
      .op("winon", &ingame::winon)
      .op("warncoin", &ingame::warncoin);
}

void ingame::loseon() { ++loseon_calls; }
void ingame::winon() { ++winon_calls; }
void ingame::warncoin() { ++warncoin_calls; }
