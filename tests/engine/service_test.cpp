/*
 * Checks how a world tells a service about components being enabled and disabled, and how
 * hierarchy lists and spans follow the object tree. A spy service logs each notice under the
 * object's name and keeps the enabled components in a list, so the order of events and the order
 * of the hierarchy can be compared separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/hierarchy_list.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Part : Component {
  static void describe(Describe<Part>&) {}
};

// Notes every component it is told of, and keeps the enabled ones in hierarchy order.
struct Spy : Service {
  explicit Spy(World&) {}
  std::vector<std::string> told;
  HierarchyList<Component> members;
  void component_enabled(Component& c) override {
    told.push_back("+" + c.object().name);
    members.add(c, c);
  }
  void component_disabled(Component& c) override {
    told.push_back("-" + c.object().name);
    members.remove(c);
  }
  std::vector<std::string> order(const World& world) {
    std::vector<std::string> names;
    const auto& all = members.ordered(world);
    for (size_t i = 0; i < all.size(); ++i) {
      // An entry may no longer be live, so the flag is read before item is followed.
      if (all[i].live) names.push_back(all[i].item->object().name);
    }
    return names;
  }
};

TEST(Services, AServiceMadeLateHearsOfEveryEnabledComponentFirst) {
  TypeRegistry types;
  types.add<Part>("ServicePart");
  World world{1, types};
  world.create("a").add_component<Part>();
  GameObject& hidden = world.create("hidden");
  hidden.set_active(false);
  hidden.add_component<Part>();
  GameObject& shelf = world.create_template("shelf");
  shelf.add_component<Part>();

  Spy& spy = world.service<Spy>();
  // Three components exist by now, but hidden is inactive and shelf is a template, so a is the
  // only one reported.
  EXPECT_EQ(spy.told, (std::vector<std::string>{"+a"}));
  hidden.set_active(true);
  world.instantiate(shelf, {}, Quat::identity(), nullptr);
  hidden.set_active(false);
  world.destroy(*world.find_path("/a"));
  world.step();
  EXPECT_EQ(spy.told, (std::vector<std::string>{"+a", "+hidden", "+shelf", "-hidden", "-a"}));
}

TEST(Services, AFailedLoadTellsNobody) {
  World world;
  Spy& spy = world.service<Spy>();
  world.begin_batch();
  world.create("half").add_component<Part>();
  // The log must hold neither a plus nor a minus: the component is not announced while the batch
  // is open, so there is nothing to take back.
  world.abort_batch();
  world.step();
  EXPECT_TRUE(spy.told.empty());
}

TEST(Services, AHierarchyListFollowsTheHierarchyAsItChanges) {
  World world;
  Spy& spy = world.service<Spy>();
  GameObject& a = world.create("a");
  GameObject& b = world.create("b");
  GameObject& c = world.create("c");
  // Added as c, b, a and then a1, so the expected a, a1, b, c cannot come from insertion order or
  // its reverse.
  for (GameObject* o : {&c, &b, &a}) o->add_component<Part>();
  GameObject& a1 = world.create("a1", &a);
  a1.add_component<Part>();
  EXPECT_EQ(spy.order(world), (std::vector<std::string>{"a", "a1", "b", "c"}));

  c.set_sibling_index(0);
  EXPECT_EQ(spy.order(world), (std::vector<std::string>{"c", "a", "a1", "b"}));
  // Moving a takes its child a1 along, so both now follow b.
  a.set_parent(&b);
  EXPECT_EQ(spy.order(world), (std::vector<std::string>{"c", "b", "a", "a1"}));
  // An object without a listed component shifts the others' places but adds no name. Switching b
  // off and on takes its component out of the list and back in, and it must return to its place
  // before a.
  world.create("first").set_sibling_index(0);
  b.set_active(false);
  b.set_active(true);
  EXPECT_EQ(spy.order(world), (std::vector<std::string>{"c", "b", "a", "a1"}));
  c.set_active(false);
  world.destroy(a1);
  world.step();
  EXPECT_EQ(spy.order(world), (std::vector<std::string>{"b", "a"}));
}

TEST(Services, SpansCoverAnObjectsDescendants) {
  World world;
  GameObject& a = world.create("a");
  GameObject& a1 = world.create("a1", &a);
  GameObject& a2 = world.create("a2", &a1);
  GameObject& b = world.create("b");
  World::HierarchySpan span = world.hierarchy_span(a);
  EXPECT_TRUE(span.contains(world.hierarchy_rank(a1)));
  EXPECT_TRUE(span.contains(world.hierarchy_rank(a2)));
  EXPECT_FALSE(span.contains(world.hierarchy_rank(b)));
  a2.set_parent(&b);
  // Spans are asked for again after the move, because the one taken earlier describes the old
  // hierarchy.
  EXPECT_FALSE(world.hierarchy_span(a).contains(world.hierarchy_rank(a2)));
  EXPECT_TRUE(world.hierarchy_span(b).contains(world.hierarchy_rank(a2)));
}

}  // namespace
