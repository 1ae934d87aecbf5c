/*
 * Files boxes into grid buckets so that pairs, queries and rays can skip most distant ones. After
 * the adds, build() sets oversized proxies aside, picks a dense or hashed layout, and fills one
 * entry array sorted by bucket and, within a bucket, by group. The header's templates read that
 * array through bucket_start_, so adding or clearing proxies calls for another build. The sweep
 * axis for crowded runs is also chosen here.
 */
#include "engine/physics/broad_phase.h"

#include <algorithm>

namespace engine {

void BroadPhase::set_cell_size(float size) {
  // Written as a negation so that NaN is refused too; a refused size leaves the previous one in
  // force.
  if (!(size > 1e-4f) || !std::isfinite(size)) return;
  cell_size_ = size;
  inverse_cell_ = 1.0f / size;
}

uint32_t BroadPhase::add(const Aabb& box, const Aabb& reach, uint32_t group) {
  Proxy p;
  // Merging makes the reach hold the pair box even if the caller's does not, which finding pairs
  // through cells depends on.
  p.box = reach.merged(box);
  p.pair_box = box;
  p.group = group % kGroups;
  p.oversized = false;
  proxies_.push_back(p);
  return static_cast<uint32_t>(proxies_.size() - 1);
}

void BroadPhase::build() {
  oversized_.clear();
  any_filed_ = false;
  groups_ = 0;
  direct_ = proxies_.size() < kFiledFrom;
  // Entries of an earlier build stay in place here, so readers must check direct_ before touching
  // them.
  if (direct_) {
    for (Proxy& p : proxies_) {
      groups_ |= GroupMask{1} << p.group;
      p.oversized = false;
    }
    return;
  }
  size_t total = 0;
  std::array<uint32_t, kGroups + 1> group_start{};
  for (uint32_t i = 0; i < proxies_.size(); ++i) {
    Proxy& p = proxies_[i];
    const Aabb& b = p.box;
    groups_ |= GroupMask{1} << p.group;
    bool finite = std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
                  std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
    p.lo[0] = cell_of(b.min.x), p.lo[1] = cell_of(b.min.y), p.lo[2] = cell_of(b.min.z);
    p.hi[0] = cell_of(b.max.x), p.hi[1] = cell_of(b.max.y), p.hi[2] = cell_of(b.max.z);
    int64_t cells = int64_t(p.hi[0] - p.lo[0] + 1) * (p.hi[1] - p.lo[1] + 1) * (p.hi[2] - p.lo[2] + 1);
    // A box of 4 by 4 by 4 cells is still filed; one of 5 by 4 by 4, with 80, is set aside.
    p.oversized = !finite || cells > kMaxCellsPerProxy || cells <= 0;
    if (p.oversized) {
      oversized_.push_back(i);
      continue;
    }
    // The first filed box replaces the bounds left by the last build.
    bounds_ = any_filed_ ? bounds_.merged(b) : b;
    any_filed_ = true;
    total += size_t(cells);
    ++group_start[p.group + 1];
  }
  // Proxies in group order, so that the stable fill below leaves every bucket sorted by group.
  for (int g = 0; g < kGroups; ++g) group_start[g + 1] += group_start[g];
  by_group_.resize(group_start[kGroups]);
  for (uint32_t i = 0; i < proxies_.size(); ++i) {
    // Each group's start doubles as its write cursor, so the array no longer holds starts after
    // this loop.
    if (!proxies_[i].oversized) by_group_[group_start[proxies_[i].group]++] = i;
  }

  // Must precede any bucket_of call, which reads the layout chosen here.
  choose_layout(total);
  size_t buckets = dense_ ? size_t(dense_dim_[0]) * dense_dim_[1] * dense_dim_[2] : size_t{1} << bucket_bits_;
  bucket_start_.assign(buckets + 1, 0);
  // Two passes over the cells of every proxy, counting then placing: cheaper than keeping each entry
  // in a scratch list between them.
  auto for_each_cell = [](const Proxy& p, auto&& fn) {
    for (int32_t x = p.lo[0]; x <= p.hi[0]; ++x)
      for (int32_t y = p.lo[1]; y <= p.hi[1]; ++y)
        for (int32_t z = p.lo[2]; z <= p.hi[2]; ++z) fn(x, y, z);
  };
  // The first pass keeps each cell's bucket, in the order the second pass meets the cells again.
  entry_buckets_.resize(total);
  size_t n = 0;
  for (uint32_t i : by_group_) {
    for_each_cell(proxies_[i], [&](int32_t x, int32_t y, int32_t z) {
      uint32_t b = bucket_of(x, y, z);
      entry_buckets_[n++] = b;
      // Counting one place up lets the running sum give starts: counts 2, 0, 3 become 0, 2, 2, 5.
      ++bucket_start_[b + 1];
    });
  }
  for (size_t b = 0; b < buckets; ++b) bucket_start_[b + 1] += bucket_start_[b];
  entries_.resize(total);
  // The cursors are a copy because readers still need the starts.
  cursor_.assign(bucket_start_.begin(), bucket_start_.end() - 1);
  n = 0;
  for (uint32_t i : by_group_) {
    const Proxy& p = proxies_[i];
    for_each_cell(p, [&](int32_t x, int32_t y, int32_t z) {
      // n meets the cells in the first pass's order, so each bucket is looked up, not computed
      // again.
      entries_[cursor_[entry_buckets_[n++]]++] = {pack(x, y, z), i, p.group, p.pair_box};
    });
  }
}

// Estimates for each axis how many pairs a sweep would test, by counting boxes per slice, and
// returns the cheapest axis.
int BroadPhase::sweep_axis(uint32_t a0, uint32_t a1, uint32_t b0, uint32_t b1) const {
  constexpr int kBins = 8;
  Aabb span = entries_[a0].pair_box;
  for (uint32_t e = a0; e < a1; ++e) span = span.merged(entries_[e].pair_box);
  for (uint32_t e = b0; e < b1; ++e) span = span.merged(entries_[e].pair_box);
  int best_axis = 0;
  uint64_t best_cost = ~uint64_t{0};
  for (int axis = 0; axis < 3; ++axis) {
    float low = along(span.min, axis), extent = along(span.max, axis) - low;
    if (!(extent > 0)) continue;  // every pair overlaps along it
    float scale = kBins / extent;
    // The clamp keeps the top edge, which would land in bin 8, in bin 7.
    auto bin = [&](float v) { return std::clamp(int((v - low) * scale), 0, kBins - 1); };
    auto tally = [&](uint32_t from, uint32_t to, std::array<uint64_t, kBins>& count) {
      for (uint32_t e = from; e < to; ++e) {
        const Aabb& box = entries_[e].pair_box;
        for (int b = bin(along(box.min, axis)), last = bin(along(box.max, axis)); b <= last; ++b) ++count[b];
      }
    };
    std::array<uint64_t, kBins> in_a{}, in_b{};
    tally(a0, a1, in_a);
    tally(b0, b1, in_b);
    uint64_t cost = 0;
    // Three boxes of one run and four of the other in a slice add 12.
    for (int b = 0; b < kBins; ++b) cost += in_a[b] * in_b[b];
    if (cost < best_cost) {
      best_cost = cost;
      best_axis = axis;
    }
  }
  return best_axis;
}

void BroadPhase::choose_layout(size_t entries) {
  dense_ = false;
  // Starts at 64 buckets; 100 entries raise it to 7 bits, 128 buckets.
  bucket_bits_ = 6;
  // About one entry per bucket: entries of other cells that share a bucket are skipped by their key.
  while ((size_t{1} << bucket_bits_) < entries && bucket_bits_ < 30) ++bucket_bits_;
  if (!any_filed_) return;
  int32_t lo[3] = {cell_of(bounds_.min.x), cell_of(bounds_.min.y), cell_of(bounds_.min.z)};
  int32_t hi[3] = {cell_of(bounds_.max.x), cell_of(bounds_.max.y), cell_of(bounds_.max.z)};
  int64_t cells = 1;
  for (int a = 0; a < 3; ++a) cells *= int64_t(hi[a]) - lo[a] + 1;
  // Dense when it costs no more buckets than hashing would.
  if (cells > int64_t(size_t{1} << bucket_bits_)) return;
  dense_ = true;
  for (int a = 0; a < 3; ++a) {
    dense_lo_[a] = lo[a];
    dense_dim_[a] = uint32_t(hi[a] - lo[a] + 1);
  }
}

}  // namespace engine
