#include "engine/physics/broad_phase.h"

#include <algorithm>

namespace engine {

void BroadPhase::set_cell_size(float size) {
  if (!(size > 1e-4f) || !std::isfinite(size)) return;
  cell_size_ = size;
  inverse_cell_ = 1.0f / size;
}

uint32_t BroadPhase::add(const Aabb& box, const Aabb& reach, uint32_t group) {
  Proxy p;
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
  size_t total = 0;
  std::array<uint32_t, kGroups + 1> group_start{};
  for (uint32_t i = 0; i < proxies_.size(); ++i) {
    Proxy& p = proxies_[i];
    const Aabb& b = p.box;
    bool finite = std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.min.z) &&
                  std::isfinite(b.max.x) && std::isfinite(b.max.y) && std::isfinite(b.max.z);
    p.lo[0] = cell_of(b.min.x), p.lo[1] = cell_of(b.min.y), p.lo[2] = cell_of(b.min.z);
    p.hi[0] = cell_of(b.max.x), p.hi[1] = cell_of(b.max.y), p.hi[2] = cell_of(b.max.z);
    int64_t cells = int64_t(p.hi[0] - p.lo[0] + 1) * (p.hi[1] - p.lo[1] + 1) * (p.hi[2] - p.lo[2] + 1);
    p.oversized = !finite || cells > kMaxCellsPerProxy || cells <= 0;
    if (p.oversized) {
      oversized_.push_back(i);
      continue;
    }
    bounds_ = any_filed_ ? bounds_.merged(b) : b;
    any_filed_ = true;
    total += size_t(cells);
    ++group_start[p.group + 1];
  }
  // Proxies in group order, so that the stable fill below leaves every bucket sorted by group.
  for (int g = 0; g < kGroups; ++g) group_start[g + 1] += group_start[g];
  by_group_.resize(group_start[kGroups]);
  for (uint32_t i = 0; i < proxies_.size(); ++i) {
    if (!proxies_[i].oversized) by_group_[group_start[proxies_[i].group]++] = i;
  }

  bucket_bits_ = 6;
  // About one entry per bucket: entries of other cells that share a bucket are skipped by their key.
  while ((size_t{1} << bucket_bits_) < total && bucket_bits_ < 30) ++bucket_bits_;
  size_t buckets = size_t{1} << bucket_bits_;
  bucket_start_.assign(buckets + 1, 0);
  // Two passes over the cells of every proxy, counting then placing: cheaper than keeping each entry
  // in a scratch list between them.
  auto for_each_cell = [this](const Proxy& p, auto&& fn) {
    for (int32_t x = p.lo[0]; x <= p.hi[0]; ++x)
      for (int32_t y = p.lo[1]; y <= p.hi[1]; ++y)
        for (int32_t z = p.lo[2]; z <= p.hi[2]; ++z) fn(pack(x, y, z));
  };
  for (uint32_t i : by_group_) {
    for_each_cell(proxies_[i], [&](uint64_t key) { ++bucket_start_[bucket_of(key) + 1]; });
  }
  for (size_t b = 0; b < buckets; ++b) bucket_start_[b + 1] += bucket_start_[b];
  entries_.resize(total);
  cursor_.assign(bucket_start_.begin(), bucket_start_.end() - 1);
  for (uint32_t i : by_group_) {
    const Proxy& p = proxies_[i];
    for_each_cell(p, [&](uint64_t key) { entries_[cursor_[bucket_of(key)]++] = {key, i, p.group, p.pair_box}; });
  }
}

}  // namespace engine
