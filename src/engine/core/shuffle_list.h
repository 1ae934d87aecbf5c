#pragma once
// An unbiased in-place shuffle (Fisher-Yates, run from the last element down). An element may stay
// where it is; lists of 0 or 1 elements are left as they are.
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace engine {

template <class T>
void ShuffleList(std::vector<T>& list, Random& random) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    int k = random.range(0, n);
    --n;
    std::swap(list[n], list[k]);
  }
}

}  // namespace engine
