#pragma once
// Where the fight's colliders stand: enemies on one collision layer, which every contact test and area
// query of a player projectile looks at alone, and the base known by its tag.
#include <cstdint>
#include <string_view>

namespace combat {

inline constexpr int kEnemyLayer = 8;
inline constexpr uint32_t kEnemyMask = 1u << kEnemyLayer;
inline constexpr std::string_view kBaseTag = "base";

}  // namespace combat
