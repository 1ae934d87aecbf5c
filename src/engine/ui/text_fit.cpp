#include "engine/ui/text_fit.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The advance of each printable ASCII character (space to tilde), in thousandths of an em: the
// largest of DejaVu Sans, DejaVu Sans Bold and Fredoka SemiBold, which the frontends draw with.
constexpr std::array<short, 95> kAdvances = {
    348, 456,  521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415,  380, 498, 696, 696,  696,
    696, 696,  696, 696, 696, 696,  696, 400, 400, 838, 838, 838, 580, 1000, 774, 762, 734, 830,  683,
    683, 821,  837, 372, 536, 775,  637, 995, 837, 850, 733, 850, 770, 720,  682, 812, 774, 1103, 771,
    724, 725,  457, 500, 457, 838,  783, 500, 675, 716, 593, 716, 678, 435,  716, 712, 343, 343,  665,
    343, 1042, 712, 687, 716, 716,  493, 595, 478, 712, 652, 924, 645, 652,  582, 712, 365, 712,  838,
};
// Any other character: as wide as the widest letter.
constexpr float kOtherAdvance = 1.103f;

float advance(unsigned char c) {
  if (c >= 32 && c < 127) return kAdvances[c - 32] / 1000.0f;
  return kOtherAdvance;
}

bool continues_a_character(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

Vec2 text_extent(std::string_view text, float pixels) {
  float widest = 0, line = 0;
  int lines = 1;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
    } else if (!continues_a_character(c)) {
      line += advance(c);
    }
  }
  widest = std::max(widest, line);
  // A line reaches about 0.6 em above and below its middle.
  return {widest * pixels, (1.2f + kLineSkip * static_cast<float>(lines - 1)) * pixels};
}

float fitted_text_size(std::string_view text, float designed, float scale, Vec2 room) {
  if (!(scale > 1)) return designed;
  const Vec2 per_pixel = text_extent(text, 1);
  float fits = designed * scale;
  if (per_pixel.x > 0) fits = std::min(fits, room.x / per_pixel.x);
  if (per_pixel.y > 0) fits = std::min(fits, room.y / per_pixel.y);
  return std::max(designed, fits);
}

}  // namespace engine
