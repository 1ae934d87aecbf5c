#pragma once
// The offers of a build phase: laid out at the offer points under the offer container, fixed during
// the tutorial's first two build phases, replaced by a paid reroll, and lost when the fight starts. The
// battle controller's operations genrandom, genrandomtut, reroll and fight call in.

namespace battle {

class starter;

// genrandom: three single pieces, or about one time in three a single piece and a group.
void lay_out_offers(starter& battle);
// genrandomtut: the tutorial's three pieces, the first free, the others locked.
void lay_out_tutorial_offers(starter& battle);
// reroll: new offers for kRerollPrice coins; nothing without them.
void reroll_offers(starter& battle);
void destroy_offers(starter& battle);

}  // namespace battle
