#pragma once
// What must hold after the writer was killed: every done move's values are in the store, and the move in
// flight (if any) is there wholly or not at all.
#include <string>
#include <vector>

#include "commit_log.h"
#include "stored_value.h"

namespace torture {

struct RoundVerdict {
  std::vector<std::string> problems;  // empty when the store is as it must be
  bool in_flight = false;             // the kill came between an intent and its done
  bool in_flight_landed = false;      // ... and the move's values were there
  bool in_flight_credit = false;      // ... and the move was one that changes two keys
};

// `before` is the store as the round found it, `moves` the round's log, `after` the store after the kill.
RoundVerdict check_round(const StoreImage& before, const std::vector<Move>& moves, const StoreImage& after);

}  // namespace torture
