/*
 * Exercises the object tree of a World: lookups up and down the tree, reparenting, sibling order,
 * paths, ranks, copying and collecting components by type. Tests build small trees through the
 * Hierarchy fixture, whose mark() puts a numbered Marker on an object, so that a list of ids shows
 * which components were found and in what order. Two helpers walk a whole world and check its
 * ranks and spans against the tree itself. Where a test destroys an object, it steps the world
 * before looking at the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/show.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// The numbered component that the lookups search for. Besides the id it holds one handle to an
// object, one to a component and a list of handles, so that copying can be checked for each of
// these forms.
struct Marker : Component {
  int id = 0;
  ObjectRef target;
  Ref<Marker> buddy;
  std::vector<ObjectRef> targets;
  static void describe(Describe<Marker>& d) {
    d.field("id", &Marker::id)
        .field("target", &Marker::target)
        .field("buddy", &Marker::buddy)
        .field("targets", &Marker::targets);
  }
};

struct Other : Component {
  static void describe(Describe<Other>&) {}
};

// A kind that components of several types share, as a class and as an interface.
struct Listener {
  virtual ~Listener() = default;
};
// Reaches Component through Marker alone. Listener is no component, so a search for it has to
// cross from one base of the object to the other.
struct Special : Marker, Listener {
  static void describe(Describe<Special>&) {}
};
// It still is a Marker, so searches for Marker are expected to return it although no registry
// knows its own type.
struct Unlisted : Marker {};  // never registered

// Every object's rank follows the tree's depth-first order, and its span holds its descendants and
// nothing after them.
void expect_ranked_in_order(const World& world) {
  // Rank of the object visited last, carried through the whole recursion and from one root to the
  // next. Ranks must rise strictly but may leave gaps: 0, 4, 9 passes and 0, 4, 4 fails.
  uint32_t last = 0;
  // The first object has nothing before it, so a rank of 0 must pass there.
  bool first = true;
  std::function<void(const GameObject&)> visit = [&](const GameObject& o) {
    const World::HierarchySpan span = world.hierarchy_span(o);
    EXPECT_TRUE(first || span.rank > last) << o.name;
    first = false;
    last = span.rank;
    for (int i = 0; i < o.child_count(); ++i) {
      if (const GameObject* c = o.child(i)) visit(*c);
    }
    // By now the children have been walked, so last is the rank of the deepest last descendant, or
    // the object's own rank for a leaf. The end is exclusive, hence strictly less.
    EXPECT_LT(last, span.end) << o.name << ": its span holds its last descendant";
  };
  uint32_t previous_end = 0;
  for (const GameObject* root : world.roots()) {
    // Equality is allowed because the end is exclusive: a root may start on the very rank where
    // the span before it stopped.
    EXPECT_GE(world.hierarchy_span(*root).rank, previous_end) << root->name << ": past the span before";
    visit(*root);
    previous_end = world.hierarchy_span(*root).end;
  }
}

// Each object's span holds the ranks of itself and its descendants, and of no other object.
void expect_spans_hold_exactly_their_subtrees(const World& world) {
  std::vector<const GameObject*> all;
  std::function<void(const GameObject&)> gather = [&](const GameObject& o) {
    all.push_back(&o);
    for (int i = 0; i < o.child_count(); ++i) {
      if (const GameObject* c = o.child(i)) gather(*c);
    }
  };
  for (const GameObject* root : world.roots()) gather(*root);
  // Each pair is checked in both directions, so a span that is too wide fails as surely as one
  // that is too narrow. The cost is quadratic in the number of objects, which matters when calling
  // this from a loop.
  for (const GameObject* holder : all) {
    const World::HierarchySpan span = world.hierarchy_span(*holder);
    for (const GameObject* other : all) {
      const bool inside = other == holder || other->is_descendant_of(*holder);
      EXPECT_EQ(span.contains(world.hierarchy_rank(*other)), inside) << holder->name << " and " << other->name;
    }
  }
}

// The registry is declared before the world, so it is built first and destroyed last. The types
// are added in SetUp, which runs after the world has been constructed.
class Hierarchy : public ::testing::Test {
 protected:
  void SetUp() override {
    types.add<Marker>("Marker");
    types.add<Other>("Other");
    types.add<Special>("Special");
  }
  // Returns the component so that a call can go on to set a handle or reach the object, as in
  // mark(leaf, 7).target.
  Marker& mark(GameObject& o, int id) {
    Marker& m = o.add_component<Marker>();
    m.id = id;
    return m;
  }
  TypeRegistry types;
  World world{1, types};
};

TEST_F(Hierarchy, InChildrenLooksAtSelfFirstThenDepthFirstActiveOnly) {
  GameObject& root = world.create("root");
  GameObject& a = world.create("a", &root);
  GameObject& a1 = world.create("a1", &a);
  GameObject& b = world.create("b", &root);
  mark(a1, 11);
  mark(b, 2);
  // The search goes down into a before it looks at its sibling b, so the deeper a1 wins over the
  // nearer b.
  EXPECT_EQ(root.in_children<Marker>()->id, 11);
  mark(root, 0);
  EXPECT_EQ(root.in_children<Marker>()->id, 0);

  // Only a is switched off, yet a1 below it drops out of the search too: what counts is being
  // active in the hierarchy, not the object's own flag.
  a.set_active(false);
  std::vector<int> ids;
  for (Marker* m : root.all_in_children<Marker>()) ids.push_back(m->id);
  EXPECT_EQ(ids, (std::vector<int>{0, 2}));
  ids.clear();
  // The argument asks for inactive objects as well, and 11 returns to its depth-first place
  // between 0 and 2.
  for (Marker* m : root.all_in_children<Marker>(true)) ids.push_back(m->id);
  EXPECT_EQ(ids, (std::vector<int>{0, 11, 2}));
  EXPECT_EQ(root.in_children<Other>(), nullptr);
}

TEST_F(Hierarchy, InParentsLooksAtSelfThenAncestors) {
  GameObject& root = world.create("root");
  GameObject& mid = world.create("mid", &root);
  GameObject& leaf = world.create("leaf", &mid);
  mark(root, 1);
  EXPECT_EQ(leaf.in_parents<Marker>()->id, 1);
  mark(leaf, 3);
  EXPECT_EQ(leaf.in_parents<Marker>()->id, 3);
}

TEST_F(Hierarchy, SetParentKeepsWorldPositionUnlessAsked) {
  GameObject& parent = world.create("parent");
  parent.transform().set_local_position({10, 0, 0});
  parent.transform().set_local_scale({2, 2, 2});
  GameObject& child = world.create("child");
  child.transform().set_local_position({1, 2, 3});
  child.set_parent(&parent);
  Vec3 p = child.transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  EXPECT_NEAR(p.z, 3, 1e-5);
  // The parent sits at x 10 with scale 2, so keeping world x at 1 needs a local x of (1 - 10) / 2
  // = -4.5.
  EXPECT_NEAR(child.transform().local_position().x, -4.5f, 1e-5);
  GameObject& other = world.create("other");
  other.transform().set_local_position({1, 0, 0});
  // With false the local position is kept and the object moves in the world: 10 + 2 * 1 = 12.
  other.set_parent(&parent, false);
  EXPECT_NEAR(other.transform().position().x, 12, 1e-5);
}

TEST_F(Hierarchy, SetParentRefusesCycles) {
  GameObject& a = world.create("a");
  GameObject& b = world.create("b", &a);
  // This would hang a below its own child. The call leaves both links as they were, so a stays a
  // root and b stays under it.
  a.set_parent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_EQ(b.parent(), &a);
}

TEST_F(Hierarchy, RanksFollowTheTreeOrderAsObjectsComeAndGo) {
  GameObject& a = world.create("a");
  world.create("a1", &a);
  GameObject& b = world.create("b");
  GameObject& b1 = world.create("b1", &b);
  expect_ranked_in_order(world);
  world.create("b2", &b);    // ends the order
  world.create("b11", &b1);  // inside it
  world.create("c");
  expect_ranked_in_order(world);
  GameObject& d = world.create("d");
  world.create("d1", &d);
  // By now b, c and d follow a, so this newcomer must be ranked in the middle of the order and not
  // at its end.
  world.create("a2", &a);
  world.destroy(b1);
  world.step();
  expect_ranked_in_order(world);
  GameObject& e = world.create("e");
  GameObject& e1 = world.create("e1", &e);
  GameObject& e11 = world.create("e11", &e1);
  expect_ranked_in_order(world);
  world.destroy(e11);  // leaves a gap at the end
  world.step();
  world.create("e12", &e1);
  world.create("f");
  expect_ranked_in_order(world);
}

// Shots and coins come as last children of objects in the middle of the tree, move to the roots or
// under another parent, and nest: far more than the room a walk leaves, so that room runs out too.
TEST_F(Hierarchy, RanksStayInOrderAsNewcomersFillTheRoomOfMidTreeParents) {
  GameObject& a = world.create("a");
  GameObject& a1 = world.create("a1", &a);
  world.create("a11", &a1);
  GameObject& a2 = world.create("a2", &a);
  world.create("b");
  expect_ranked_in_order(world);
  GameObject* nest = &a2;
  // The conditions overlap on purpose of coverage: shot 38 meets both moves, going to the roots
  // and then under a2. Every fifth round adds a nest inside the last one, which makes a chain 60
  // levels deep below a2.
  for (int i = 0; i < 300; ++i) {
    GameObject& shot = world.create("shot" + std::to_string(i), &a1);
    world.hierarchy_span(shot);  // ranks fresh before the next newcomer
    if (i % 7 == 3) shot.set_parent(nullptr);
    if (i % 11 == 5) shot.set_parent(&a2);
    if (i % 5 == 0) nest = &world.create("nest" + std::to_string(i), nest);
    // The pairwise check is quadratic, so it runs in six of the 300 rounds, at 49, 99 and so on up
    // to 299.
    if (i % 50 == 49) expect_spans_hold_exactly_their_subtrees(world);
  }
  expect_ranked_in_order(world);
  expect_spans_hold_exactly_their_subtrees(world);
}

TEST_F(Hierarchy, SiblingIndex) {
  GameObject& root = world.create("root");
  GameObject& a = world.create("a", &root);
  GameObject& b = world.create("b", &root);
  GameObject& c = world.create("c", &root);
  EXPECT_EQ(c.sibling_index(), 2);
  // Moving c to the front turns a, b, c into c, a, b, which pushes b from index 1 to 2.
  c.set_sibling_index(0);
  EXPECT_EQ(root.child(0), &c);
  EXPECT_EQ(root.child(1), &a);
  EXPECT_EQ(b.sibling_index(), 2);
  // An index past the last child gives null and no failure.
  EXPECT_EQ(root.child(7), nullptr);
}

TEST_F(Hierarchy, ShowSkipsAHandleToNothing) {
  GameObject& panel = world.create("Panel");
  ObjectRef kept(panel);
  show(kept, false);
  EXPECT_FALSE(panel.active_self());
  show(kept, true);
  EXPECT_TRUE(panel.active_self());

  GameObject& gone = world.create("Gone");
  ObjectRef stale(gone);
  world.destroy(gone);
  world.step();
  // The calls below mean something only if the handle really has lost its object, so the test
  // stops here otherwise.
  ASSERT_EQ(stale.get(), nullptr);
  show(stale, true);
  show(ObjectRef{}, true);
  show(static_cast<GameObject*>(nullptr), true);
  // Only Panel is left: showing a stale handle, an empty one or a null pointer neither brought
  // Gone back nor made an object.
  EXPECT_EQ(world.roots().size(), 1u);
}

TEST_F(Hierarchy, FindPath) {
  GameObject& root = world.create("Battle");
  GameObject& wave = world.create("WaveGen", &root);
  EXPECT_EQ(world.find_path("/Battle/WaveGen"), &wave);
  EXPECT_EQ(world.find_path("/Battle"), &root);
  EXPECT_EQ(wave.path(), "/Battle/WaveGen");
  // A path that matches only in part gives null, not the deepest object that did match.
  EXPECT_EQ(world.find_path("/Battle/Nope"), nullptr);
  EXPECT_EQ(world.find_path(""), nullptr);
}

TEST_F(Hierarchy, TemplateCopyRemapsInnerHandlesAndKeepsOuterOnes) {
  GameObject& outside = world.create("outside");
  GameObject& original = world.create_template("group");
  GameObject& left = world.create("left", &original);
  GameObject& right = world.create("right", &original);
  Marker& lm = mark(left, 1);
  Marker& rm = mark(right, 2);
  // Two handles point to a sibling inside the template, and the list mixes one object outside it
  // with the template's own root.
  lm.target = ObjectRef(right);
  lm.buddy = Ref<Marker>(rm);
  lm.targets = {ObjectRef(outside), ObjectRef(original)};

  GameObject* copy = world.instantiate(original, {}, Quat::identity(), nullptr);
  ASSERT_NE(copy, nullptr);
  // The copy keeps the order of the children, so index 0 is the copy of left and index 1 the copy
  // of right.
  GameObject* copy_left = copy->child(0);
  GameObject* copy_right = copy->child(1);
  Marker* copied = copy_left->get<Marker>();
  EXPECT_EQ(copied->id, 1);
  EXPECT_EQ(copied->target.get(), copy_right);
  EXPECT_EQ(copied->buddy.get(), copy_right->get<Marker>());
  // The outside object is not part of what was copied, so the handle still names the same object.
  // The next one named the template's root and must now name the root of the copy.
  EXPECT_EQ(copied->targets[0].get(), &outside);
  EXPECT_EQ(copied->targets[1].get(), copy);
  EXPECT_FALSE(copy->is_template());
  EXPECT_TRUE(copy->active_in_hierarchy());
}

// A copy put inside the tree it copies holds the tree as it was, once, with its handles pointing into
// the copy: a copy that copied itself again never ended.
TEST_F(Hierarchy, CopyUnderItsOwnTreeCopiesTheTreeAsItWas) {
  for (const char* path : {"/group", "/group/left", "/group/left/leaf"}) {
    // A fresh world for each path keeps the earlier copies out of the object count.
    World here{1, types};
    GameObject& group = here.create("group");
    GameObject& left = here.create("left", &group);
    GameObject& leaf = here.create("leaf", &left);
    mark(leaf, 7).target = ObjectRef(group);
    GameObject* parent = here.find_path(path);
    ASSERT_NE(parent, nullptr) << path;
    GameObject* copy = here.instantiate(group, {}, Quat::identity(), parent);
    ASSERT_NE(copy, nullptr) << path;
    // Three originals and three copies. A copy that took in its own new objects would pass six.
    EXPECT_EQ(here.object_count(), 6u) << path;
    // The copy is itself a new child of one of the copied objects, so an extra child here or below
    // would mean that it was copied too.
    ASSERT_EQ(copy->child_count(), 1) << path;
    GameObject* copied_left = copy->child(0);
    ASSERT_EQ(copied_left->child_count(), 1) << path;
    Marker* copied = copied_left->child(0)->get<Marker>();
    ASSERT_NE(copied, nullptr) << path;
    EXPECT_EQ(copied->target.get(), copy) << path;
  }
}

// A class's answer is kept by each registered type: worlds whose registries give the same place to
// different classes must each get their own answer, whichever asks first.
TEST_F(Hierarchy, GetFindsTheKindAskedForInEveryRegistry) {
  TypeRegistry others;
  others.add<Other>("Other");  // the place Marker has in `types`
  others.add<Special>("Special");
  World elsewhere{1, others};
  GameObject& here = world.create("here");
  mark(here, 1);
  GameObject& there = elsewhere.create("there");
  there.add_component<Other>();
  // The first Marker on this object is of an unregistered type, and it must win over the Special
  // added after it.
  there.add_component<Unlisted>().id = 2;
  there.add_component<Special>().id = 3;
  struct Case {
    const GameObject* object;
    int marker;  // id of the first Marker, 0 for none
    bool listener;
  };
  // The first object is asked again after the second, so an answer kept for one registry and
  // wrongly used for the other shows up in either direction.
  for (const Case& c : {Case{&here, 1, false}, Case{&there, 2, true}, Case{&here, 1, false}}) {
    const Marker* marker = c.object->get<Marker>();
    EXPECT_EQ(marker ? marker->id : 0, c.marker) << c.object->name;
    EXPECT_EQ(c.object->get<Listener>() != nullptr, c.listener) << c.object->name;
  }
  EXPECT_NE(there.get<Other>(), nullptr);
  EXPECT_EQ(here.get<Other>(), nullptr);
  // Listener and Marker are unrelated bases, so the cast goes across through the whole object.
  // Only Special has both, hence id 3.
  EXPECT_EQ(dynamic_cast<Marker*>(there.get<Listener>())->id, 3);
}

TEST_F(Hierarchy, AllOfTypeIsInHierarchyOrderIncludingInactive) {
  GameObject& b = world.create("b");
  GameObject& a = world.create("a");
  GameObject& a1 = world.create("a1", &b);
  // Markers are added in the order 3, 1, 2 and the ids follow the expected tree order, b, a1, a,
  // so a list in order of adding would fail.
  mark(a, 3);
  mark(b, 1);
  mark(a1, 2).object().set_active(false);
  std::vector<int> ids;
  for (Marker* m : world.all_of_type<Marker>()) ids.push_back(m->id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
}

TEST_F(Hierarchy, AllOfTypeFindsEveryTypeOfTheKind) {
  GameObject& a = world.create("a");
  GameObject& b = world.create("b");
  GameObject& c = world.create("c");
  a.add_component<Other>();
  a.add_component<Special>().id = 1;
  // On one object the components come in the order they were added, so 2 precedes 3 though their
  // types differ.
  b.add_component<Unlisted>().id = 2;
  mark(b, 3);
  c.add_component<Special>().id = 4;
  c.add_component<Other>();
  std::vector<int> markers, listeners;
  for (Marker* m : world.all_of_type<Marker>()) markers.push_back(m->id);
  for (Listener* l : world.all_of_type<Listener>()) listeners.push_back(dynamic_cast<Marker*>(l)->id);
  EXPECT_EQ(markers, (std::vector<int>{1, 2, 3, 4}));
  // Only the two Special components are listeners; the Unlisted and the plain Marker are left out.
  EXPECT_EQ(listeners, (std::vector<int>{1, 4}));
  EXPECT_EQ(world.all_of_type<Other>().size(), 2u);
}

}  // namespace
