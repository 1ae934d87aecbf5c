#pragma once
// The values of "tut", the battle tutorial's step. The battle controller and the drag-and-drop
// controller move it on at fixed moments; an absent key reads 50, which counts as over.
namespace progress {

enum TutorialStep : int {
  kTutorialStarting = 0,       // the tutorial battle is being set up
  kTutorialFirstFight = 1,     // first build phase and first fight: one free offer, one open cell
  kTutorialAwaitingMerge = 2,  // second build phase: the same offers again, until a merge
  kTutorialLastPlacement = 3,  // one more placement, then the fight that ends the tutorial
  kTutorialOver = 4,           // and every value above it
};

}  // namespace progress
