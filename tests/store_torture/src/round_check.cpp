/*
 * Replays a round's log over the image from before it and compares the result with the store found
 * after the kill. Two images are accepted: one with the done moves only, and one with the move in
 * flight added. Only when the store equals neither does a key-by-key pass collect the reasons.
 */
#include "round_check.h"

namespace torture {

namespace {

ValueWord word_in(const StoreImage& image, const std::string& key) {
  auto it = image.find(key);
  return it == image.end() ? ValueWord() : it->second;
}

std::string shown(const ValueWord& word) { return word.empty() ? "(absent)" : word; }

}  // namespace

RoundVerdict check_round(const StoreImage& before, const std::vector<Move>& moves, const StoreImage& after) {
  RoundVerdict verdict;
  StoreImage committed = before;
  const Move* in_flight = nullptr;
  for (const Move& move : moves) {
    if (!move.done) {
      in_flight = &move;
      break;
    }
    for (const auto& [key, word] : move.values) committed[key] = word;
  }
  StoreImage landed = committed;
  if (in_flight) {
    for (const auto& [key, word] : in_flight->values) landed[key] = word;
    verdict.in_flight = true;
    verdict.in_flight_credit = in_flight->values.size() > 1;
    // A move that rewrites the values already there does not count as landed, because both images
    // are then equal.
    verdict.in_flight_landed = landed == after && landed != committed;
  }
  if (after == committed || after == landed) return verdict;

  // Say which keys differ from what was committed, and whether the move in flight came apart.
  for (const auto& [key, word] : after) {
    if (!committed.count(key) && !landed.count(key)) verdict.problems.push_back("unexpected key " + key + "=" + word);
  }
  for (const auto& [key, word] : landed) {
    ValueWord actual = word_in(after, key);
    ValueWord kept = word_in(committed, key);
    if (actual == kept && actual == word) continue;
    if (actual != kept && actual != word) {
      verdict.problems.push_back(key + " is " + shown(actual) + " where " + shown(kept) + " was committed");
    } else if (in_flight) {
      // Exactly one of the two images matches at this key, so it tells which side the key fell on:
      // gem written and tmpgem not written shows the split.
      verdict.problems.push_back("move " + std::to_string(in_flight->number) + " came apart: " + key + " is " +
                                 shown(actual) + (actual == word ? " (written)" : " (not written)"));
    }
  }
  if (verdict.problems.empty()) verdict.problems.push_back("the store differs from every committed state");
  return verdict;
}

}  // namespace torture
