// A cross-cast keeps its answer per class: components of registered types, of types registered in
// another registry at the same place, and of types never registered each get their own.
#include <gtest/gtest.h>

#include "engine/core/interface_cast.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Speaker {
  virtual ~Speaker() = default;
};
struct Loud : Component, Speaker {
  static void describe(Describe<Loud>&) {}
};
struct Quiet : Component {
  static void describe(Describe<Quiet>&) {}
};

TEST(InterfaceCast, AnswersForEachClassWhateverItsRegistry) {
  TypeRegistry first, second;
  first.add<Quiet>("Quiet");  // both at the first place of their registries
  second.add<Loud>("Loud");
  World quiet_world{1, first}, loud_world{1, second};
  Quiet& quiet = quiet_world.create("q").add_component<Quiet>();
  Loud& loud = loud_world.create("l").add_component<Loud>();
  Loud& unregistered = quiet_world.create("u").add_component<Loud>();

  InterfaceCast<Speaker> as_speaker;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(as_speaker(quiet), nullptr);
    EXPECT_EQ(as_speaker(loud), static_cast<Speaker*>(&loud));
    EXPECT_EQ(as_speaker(unregistered), static_cast<Speaker*>(&unregistered));
  }
}

}  // namespace
