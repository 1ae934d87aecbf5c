#pragma once
// A uniform grid over world space, kept as a spatial hash, rebuilt from scratch when asked. Each proxy
// is a box with a group (0 to 63); pairs are reported only for groups that meet, and the entries of a
// cell are kept in group order, so a crowd of proxies whose groups do not meet costs nothing to skip.
// A proxy may reach further for queries than for pairs (a moving collider filed ahead of itself): it is
// filed in the cells of its reach, and its pair box travels in each entry, so testing a crowded cell
// reads one array in order. Building is linear in the number of (proxy, cell) entries: two counting
// sorts, no comparisons. A handful of proxies is not filed at all but tested each against each: for
// the few colliders that move in a quiet step, laying out the cells costs more than it saves.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/physics/shapes.h"

namespace engine {

class BroadPhase {
 public:
  static constexpr int kGroups = 64;
  using GroupMask = uint64_t;
  using MeetTable = std::array<GroupMask, kGroups>;  // bit g of [f] set: groups f and g meet
  static constexpr GroupMask kAllGroups = ~GroupMask{0};
  // A proxy spanning more cells than this is kept aside and tested against everything.
  static constexpr int64_t kMaxCellsPerProxy = 64;
  // Fewer proxies than this are tested each against each, not filed.
  static constexpr size_t kFiledFrom = 20;

  explicit BroadPhase(float cell_size = 2.0f) { set_cell_size(cell_size); }
  void set_cell_size(float size);
  float cell_size() const { return cell_size_; }

  void clear() { proxies_.clear(); }
  // Proxies are numbered 0, 1, 2... in the order added since the last clear.
  uint32_t add(const Aabb& box, uint32_t group) { return add(box, box, group); }
  // `reach` holds `box`: pairs are found by `box`, queries and rays by `reach`.
  uint32_t add(const Aabb& box, const Aabb& reach, uint32_t group);
  // Files every proxy into its cells; call after adding and before pairs or queries.
  void build();
  size_t size() const { return proxies_.size(); }
  const Aabb& box(uint32_t proxy) const { return proxies_[proxy].box; }
  const Aabb& pair_box(uint32_t proxy) const { return proxies_[proxy].pair_box; }
  uint32_t group(uint32_t proxy) const { return proxies_[proxy].group; }
  size_t oversized_count() const { return oversized_.size(); }

  // fn(a, b) once for every pair whose boxes overlap and whose groups meet. Meeting goes both ways:
  // `meets` must be symmetric.
  template <class Fn>
  void for_each_pair(const MeetTable& meets, Fn&& fn) const;
  // The same for the pairs of a proxy here (a) with one of `other` (b), a grid of the same cell size:
  // each entry here looks into the bucket of its cell there, so the cost follows this grid's size.
  template <class Fn>
  void for_each_pair_with(const BroadPhase& other, const MeetTable& meets, Fn&& fn) const;
  // fn(proxy) once for every proxy in `groups` whose box overlaps `box`.
  template <class Fn>
  void query(const Aabb& box, GroupMask groups, Fn&& fn) const;
  // visit(proxy) for the proxies in `groups` whose boxes the ray (unit direction) enters within
  // max_distance, nearest cells first; visit returns the distance still worth searching, so the walk
  // ends once every closer cell is done. Long rays over a sparse grid test every proxy instead.
  template <class Fn>
  void raycast(Vec3 origin, Vec3 unit_direction, float max_distance, GroupMask groups, Fn&& visit);

 private:
  struct Proxy {
    Aabb box;  // reach
    Aabb pair_box;
    int32_t lo[3], hi[3];
    uint32_t group;
    bool oversized;
  };
  struct Entry {
    uint64_t key;
    uint32_t proxy;
    uint32_t group;
    Aabb pair_box;
  };
  static constexpr int32_t kCellLimit = (1 << 20) - 1;

  // Cell k spans [(k - 0.5) * size, (k + 0.5) * size): the ground plane y = 0 lies mid-cell, so things
  // standing on it fill one layer of cells, not two.
  int32_t cell_of(float v) const {
    float c = v * inverse_cell_ + 0.5f;
    if (!(c > -kCellLimit)) return -kCellLimit;  // also NaN
    if (c > kCellLimit) return kCellLimit;
    // The floor, by truncation: within the limits it is exact, and far cheaper than std::floor.
    int32_t truncated = static_cast<int32_t>(c);
    return truncated - (c < static_cast<float>(truncated));
  }
  static constexpr int64_t kPackOffset = int64_t{1} << 20;
  static uint64_t pack(int32_t x, int32_t y, int32_t z) {
    return (uint64_t(x + kPackOffset) << 42) | (uint64_t(y + kPackOffset) << 21) | uint64_t(z + kPackOffset);
  }
  // The bucket of a packed cell.
  uint32_t bucket_of(uint64_t key) const {
    constexpr uint64_t kPart = (uint64_t{1} << 21) - 1;
    return bucket_of(int32_t(int64_t(key >> 42) - kPackOffset), int32_t(int64_t((key >> 21) & kPart) - kPackOffset),
                     int32_t(int64_t(key & kPart) - kPackOffset));
  }
  // A world that fills its bounds is laid out densely, a bucket a cell; a sparse one is hashed.
  // kNoBucket: a cell outside the dense layout, which holds nothing.
  static constexpr uint32_t kNoBucket = ~uint32_t{0};
  uint32_t bucket_of(int32_t x, int32_t y, int32_t z) const {
    if (!dense_) return static_cast<uint32_t>((pack(x, y, z) * 0x9E3779B97F4A7C15ull) >> (64 - bucket_bits_));
    uint32_t dx = uint32_t(x - dense_lo_[0]), dy = uint32_t(y - dense_lo_[1]), dz = uint32_t(z - dense_lo_[2]);
    if (dx >= dense_dim_[0] || dy >= dense_dim_[1] || dz >= dense_dim_[2]) return kNoBucket;
    return (dx * dense_dim_[1] + dy) * dense_dim_[2] + dz;
  }
  void choose_layout(size_t entries);
  // Pairs with `other` where one of the two is not filed: each of its proxies queries the other.
  template <class Fn>
  void pair_directly_with(const BroadPhase& other, const MeetTable& meets, Fn& fn) const;
  template <class Fn>
  void raycast_every_proxy(Vec3 origin, Vec3 unit_direction, float limit, GroupMask groups, Fn& visit) const;
  // Two runs of a crowded bucket, or one run with itself, whose every pair would cost more than this are
  // swept instead, along the axis where their boxes overlap least.
  static constexpr uint64_t kSweepAbove = 256;
  static float along(const Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
  // Judged by a coarse histogram of each run along each axis: where a crowd of projectiles meets the
  // front of a crowd of enemies, the two share a cell but hardly a slice of it.
  int sweep_axis(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1) const;

  // Reports the pair of two entries if their pair boxes overlap, in the one cell that owns it.
  template <class Fn>
  void test_entries(const Entry& ea, const Entry& eb, Fn& fn) const {
    const Aabb& a = ea.pair_box;
    const Aabb& b = eb.pair_box;
    if (!overlap_flat(a, b) || ea.key != eb.key) return;  // or another cell of the bucket
    // The cell holding the low corner of the pair boxes' intersection, which lies in the reach of both.
    uint64_t home = pack(cell_of(std::max(a.min.x, b.min.x)), cell_of(std::max(a.min.y, b.min.y)),
                         cell_of(std::max(a.min.z, b.min.z)));
    if (home == ea.key) fn(ea.proxy, eb.proxy);
  }
  // Every pair of [a0, a1) with [b0, b1) whose boxes overlap along the sweep axis, by a sweep over both
  // sorted by their low end; the same run twice gives the pairs within it.
  template <class Fn>
  void sweep_runs(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1, Fn& fn) const;

  // The same as Aabb::overlaps without a branch per axis: the crowded-cell loop rarely finds one.
  static bool overlap_flat(const Aabb& a, const Aabb& b) {
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.z <= b.max.z) & (b.min.z <= a.max.z) &
           (a.min.y <= b.max.y) & (b.min.y <= a.max.y);
  }
  template <class Fn>
  void for_each_entry_in_cell(int32_t x, int32_t y, int32_t z, GroupMask groups, Fn&& fn) const;

  float cell_size_ = 2.0f;
  float inverse_cell_ = 0.5f;
  std::vector<Proxy> proxies_;
  std::vector<Entry> entries_;          // by bucket, and within a bucket by group
  std::vector<uint32_t> bucket_start_;  // one more than the bucket count
  int bucket_bits_ = 6;
  bool dense_ = false;
  int32_t dense_lo_[3] = {0, 0, 0};
  uint32_t dense_dim_[3] = {0, 0, 0};
  std::vector<uint32_t> oversized_;
  Aabb bounds_{};  // of the filed proxies
  bool any_filed_ = false;
  bool direct_ = false;   // too few proxies to file
  GroupMask groups_ = 0;  // of every proxy
  // Scratch kept between builds so a build allocates nothing once warm.
  std::vector<uint32_t> by_group_;
  std::vector<uint32_t> cursor_;
  std::vector<uint32_t> entry_buckets_;
  std::vector<uint32_t> stamps_;
  uint32_t stamp_ = 0;
  struct Start {
    float low;
    uint32_t entry;
  };
  mutable std::vector<Start> sweep_a_, sweep_b_;
};

template <class Fn>
void BroadPhase::sweep_runs(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1, Fn& fn) const {
  const int axis = sweep_axis(a0, a1, b0, b1);
  auto sorted = [this, axis](std::vector<Start>& out, uint32_t from, uint32_t to) {
    out.clear();
    for (uint32_t e = from; e < to; ++e) out.push_back({along(entries_[e].pair_box.min, axis), e});
    std::sort(out.begin(), out.end(),
              [](const Start& l, const Start& r) { return l.low < r.low || (l.low == r.low && l.entry < r.entry); });
  };
  auto high = [axis](const Entry& e) { return along(e.pair_box.max, axis); };
  sorted(sweep_a_, a0, a1);
  const std::vector<Start>& as = sweep_a_;
  if (a0 == b0 && a1 == b1) {
    for (size_t i = 0; i < as.size(); ++i) {
      const Entry& ea = entries_[as[i].entry];
      for (size_t k = i + 1; k < as.size() && as[k].low <= high(ea); ++k) test_entries(ea, entries_[as[k].entry], fn);
    }
    return;
  }
  sorted(sweep_b_, b0, b1);
  const std::vector<Start>& bs = sweep_b_;
  size_t i = 0, j = 0;
  while (i < as.size() && j < bs.size()) {
    if (as[i].low <= bs[j].low) {
      const Entry& ea = entries_[as[i].entry];
      for (size_t k = j; k < bs.size() && bs[k].low <= high(ea); ++k) test_entries(ea, entries_[bs[k].entry], fn);
      ++i;
    } else {
      const Entry& eb = entries_[bs[j].entry];
      for (size_t k = i; k < as.size() && as[k].low <= high(eb); ++k) test_entries(entries_[as[k].entry], eb, fn);
      ++j;
    }
  }
}

template <class Fn>
void BroadPhase::for_each_pair(const MeetTable& meets, Fn&& fn) const {
  if (direct_) {
    for (uint32_t a = 0; a < proxies_.size(); ++a) {
      const Proxy& pa = proxies_[a];
      for (uint32_t b = a + 1; b < proxies_.size(); ++b) {
        const Proxy& pb = proxies_[b];
        if (((meets[pa.group] >> pb.group) & 1) && pa.pair_box.overlaps(pb.pair_box)) fn(a, b);
      }
    }
    return;
  }
  const size_t buckets = bucket_start_.empty() ? 0 : bucket_start_.size() - 1;
  struct Run {
    uint32_t begin, end, group;
  };
  Run runs[kGroups];
  for (size_t b = 0; b < buckets; ++b) {
    uint32_t s = bucket_start_[b], e = bucket_start_[b + 1];
    if (e - s < 2) continue;
    int run_count = 0;
    for (uint32_t i = s; i < e;) {
      uint32_t g = entries_[i].group, j = i + 1;
      while (j < e && entries_[j].group == g) ++j;
      runs[run_count++] = {i, j, g};
      i = j;
    }
    for (int ri = 0; ri < run_count; ++ri) {
      for (int rj = ri; rj < run_count; ++rj) {
        if (!((meets[runs[ri].group] >> runs[rj].group) & 1)) continue;
        const Run& ra = runs[ri];
        const Run& rb = runs[rj];
        uint64_t na = ra.end - ra.begin, nb = rb.end - rb.begin;
        if ((ri == rj ? na * (na - 1) / 2 : na * nb) > kSweepAbove) {
          sweep_runs(ra.begin, ra.end, rb.begin, rb.end, fn);
          continue;
        }
        for (uint32_t i = ra.begin; i < ra.end; ++i) {
          for (uint32_t j = ri == rj ? i + 1 : rb.begin; j < rb.end; ++j) test_entries(entries_[i], entries_[j], fn);
        }
      }
    }
  }
  for (size_t k = 0; k < oversized_.size(); ++k) {
    uint32_t a = oversized_[k];
    const Proxy& pa = proxies_[a];
    for (uint32_t b = 0; b < proxies_.size(); ++b) {
      const Proxy& pb = proxies_[b];
      if (b == a || (pb.oversized && b < a)) continue;  // two oversized proxies meet once
      if (!((meets[pa.group] >> pb.group) & 1)) continue;
      if (pa.pair_box.overlaps(pb.pair_box)) fn(a, b);
    }
  }
}

template <class Fn>
void BroadPhase::for_each_pair_with(const BroadPhase& other, const MeetTable& meets, Fn&& fn) const {
  if (other.proxies_.empty()) return;
  if (direct_ || other.direct_) {
    pair_directly_with(other, meets, fn);
    return;
  }
  for (const Entry& ea : entries_) {
    if ((meets[ea.group] & other.groups_) == 0) continue;
    uint32_t b = other.bucket_of(ea.key);
    if (b == kNoBucket) continue;
    for (uint32_t i = other.bucket_start_[b]; i < other.bucket_start_[b + 1]; ++i) {
      const Entry& eb = other.entries_[i];
      if ((meets[ea.group] >> eb.group) & 1) test_entries(ea, eb, fn);
    }
  }
  // Oversized proxies of either grid meet every proxy of the other; two oversized ones meet once.
  for (uint32_t a : oversized_) {
    const Proxy& pa = proxies_[a];
    for (uint32_t b = 0; b < other.proxies_.size(); ++b) {
      const Proxy& pb = other.proxies_[b];
      if (((meets[pa.group] >> pb.group) & 1) && pa.pair_box.overlaps(pb.pair_box)) fn(a, b);
    }
  }
  for (uint32_t b : other.oversized_) {
    const Proxy& pb = other.proxies_[b];
    for (uint32_t a = 0; a < proxies_.size(); ++a) {
      const Proxy& pa = proxies_[a];
      if (pa.oversized || !((meets[pa.group] >> pb.group) & 1)) continue;
      if (pa.pair_box.overlaps(pb.pair_box)) fn(a, b);
    }
  }
}

template <class Fn>
void BroadPhase::pair_directly_with(const BroadPhase& other, const MeetTable& meets, Fn& fn) const {
  // A query by the pair box finds every proxy whose pair box overlaps it: their reach holds it. The
  // second half reads the meeting table by the other's group, which symmetry allows.
  if (direct_) {
    for (uint32_t a = 0; a < proxies_.size(); ++a) {
      const Proxy& pa = proxies_[a];
      other.query(pa.pair_box, meets[pa.group], [&](uint32_t b) {
        if (pa.pair_box.overlaps(other.proxies_[b].pair_box)) fn(a, b);
      });
    }
    return;
  }
  for (uint32_t b = 0; b < other.proxies_.size(); ++b) {
    const Proxy& pb = other.proxies_[b];
    query(pb.pair_box, meets[pb.group], [&](uint32_t a) {
      if (proxies_[a].pair_box.overlaps(pb.pair_box)) fn(a, b);
    });
  }
}

template <class Fn>
void BroadPhase::for_each_entry_in_cell(int32_t x, int32_t y, int32_t z, GroupMask groups, Fn&& fn) const {
  uint64_t key = pack(x, y, z);
  uint32_t b = bucket_of(x, y, z);
  if (b == kNoBucket) return;
  for (uint32_t i = bucket_start_[b]; i < bucket_start_[b + 1]; ++i) {
    const Entry& e = entries_[i];
    if (e.key == key && ((groups >> e.group) & 1)) fn(e.proxy);
  }
}

template <class Fn>
void BroadPhase::query(const Aabb& box, GroupMask groups, Fn&& fn) const {
  if (proxies_.empty()) return;
  for (uint32_t p : oversized_) {
    const Proxy& px = proxies_[p];
    if (((groups >> px.group) & 1) && px.box.overlaps(box)) fn(p);
  }
  if (direct_) {
    for (uint32_t p = 0; p < proxies_.size(); ++p) {
      const Proxy& px = proxies_[p];
      if (((groups >> px.group) & 1) && px.box.overlaps(box)) fn(p);
    }
    return;
  }
  if (!any_filed_ || !box.overlaps(bounds_)) return;
  // Only the cells that can hold something: a tall query over a flat world stays flat.
  Aabb clipped{
      {std::max(box.min.x, bounds_.min.x), std::max(box.min.y, bounds_.min.y), std::max(box.min.z, bounds_.min.z)},
      {std::min(box.max.x, bounds_.max.x), std::min(box.max.y, bounds_.max.y), std::min(box.max.z, bounds_.max.z)}};
  int32_t lo[3] = {cell_of(clipped.min.x), cell_of(clipped.min.y), cell_of(clipped.min.z)};
  int32_t hi[3] = {cell_of(clipped.max.x), cell_of(clipped.max.y), cell_of(clipped.max.z)};
  int64_t cells = int64_t(hi[0] - lo[0] + 1) * (hi[1] - lo[1] + 1) * (hi[2] - lo[2] + 1);
  if (cells > int64_t(proxies_.size())) {
    // Cheaper to look at every proxy than at every cell.
    for (uint32_t p = 0; p < proxies_.size(); ++p) {
      const Proxy& px = proxies_[p];
      if (!px.oversized && ((groups >> px.group) & 1) && px.box.overlaps(box)) fn(p);
    }
    return;
  }
  for (int32_t x = lo[0]; x <= hi[0]; ++x)
    for (int32_t y = lo[1]; y <= hi[1]; ++y)
      for (int32_t z = lo[2]; z <= hi[2]; ++z)
        for_each_entry_in_cell(x, y, z, groups, [&](uint32_t p) {
          const Proxy& px = proxies_[p];
          if (!px.box.overlaps(box)) return;
          // Report each proxy once: in the first cell of the query that it occupies.
          if (std::max(lo[0], px.lo[0]) == x && std::max(lo[1], px.lo[1]) == y && std::max(lo[2], px.lo[2]) == z) fn(p);
        });
}

template <class Fn>
void BroadPhase::raycast(Vec3 origin, Vec3 dir, float max_distance, GroupMask groups, Fn&& visit) {
  if (proxies_.empty()) return;
  if (direct_) {
    raycast_every_proxy(origin, dir, max_distance, groups, visit);
    return;
  }
  float limit = max_distance;
  for (uint32_t p : oversized_) {
    const Proxy& px = proxies_[p];
    float entry;
    if (((groups >> px.group) & 1) && ray_hits_aabb(px.box, origin, dir, limit, entry)) limit = visit(p);
  }
  if (!any_filed_) return;
  // Clip to the grid's bounds, so an endless ray walks only the cells that hold something.
  float t0 = 0, t1 = limit;
  {
    const float bo[3] = {origin.x, origin.y, origin.z}, bd[3] = {dir.x, dir.y, dir.z};
    const float bl[3] = {bounds_.min.x, bounds_.min.y, bounds_.min.z},
                bh[3] = {bounds_.max.x, bounds_.max.y, bounds_.max.z};
    for (int i = 0; i < 3; ++i) {
      if (std::fabs(bd[i]) < 1e-12f) {
        if (bo[i] < bl[i] || bo[i] > bh[i]) return;
        continue;
      }
      float a = (bl[i] - bo[i]) / bd[i], b = (bh[i] - bo[i]) / bd[i];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
    }
    if (t0 > t1) return;
  }
  Vec3 start = origin + dir * t0, end = origin + dir * t1;
  int64_t walk = int64_t(std::abs(cell_of(end.x) - cell_of(start.x))) + std::abs(cell_of(end.y) - cell_of(start.y)) +
                 std::abs(cell_of(end.z) - cell_of(start.z)) + 1;
  if (walk > int64_t(proxies_.size())) {
    raycast_every_proxy(origin, dir, limit, groups, visit);
    return;
  }
  if (stamps_.size() < proxies_.size()) stamps_.assign(proxies_.size(), 0);
  if (++stamp_ == 0) {
    std::fill(stamps_.begin(), stamps_.end(), 0);
    stamp_ = 1;
  }
  int32_t cell[3] = {cell_of(start.x), cell_of(start.y), cell_of(start.z)};
  int32_t last[3] = {cell_of(end.x), cell_of(end.y), cell_of(end.z)};
  int step[3];
  float next[3], delta[3];
  const float d[3] = {dir.x, dir.y, dir.z};
  const float o[3] = {origin.x, origin.y, origin.z};
  for (int i = 0; i < 3; ++i) {
    if (d[i] > 1e-12f) {
      step[i] = 1;
      delta[i] = cell_size_ / d[i];
      next[i] = ((float(cell[i]) + 0.5f) * cell_size_ - o[i]) / d[i];
    } else if (d[i] < -1e-12f) {
      step[i] = -1;
      delta[i] = -cell_size_ / d[i];
      next[i] = ((float(cell[i]) - 0.5f) * cell_size_ - o[i]) / d[i];
    } else {
      step[i] = 0;
      delta[i] = next[i] = std::numeric_limits<float>::infinity();
    }
  }
  for (int64_t guard = 0; guard <= walk + 3; ++guard) {
    for_each_entry_in_cell(cell[0], cell[1], cell[2], groups, [&](uint32_t p) {
      if (stamps_[p] == stamp_) return;
      stamps_[p] = stamp_;
      float entry;
      if (ray_hits_aabb(proxies_[p].box, origin, dir, limit, entry)) limit = visit(p);
    });
    int axis = next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
    if (next[axis] > limit || next[axis] > t1) break;
    if (cell[axis] == last[axis] && cell[0] == last[0] && cell[1] == last[1] && cell[2] == last[2]) break;
    cell[axis] += step[axis];
    next[axis] += delta[axis];
  }
}

template <class Fn>
void BroadPhase::raycast_every_proxy(Vec3 origin, Vec3 dir, float limit, GroupMask groups, Fn& visit) const {
  for (uint32_t p = 0; p < proxies_.size(); ++p) {
    const Proxy& px = proxies_[p];
    float entry;
    if (px.oversized || !((groups >> px.group) & 1)) continue;
    if (ray_hits_aabb(px.box, origin, dir, limit, entry)) limit = visit(p);
  }
}

}  // namespace engine
