/*
 * Checks when a world calls the hooks of its components and how long objects and handles live.
 * Small components act from inside their own hooks: one writes to a journal, others activate,
 * adopt or unload, so a test can change the world in the middle of a frame. Tests build objects,
 * advance with step and compare the journal with the exact order wanted. The journal is one global
 * vector, so the fixture empties it before each test, and tests clear it again to drop the entries
 * of their setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// Writes every hook it gets into the journal, prefixed by its object's name.
struct Recorder : Component {
  int value = 0;
  static void describe(Describe<Recorder>& d) { d.field("value", &Recorder::value); }
  void awake() override { note("awake"); }
  void on_enable() override { note("on_enable"); }
  void start() override { note("start(value=" + std::to_string(value) + ")"); }
  void update() override { note("update"); }
  void on_disable() override { note("on_disable"); }
  void on_destroy() override { note("on_destroy"); }
  void note(const std::string& text) { journal.push_back(object().name + "." + text); }
};

// Activates its target from inside its own update, once.
struct Switcher : Component {
  GameObject* target = nullptr;
  static void describe(Describe<Switcher>&) {}
  void update() override {
    // Runs the target's on_enable before it returns, in the middle of this frame's updates.
    // Clearing the pointer afterwards keeps later frames from activating it again.
    if (target) target->set_active(true);
    target = nullptr;
  }
};

// Activates its targets from inside its own update, once, in the order given.
struct CrowdSwitcher : Component {
  std::vector<GameObject*> targets;
  static void describe(Describe<CrowdSwitcher>&) {}
  void update() override {
    for (GameObject* target : targets) target->set_active(true);
    targets.clear();
  }
};

// Overrides update where the frame loop cannot name it.
struct Hidden : Component {
  int updates = 0;
  static void describe(Describe<Hidden>&) {}

 private:
  // Private, so outside code cannot name Hidden::update, but a virtual call through Component
  // still reaches it: access is checked against the static type.
  void update() override { ++updates; }
};

// Moves its ward under its own object as that object is destroyed.
struct Adopter : Component {
  GameObject* ward = nullptr;
  static void describe(Describe<Adopter>&) {}
  void on_destroy() override {
    // The object is already being destroyed here, so the ward joins a tree whose teardown has
    // begun and must still be caught by it.
    if (ward) ward->set_parent(&object());
  }
};

// Unloads the scene from inside its own update, once: every component, its own too, is freed mid-run.
struct Unloader : Component {
  bool done = false;
  static void describe(Describe<Unloader>&) {}
  void update() override {
    if (done) return;
    // Set before the load because the load frees this component: no member may be touched once the
    // call below returns.
    done = true;
    world().load_scene_now(0);
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    types.add<Recorder>("Recorder");
  }
  // Declared before world, which is built from it: members are constructed in this order and
  // destroyed in reverse, so the registry outlives the world.
  TypeRegistry types;
  World world{7, types};
};

// awake and on_enable run inside add_component, before a frame has passed. start comes in the
// first step, ahead of update, and is not repeated in the second.
TEST_F(Lifecycle, HooksRunInFrameOrder) {
  GameObject& a = world.create("a");
  a.add_component<Recorder>();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.on_enable"}));
  world.step();
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.on_enable", "a.start(value=0)", "a.update", "a.update"}));
}

TEST_F(Lifecycle, InstantiateAwakensAtOnceAndStartsNextFrameSoTheCreatorCanSetFields) {
  GameObject& original = world.create_template("piece");
  // The template's own Recorder logs nothing, so the two entries expected below belong to the copy
  // alone.
  original.add_component<Recorder>();
  GameObject* copy = world.instantiate(original, {1, 0, 2}, Quat::identity(), nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"piece.awake", "piece.on_enable"}));
  copy->get<Recorder>()->value = 42;
  world.step();
  // Entries 0 and 1 are the copy's awake and on_enable, so entry 2 is the first hook of the frame,
  // and it sees the 42 written after instantiate returned.
  EXPECT_EQ(journal.at(2), "piece.start(value=42)");
  EXPECT_EQ(copy->transform().position(), (Vec3{1, 0, 2}));
}

TEST_F(Lifecycle, ParentsAwakenBeforeChildren) {
  GameObject& root = world.create_template("root");
  root.add_component<Recorder>();
  // A child placed under a template stays silent as well. The journal holds only the copies'
  // hooks, with the root through its on_enable before the child's awake.
  GameObject& child = world.create("child", &root);
  child.add_component<Recorder>();
  world.instantiate(root, {}, Quat::identity(), nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"root.awake", "root.on_enable", "child.awake", "child.on_enable"}));
}

TEST_F(Lifecycle, DeactivationDisablesAndReactivationEnablesWithoutASecondAwake) {
  GameObject& parent = world.create("p");
  GameObject& child = world.create("c", &parent);
  child.add_component<Recorder>();
  world.step();
  journal.clear();
  parent.set_active(false);
  EXPECT_FALSE(child.active_in_hierarchy());
  EXPECT_TRUE(child.active_self());
  world.step();
  parent.set_active(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c.on_disable", "c.on_enable"}));
}

TEST_F(Lifecycle, AnObjectCreatedInactiveAwakensOnFirstActivation) {
  GameObject& a = world.create("a");
  // Must come before add_component, which would otherwise run awake at once.
  a.set_active(false);
  a.add_component<Recorder>();
  world.step();
  EXPECT_TRUE(journal.empty());
  a.set_active(true);
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.on_enable", "a.start(value=0)", "a.update"}));
}

TEST_F(Lifecycle, DestroyedChildCountsUntilTheEndOfTheFrame) {
  GameObject& parent = world.create("p");
  GameObject& child = world.create("c", &parent);
  child.add_component<Recorder>();
  ObjectRef handle(child);
  // Only marks the child: the parent still counts it and the handle stays valid until step removes
  // it at the end of the frame.
  world.destroy(child);
  EXPECT_EQ(parent.child_count(), 1);
  EXPECT_TRUE(handle);
  world.step();
  EXPECT_EQ(parent.child_count(), 0);
  EXPECT_FALSE(handle);
  EXPECT_EQ(journal.back(), "c.on_destroy");
}

TEST_F(Lifecycle, AnObjectAdoptedByADyingOneGoesWithIt) {
  GameObject& dying = world.create("d");
  GameObject& ward = world.create("w");
  ward.add_component<Recorder>();
  dying.add_component<Adopter>().ward = &ward;
  ObjectRef handle(ward);
  journal.clear();
  // The destruction waits for the end of the step, so the ward still gets its start and update in
  // that frame, then goes down with its new parent.
  world.destroy(dying);
  world.step();
  EXPECT_FALSE(handle);
  EXPECT_EQ(journal, (std::vector<std::string>{"w.start(value=0)", "w.update", "w.on_disable", "w.on_destroy"}));
  EXPECT_TRUE(world.roots().empty());
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdate) {
  GameObject& a = world.create("a");
  a.add_component<Recorder>().enabled = false;
  world.step();
  world.step();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.update"), 0);
}

TEST_F(Lifecycle, AComponentEnabledAgainDuringUpdatesIsUpdatedOnlyIfItsTurnIsStillToCome) {
  struct Case {
    const char* name;
    bool switcher_first;
    std::vector<std::string> wanted;
  } cases[] = {
      {"created after the switcher", true, {"r.on_enable", "r.update"}},
      {"created before the switcher", false, {"r.on_enable"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World local{1, types};
    // Creation order decides the update order: made here, the switcher updates before r; made
    // after r, it updates when r's turn has passed.
    Switcher* switcher = c.switcher_first ? &local.create("s").add_component<Switcher>() : nullptr;
    GameObject& r = local.create("r");
    r.add_component<Recorder>();
    if (!switcher) switcher = &local.create("s").add_component<Switcher>();
    local.step();
    r.set_active(false);
    local.step();  // the frame ends without r among the updated
    journal.clear();
    switcher->target = &r;
    local.step();
    EXPECT_EQ(journal, c.wanted);
  }
}

TEST_F(Lifecycle, ManyEnabledAgainInOneUpdateAreUpdatedInCreationOrderFromTheSwitcherOn) {
  World local{1, types};
  std::vector<GameObject*> early, late;
  for (const char* name : {"e0", "e1", "e2"}) early.push_back(&local.create(name));
  for (GameObject* o : early) o->add_component<Recorder>();
  CrowdSwitcher& switcher = local.create("s").add_component<CrowdSwitcher>();
  for (const char* name : {"l0", "l1", "l2"}) late.push_back(&local.create(name));
  for (GameObject* o : late) o->add_component<Recorder>();
  local.step();
  for (GameObject* o : early) o->set_active(false);
  for (GameObject* o : late) o->set_active(false);
  local.step();
  journal.clear();
  // This order shapes only the on_enable calls. Updates follow creation: e0 to e2 come before the
  // switcher and have missed their turn, while l0 to l2 still get theirs in this frame.
  switcher.targets = {late[2], early[1], late[0], early[2], late[1], early[0]};
  local.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"l2.on_enable", "e1.on_enable", "l0.on_enable", "e2.on_enable",
                                               "l1.on_enable", "e0.on_enable", "l0.update", "l1.update", "l2.update"}));
  journal.clear();
  local.step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"e0.update", "e1.update", "e2.update", "l0.update", "l1.update", "l2.update"}));
}

TEST_F(Lifecycle, AnUpdateOverriddenOutOfSightIsStillCalled) {
  Hidden& hidden = world.create("h").add_component<Hidden>();
  world.step();
  world.step();
  EXPECT_EQ(hidden.updates, 2);
}

TEST_F(Lifecycle, HandlesToFreedSlotsStayEmptyWhenTheSlotIsReused) {
  GameObject& a = world.create("a");
  ObjectRef old(a);
  Ref<Recorder> old_component(a.add_component<Recorder>());
  world.destroy(a);
  world.step();
  GameObject& b = world.create("b");
  Ref<Recorder> fresh_component(b.add_component<Recorder>());
  EXPECT_FALSE(old);
  // The index is the same as before, so an id must differ in something besides its index for the
  // old handles to stay empty.
  EXPECT_EQ(b.id().index, old.id().index);
  // The component's slot holds the new one now; the old handle must not reach it.
  EXPECT_EQ(fresh_component.id().index, old_component.id().index);
  EXPECT_FALSE(old_component);
  EXPECT_EQ(world.find_component(old_component.id()), nullptr);
  EXPECT_TRUE(fresh_component);
}

// The frame loop holds on to its members between frames; those freed during a run must not be called,
// and those made after must be.
TEST_F(Lifecycle, ComponentsFreedDuringUpdatesAreNotCalledAndNewcomersAre) {
  world.create("first").add_component<Recorder>();
  world.create("unloader").add_component<Unloader>();
  world.create("last").add_component<Recorder>();
  journal.clear();
  world.step();
  // Both starts run before the first update. The unloader, second in line, then tears everything
  // down, so last is destroyed without an update.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"first.start(value=0)", "last.start(value=0)", "first.update", "first.on_disable",
                                      "first.on_destroy", "last.on_disable", "last.on_destroy"}));
  journal.clear();
  world.create("next").add_component<Recorder>();
  world.step();
  world.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"next.awake", "next.on_enable", "next.start(value=0)", "next.update",
                                               "next.update"}));
}

TEST_F(Lifecycle, KeptObjectsSurviveASceneUnload) {
  GameObject& kept = world.create("music");
  world.create("level");
  world.keep_across_scenes(kept);
  world.unload_scene();
  // No step is needed: the unload takes effect before the call returns.
  ASSERT_EQ(world.roots().size(), 1u);
  EXPECT_EQ(world.roots()[0]->name, "music");
}

}  // namespace
