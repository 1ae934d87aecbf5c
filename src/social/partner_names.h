#pragma once
// The made-up players' names: the partner search draws one, the leaderboard's rows take them in order.
#include <array>
#include <string_view>

namespace social {

inline constexpr std::size_t kPartnerNameCount = 210;

// In their fixed order; a few names repeat ("Hawk" three times).
const std::array<std::string_view, kPartnerNameCount>& partner_names();

}  // namespace social
