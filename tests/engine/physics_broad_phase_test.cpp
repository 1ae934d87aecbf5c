// The grid broad phase against a brute-force check: pairs, box queries and ray walks, with groups that
// do not meet, proxies too large for the grid, and far-apart coordinates.
#include "engine/physics/broad_phase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using engine::Aabb;
using engine::BroadPhase;
using engine::Vec3;

using PairSet = std::set<std::pair<uint32_t, uint32_t>>;

PairSet grid_pairs(const BroadPhase& grid, const BroadPhase::MeetTable& meets) {
  PairSet out;
  size_t calls = 0;
  grid.for_each_pair(meets, [&](uint32_t a, uint32_t b) {
    ++calls;
    out.insert({std::min(a, b), std::max(a, b)});
  });
  EXPECT_EQ(calls, out.size()) << "a pair was reported twice";
  return out;
}

struct Scene {
  std::vector<Aabb> boxes;
  std::vector<uint32_t> groups;
};

Scene random_world(uint32_t seed, int count, float spread, float max_size, int big_every) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> pos(-spread, spread), size(0.05f, max_size);
  Scene w;
  for (int i = 0; i < count; ++i) {
    Vec3 c{pos(rng), pos(rng) * 0.2f, pos(rng)};
    float s = size(rng);
    if (big_every && i % big_every == 0) s *= 20;  // far more cells than the grid files
    Vec3 h{s, s * 0.5f, s};
    w.boxes.push_back({c - h, c + h});
    w.groups.push_back(uint32_t(i % 5));
  }
  return w;
}

PairSet brute_force_pairs(const Scene& w, const BroadPhase::MeetTable& meets) {
  PairSet out;
  for (uint32_t a = 0; a < w.boxes.size(); ++a)
    for (uint32_t b = a + 1; b < w.boxes.size(); ++b)
      if (((meets[w.groups[a]] >> w.groups[b]) & 1) && w.boxes[a].overlaps(w.boxes[b])) out.insert({a, b});
  return out;
}

struct Case {
  const char* name;
  uint32_t seed;
  int count;
  float spread, max_size, cell;
  int big_every;
};
const Case kCases[] = {
    {"sparse small", 1, 400, 50, 0.8f, 2, 0},
    {"dense", 2, 600, 8, 1.5f, 2, 0},
    {"with oversized", 3, 300, 30, 1, 2, 25},
    {"tiny cells", 4, 200, 10, 1, 0.25f, 0},
    {"huge cells", 5, 200, 10, 1, 50, 0},
    {"far from the origin", 6, 200, 1e5f, 500, 2, 0},
    {"crowded cells, swept", 7, 3000, 6, 1, 4, 0},
    // Too few to file: tested each against each, and against a filed grid by queries.
    {"a handful", 8, 12, 3, 1.5f, 2, 0},
    {"a few dozen", 9, 45, 6, 1.5f, 2, 0},
};

// Groups 0..4: 0 meets everything, 1 meets 2, 3 meets only itself, 4 meets nothing but 0.
BroadPhase::MeetTable test_meets() {
  BroadPhase::MeetTable meets{};
  auto meet = [&](int a, int b) {
    meets[a] |= BroadPhase::GroupMask{1} << b;
    meets[b] |= BroadPhase::GroupMask{1} << a;
  };
  for (int g = 0; g < 5; ++g) meet(0, g);
  meet(1, 2);
  meet(3, 3);
  return meets;
}

TEST(BroadPhase, PairsQueriesAndRaysMatchBruteForce) {
  const BroadPhase::MeetTable meets = test_meets();
  for (const Case& c : kCases) {
    Scene w = random_world(c.seed, c.count, c.spread, c.max_size, c.big_every);
    BroadPhase grid(c.cell);
    for (size_t i = 0; i < w.boxes.size(); ++i) grid.add(w.boxes[i], w.groups[i]);
    grid.build();
    if (c.big_every) {
      EXPECT_GT(grid.oversized_count(), 0u) << c.name;
    }

    EXPECT_EQ(grid_pairs(grid, meets), brute_force_pairs(w, meets)) << c.name;

    std::mt19937 rng(c.seed + 100);
    std::uniform_real_distribution<float> pos(-c.spread, c.spread), unit(-1, 1);
    for (int q = 0; q < 50; ++q) {
      Vec3 center{pos(rng), 0, pos(rng)};
      float r = std::abs(unit(rng)) * c.spread * (q % 7 == 0 ? 1.0f : 0.1f);
      Aabb query{center - Vec3{r, r, r}, center + Vec3{r, r, r}};
      BroadPhase::GroupMask groups = q % 2 ? BroadPhase::kAllGroups : 0b1010;
      std::vector<uint32_t> want, got;
      for (uint32_t p = 0; p < w.boxes.size(); ++p)
        if (((groups >> w.groups[p]) & 1) && w.boxes[p].overlaps(query)) want.push_back(p);
      grid.query(query, groups, [&](uint32_t p) { got.push_back(p); });
      std::sort(got.begin(), got.end());
      EXPECT_EQ(got, want) << c.name << " query " << q;

      // A ray that visits everything (never shortening its search) meets every box it enters.
      Vec3 o{pos(rng), pos(rng) * 0.2f, pos(rng)};
      Vec3 d = Vec3{unit(rng), unit(rng) * 0.1f, unit(rng)}.normalized();
      float max = q % 3 == 0 ? std::numeric_limits<float>::infinity() : c.spread;
      std::vector<uint32_t> ray_want, ray_got;
      for (uint32_t p = 0; p < w.boxes.size(); ++p) {
        float entry;
        if (((groups >> w.groups[p]) & 1) && engine::ray_hits_aabb(w.boxes[p], o, d, max, entry)) ray_want.push_back(p);
      }
      grid.raycast(o, d, max, groups, [&](uint32_t p) {
        ray_got.push_back(p);
        return max;
      });
      std::sort(ray_got.begin(), ray_got.end());
      ray_got.erase(std::unique(ray_got.begin(), ray_got.end()), ray_got.end());
      EXPECT_EQ(ray_got, ray_want) << c.name << " ray " << q;
    }
  }
}

// The same worlds split between two grids, one of every three proxies in the first: the pairs within
// each and those between them are every pair of the whole.
TEST(BroadPhase, PairsBetweenTwoGridsCompleteThePairsWithinThem) {
  const BroadPhase::MeetTable meets = test_meets();
  for (const Case& c : kCases) {
    Scene w = random_world(c.seed, c.count, c.spread, c.max_size, c.big_every);
    BroadPhase grids[2] = {BroadPhase(c.cell), BroadPhase(c.cell)};
    std::vector<uint32_t> whole[2];  // proxy of each grid -> index in the world
    for (uint32_t i = 0; i < w.boxes.size(); ++i) {
      int g = i % 3 == 0 ? 0 : 1;
      grids[g].add(w.boxes[i], w.groups[i]);
      whole[g].push_back(i);
    }
    for (BroadPhase& grid : grids) grid.build();
    PairSet got;
    size_t calls = 0;
    auto add = [&](uint32_t a, uint32_t b) {
      ++calls;
      got.insert({std::min(a, b), std::max(a, b)});
    };
    for (int g = 0; g < 2; ++g) {
      grids[g].for_each_pair(meets, [&](uint32_t a, uint32_t b) { add(whole[g][a], whole[g][b]); });
    }
    PairSet within = got;
    grids[0].for_each_pair_with(grids[1], meets, [&](uint32_t a, uint32_t b) { add(whole[0][a], whole[1][b]); });
    EXPECT_EQ(calls, got.size()) << c.name << ": a pair was reported twice";
    EXPECT_EQ(got, brute_force_pairs(w, meets)) << c.name;

    // The other way round, the smaller grid looking into the larger.
    got = within;
    calls = within.size();
    grids[1].for_each_pair_with(grids[0], meets, [&](uint32_t a, uint32_t b) { add(whole[1][a], whole[0][b]); });
    EXPECT_EQ(calls, got.size()) << c.name << ": a pair was reported twice, the other way";
    EXPECT_EQ(got, brute_force_pairs(w, meets)) << c.name << ", the other way";
  }
}

TEST(BroadPhase, AProxyReachingAheadIsPairedByItsBoxAndQueriedByItsReach) {
  BroadPhase grid(2);
  BroadPhase::MeetTable meets{};
  meets[0] = meets[1] = 0b11;
  // A shot at x 0..1 that will be at x 0..4 before the next build, and an enemy at x 3..3.5.
  grid.add({{0, 0, 0}, {1, 1, 1}}, {{0, 0, 0}, {4, 1, 1}}, 0);
  grid.add({{3, 0, 0}, {3.5f, 1, 1}}, 1);
  grid.build();
  EXPECT_TRUE(grid_pairs(grid, meets).empty()) << "not touching yet";
  std::vector<uint32_t> found;
  grid.query({{3.8f, 0, 0}, {3.9f, 1, 1}}, BroadPhase::kAllGroups, [&](uint32_t p) { found.push_back(p); });
  EXPECT_EQ(found, std::vector<uint32_t>{0});
}

TEST(BroadPhase, ACrowdThatDoesNotMeetItselfCostsOnlyItsContacts) {
  // 2,000 proxies of group 1 piled on one spot with a single group 0 proxy: 1 does not meet 1.
  BroadPhase grid(2);
  BroadPhase::MeetTable meets{};
  meets[0] = 0b11;
  meets[1] = 0b01;
  grid.add({{-1, -1, -1}, {1, 1, 1}}, 0);
  for (int i = 0; i < 2000; ++i) grid.add({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}, 1);
  grid.build();
  size_t pairs = 0;
  grid.for_each_pair(meets, [&](uint32_t a, uint32_t b) {
    EXPECT_TRUE(a == 0 || b == 0);
    ++pairs;
  });
  EXPECT_EQ(pairs, 2000u);
}

TEST(BroadPhase, ACrowdMeetingAFrontInOneCellIsPairedExactlyWhicheverWayItFaces) {
  // Shots (group 1) pressing on a front of enemies (group 2) across one axis of a single big cell, and
  // the enemies meeting each other: crowded enough to be swept.
  BroadPhase::MeetTable meets{};
  meets[1] = 0b100;
  meets[2] = 0b110;
  for (int axis = 0; axis < 3; ++axis) {
    SCOPED_TRACE(axis);
    std::mt19937 rng(20 + axis);
    std::uniform_real_distribution<float> across(-3.5f, 3.5f), behind(-3.5f, 0.2f), ahead(-0.3f, 3.5f);
    auto placed = [&](float depth, float half) {
      Vec3 c{across(rng), across(rng), across(rng)};
      (axis == 0 ? c.x : axis == 1 ? c.y : c.z) = depth;
      return Aabb{c - Vec3{half, half, half}, c + Vec3{half, half, half}};
    };
    Scene w;
    for (int i = 0; i < 600; ++i) {
      w.boxes.push_back(placed(behind(rng), 0.1f));
      w.groups.push_back(1);
    }
    for (int i = 0; i < 200; ++i) {
      w.boxes.push_back(placed(ahead(rng), 0.5f));
      w.groups.push_back(2);
    }
    BroadPhase grid(8);
    for (size_t i = 0; i < w.boxes.size(); ++i) grid.add(w.boxes[i], w.groups[i]);
    grid.build();
    PairSet expected = brute_force_pairs(w, meets);
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(grid_pairs(grid, meets), expected);
  }
}

TEST(BroadPhase, EmptyAndRebuilt) {
  BroadPhase grid;
  grid.build();
  size_t seen = 0;
  grid.for_each_pair(BroadPhase::MeetTable{}, [&](uint32_t, uint32_t) { ++seen; });
  grid.query({{-1, -1, -1}, {1, 1, 1}}, BroadPhase::kAllGroups, [&](uint32_t) { ++seen; });
  grid.raycast({0, 0, 0}, {1, 0, 0}, 10, BroadPhase::kAllGroups, [&](uint32_t) {
    ++seen;
    return 10.0f;
  });
  EXPECT_EQ(seen, 0u);
  grid.add({{0, 0, 0}, {1, 1, 1}}, 0);
  grid.build();
  grid.clear();
  grid.add({{5, 0, 0}, {6, 1, 1}}, 0);
  grid.build();
  grid.query({{-1, -1, -1}, {1, 1, 1}}, BroadPhase::kAllGroups, [&](uint32_t) { ++seen; });
  EXPECT_EQ(seen, 0u);
}

}  // namespace
