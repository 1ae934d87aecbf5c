#include "battle/wavegen.h"

void wavegen::describe(engine::Describe<wavegen>& d) {
  d.field("coinstart", &wavegen::coinstart)
      .field("itemavail", &wavegen::itemavail)
      .field("totalwaves", &wavegen::totalwaves)
      .field("wavecounter", &wavegen::wavecounter)
      .field("wavepos", &wavegen::wavepos)
      .field("checkwave_calls", &wavegen::checkwave_calls)
      .op("checkwave", &wavegen::checkwave);
}

void wavegen::checkwave() { ++checkwave_calls; }
