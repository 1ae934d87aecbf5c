// Physics under load: ray casts and sphere overlaps against 1,000 and 10,000 colliders, one physics
// step of 2,000 fast spheres among 200 boxes, and how a step grows with the collider count. The same
// moving-proxy and overlap workloads also run through Box2D's dynamic tree, where it is installed,
// and the last lines printed are our time divided by Box2D's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/broad_phase.h"
#include "engine/physics/physics.h"

#if defined(HB_HAVE_BOX2D) && __has_include(<box2d/b2_dynamic_tree.h>)
#include <box2d/b2_dynamic_tree.h>
#define HB_COMPARE_BOX2D 1
#endif

using namespace engine;

namespace {

constexpr int kEnemyLayer = 8, kShotLayer = 9;
constexpr float kStep = World::kPhysicsStep;

// A battlefield on the ground plane: `moving` small fast spheres (shots) and `still` boxes (enemies),
// at the same density whatever the count, so growth shows the cost per collider.
struct Field {
  std::vector<Vec3> position, velocity;
  std::vector<float> radius;  // spheres
  std::vector<Vec3> size;     // boxes
  std::vector<float> turn;    // boxes, degrees about y
  int moving = 0, still = 0;
  float side = 0;

  Field(int moving_count, int still_count, uint32_t seed = 1) : moving(moving_count), still(still_count) {
    side = std::sqrt(float(moving + still) * 4.0f);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> across(0, side), unit(-1, 1), small(0.1f, 0.3f), big(0.5f, 1.5f);
    for (int i = 0; i < moving + still; ++i) {
      position.push_back({across(rng), unit(rng) * 0.2f, across(rng)});
      float heading = unit(rng) * kPi;
      velocity.push_back(i < moving ? Vec3{std::cos(heading) * 60, 0, std::sin(heading) * 60} : Vec3{});
      radius.push_back(small(rng));
      size.push_back({big(rng), big(rng), big(rng)});
      turn.push_back(unit(rng) * 180);
    }
  }
  // One step of motion, bouncing off the edges.
  void advance(int i) {
    Vec3& p = position[size_t(i)];
    Vec3& v = velocity[size_t(i)];
    p += v * kStep;
    if (p.x < 0 || p.x > side) v.x = -v.x;
    if (p.z < 0 || p.z > side) v.z = -v.z;
  }
  // The bounding box of collider i. `flat` gives every box the same height, so that a 2D tree sees
  // exactly the overlaps that the 3D grid does.
  Aabb box_of(int i, bool flat = false) const {
    Aabb b = exact_box_of(i);
    if (flat) b.min.y = -1, b.max.y = 1;
    return b;
  }
  Aabb exact_box_of(int i) const {
    if (i < moving) {
      Vec3 r{radius[size_t(i)], radius[size_t(i)], radius[size_t(i)]};
      return {position[size_t(i)] - r, position[size_t(i)] + r};
    }
    // A box turned about y: its extent in x and z grows with the turn.
    float c = std::fabs(std::cos(turn[size_t(i)] * kDegToRad)), s = std::fabs(std::sin(turn[size_t(i)] * kDegToRad));
    Vec3 h = size[size_t(i)] * 0.5f;
    Vec3 e{c * h.x + s * h.z, h.y, s * h.x + c * h.z};
    return {position[size_t(i)] - e, position[size_t(i)] + e};
  }
};

struct Scene {
  World world;
  Physics& physics = world.service<Physics>();
  std::vector<Transform*> transforms;
  Field field;

  Scene(int moving, int still, bool shots_meet_shots = false) : field(moving, still) {
    if (!shots_meet_shots) physics.set_layers_meet(kShotLayer, kShotLayer, false);
    for (int i = 0; i < moving + still; ++i) {
      GameObject& o = world.create(i < moving ? "shot" : "enemy");
      o.transform().set_local_position(field.position[size_t(i)]);
      if (i < moving) {
        o.layer = kShotLayer;
        auto& c = o.add_component<SphereCollider>();
        c.radius = field.radius[size_t(i)];
        c.trigger = true;
      } else {
        o.layer = kEnemyLayer;
        o.transform().set_local_rotation(Quat::euler({0, field.turn[size_t(i)], 0}));
        o.add_component<BoxCollider>().size = field.size[size_t(i)];
      }
      transforms.push_back(&o.transform());
    }
    physics.physics_step(kStep);
  }
  void move_and_step() {
    for (int i = 0; i < field.moving; ++i) {
      field.advance(i);
      transforms[size_t(i)]->set_local_position(field.position[size_t(i)]);
    }
    physics.physics_step(kStep);
  }
};

// --- queries

void RaycastDown(benchmark::State& state) {
  // A camera ray: from high above, straight down, endless, as a pointer press over the board.
  Scene scene(int(state.range(0)) * 9 / 10, int(state.range(0)) / 10);
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> across(0, scene.field.side);
  size_t hits = 0;
  for (auto _ : state) {
    auto hit = scene.physics.raycast({{across(rng), 50, across(rng)}, {0, -1, 0}}, INFINITY);
    hits += hit.has_value();
  }
  state.counters["hit_share"] = double(hits) / double(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RaycastDown)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

void RaycastAcross(benchmark::State& state) {
  // A ray along the ground, 30 units long, that may pass many colliders before hitting one.
  Scene scene(int(state.range(0)) * 9 / 10, int(state.range(0)) / 10);
  std::mt19937 rng(4);
  std::uniform_real_distribution<float> across(0, scene.field.side), unit(-1, 1);
  for (auto _ : state) {
    float a = unit(rng) * kPi;
    auto hit =
        scene.physics.raycast({{across(rng), 0, across(rng)}, {std::cos(a), 0, std::sin(a)}}, 30, 1u << kEnemyLayer);
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RaycastAcross)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

void OverlapSphere(benchmark::State& state) {
  // A bomb's blast (radius 1.5) or a chain's search (radius 10) on the enemy layer.
  Scene scene(int(state.range(0)) * 9 / 10, int(state.range(0)) / 10);
  float radius = float(state.range(1));
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> across(0, scene.field.side);
  size_t found = 0;
  for (auto _ : state)
    found += scene.physics.overlap_sphere({across(rng), 0, across(rng)}, radius, 1u << kEnemyLayer).size();
  state.counters["found_each"] = double(found) / double(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(OverlapSphere)
    ->Args({1000, 2})
    ->Args({10000, 2})
    ->Args({1000, 10})
    ->Args({10000, 10})
    ->Unit(benchmark::kNanosecond);

// --- steps

void StepShotsAmongBoxes(benchmark::State& state) {
  // 2,000 spheres at 60 units per second among 200 still boxes: filing, pairs, swept tests, events.
  Scene scene(2000, 200, state.range(0) != 0);
  for (auto _ : state) scene.move_and_step();
  state.counters["touching"] = double(scene.physics.touching_pair_count());
  state.SetItemsProcessed(state.iterations() * 2200);
}
BENCHMARK(StepShotsAmongBoxes)->ArgName("shots_meet_shots")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void StepGrowth(benchmark::State& state) {
  int n = int(state.range(0));
  Scene scene(n * 9 / 10, n / 10);
  for (auto _ : state) scene.move_and_step();
  // Seconds per collider per step, printed with an SI prefix ("40n" is 40 ns): flat means linear.
  state.counters["per_collider"] =
      benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(StepGrowth)->Arg(1000)->Arg(2000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// --- the broad phase alone, against Box2D's dynamic tree on the same boxes (x and z of each)

// Every step: all shots move; every overlapping pair of a shot and a box, and of two shots where
// `shots_meet`, is counted with exact boxes.
void GridMovingProxies(benchmark::State& state) {
  Field field(int(state.range(0)) * 9 / 10, int(state.range(0)) / 10);
  bool shots_meet = state.range(1) != 0;
  BroadPhase grid;
  BroadPhase::MeetTable meets{};
  meets[0] = 0b10;  // shots (group 0) meet boxes (group 1)
  meets[1] = 0b01;
  if (shots_meet) meets[0] |= 0b01;
  size_t pairs = 0;
  auto step = [&] {
    grid.clear();
    for (int i = 0; i < field.moving + field.still; ++i) {
      if (i < field.moving) field.advance(i);
      grid.add(field.box_of(i, true), i < field.moving ? 0 : 1);
    }
    grid.build();
    pairs = 0;
    grid.for_each_pair(meets, [&](uint32_t, uint32_t) { ++pairs; });
  };
  step();
  state.counters["pairs_step1"] = double(pairs);  // equal to Box2D's: the same work
  for (auto _ : state) step();
}
BENCHMARK(GridMovingProxies)->Args({2200, 0})->Args({2200, 1})->Args({10000, 0})->Unit(benchmark::kMicrosecond);

void GridOverlapQueries(benchmark::State& state) {
  Field field(int(state.range(0)) * 9 / 10, int(state.range(0)) / 10);
  BroadPhase grid;
  for (int i = 0; i < field.moving + field.still; ++i) grid.add(field.box_of(i, true), i < field.moving ? 0 : 1);
  grid.build();
  std::mt19937 rng(6);
  std::uniform_real_distribution<float> across(0, field.side);
  size_t found = 0;
  for (auto _ : state) {
    Vec3 c{across(rng), 0, across(rng)};
    grid.query({c - Vec3{2, 2, 2}, c + Vec3{2, 2, 2}}, BroadPhase::kAllGroups, [&](uint32_t) { ++found; });
  }
  benchmark::DoNotOptimize(found);
}
BENCHMARK(GridOverlapQueries)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

#ifdef HB_COMPARE_BOX2D
b2AABB flat(const Aabb& b) {
  b2AABB out;
  out.lowerBound.Set(b.min.x, b.min.z);
  out.upperBound.Set(b.max.x, b.max.z);
  return out;
}
bool overlaps(const b2AABB& a, const b2AABB& b) { return b2TestOverlap(a, b); }

void Box2DMovingProxies(benchmark::State& state) {
  Field field(int(state.range(0)) * 9 / 10, int(state.range(0)) / 10);
  bool shots_meet = state.range(1) != 0;
  b2DynamicTree tree;
  std::vector<int32> ids;
  std::vector<b2AABB> exact;
  for (int i = 0; i < field.moving + field.still; ++i) {
    exact.push_back(flat(field.box_of(i, true)));
    ids.push_back(tree.CreateProxy(exact.back(), reinterpret_cast<void*>(intptr_t(i))));
  }
  struct Counter {
    const std::vector<b2AABB>* exact;
    int self, moving;
    bool shots_meet;
    size_t pairs = 0;
    const b2DynamicTree* tree;
    bool QueryCallback(int32 proxy) {
      int other = int(reinterpret_cast<intptr_t>(tree->GetUserData(proxy)));
      if (other < moving && (!shots_meet || other <= self)) return true;  // each shot pair once
      if (overlaps((*exact)[size_t(self)], (*exact)[size_t(other)])) ++pairs;
      return true;
    }
  };
  size_t pairs = 0;
  auto step = [&] {
    for (int i = 0; i < field.moving; ++i) {
      Vec3 before = field.position[size_t(i)];
      field.advance(i);
      Vec3 d = field.position[size_t(i)] - before;
      exact[size_t(i)] = flat(field.box_of(i, true));
      tree.MoveProxy(ids[size_t(i)], exact[size_t(i)], b2Vec2(d.x, d.z));
    }
    Counter counter{&exact, 0, field.moving, shots_meet, 0, &tree};
    for (int i = 0; i < field.moving; ++i) {
      counter.self = i;
      tree.Query(&counter, exact[size_t(i)]);
    }
    pairs = counter.pairs;
  };
  step();
  state.counters["pairs_step1"] = double(pairs);
  for (auto _ : state) step();
}
BENCHMARK(Box2DMovingProxies)->Args({2200, 0})->Args({2200, 1})->Args({10000, 0})->Unit(benchmark::kMicrosecond);

void Box2DOverlapQueries(benchmark::State& state) {
  Field field(int(state.range(0)) * 9 / 10, int(state.range(0)) / 10);
  b2DynamicTree tree;
  std::vector<b2AABB> exact;
  for (int i = 0; i < field.moving + field.still; ++i) {
    exact.push_back(flat(field.box_of(i, true)));
    tree.CreateProxy(exact.back(), reinterpret_cast<void*>(intptr_t(i)));
  }
  struct Counter {
    const std::vector<b2AABB>* exact;
    const b2DynamicTree* tree;
    b2AABB query;
    size_t found = 0;
    bool QueryCallback(int32 proxy) {
      int i = int(reinterpret_cast<intptr_t>(tree->GetUserData(proxy)));
      if (overlaps((*exact)[size_t(i)], query)) ++found;  // fat boxes in the tree: test the exact one
      return true;
    }
  };
  std::mt19937 rng(6);
  std::uniform_real_distribution<float> across(0, field.side);
  Counter counter{&exact, &tree, {}, 0};
  for (auto _ : state) {
    Vec3 c{across(rng), 0, across(rng)};
    counter.query = flat({c - Vec3{2, 2, 2}, c + Vec3{2, 2, 2}});
    tree.Query(&counter, counter.query);
  }
  benchmark::DoNotOptimize(counter.found);
}
BENCHMARK(Box2DOverlapQueries)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);
#endif

// Prints as usual, and remembers each run's time so the comparison can be printed at the end.
class ComparingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // One figure per benchmark: its median over repetitions when there are any, else its single run.
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
      if (r.run_type == Run::RT_Iteration || median) times_[r.run_name.str()] = r.GetAdjustedRealTime();
    }
  }
  void print_comparison() const {
#ifdef HB_COMPARE_BOX2D
    std::printf("\nOur grid's time / Box2D dynamic tree's time (below 1: ours is faster):\n");
    for (const auto& [name, ours] : times_) {
      if (name.rfind("Grid", 0) != 0) continue;
      std::string theirs = "Box2D" + name.substr(4);
      auto it = times_.find(theirs);
      if (it != times_.end() && it->second > 0)
        std::printf("  %-34s %6.2f  (%.1f vs %.1f)\n", name.substr(4).c_str(), ours / it->second, ours, it->second);
    }
#else
    std::printf("\nBox2D (libbox2d-dev) was not found at build time: no comparison with its dynamic tree.\n");
#endif
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ComparingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.print_comparison();
  benchmark::Shutdown();
  return 0;
}
