#pragma once
// Which texts are drawn in the bold (display) face: headings and numbers read better in it. The size is
// measured on the reference screen the canvases are laid out for, so that a text keeps its face on a
// small window, a large one and a phone alike.
namespace engine {

inline constexpr float kBoldFromSize = 18;  // pixels of the reference screen
inline constexpr float kReferenceScreenWidth = 720;
inline constexpr float kReferenceScreenHeight = 1280;

// Screen pixels per pixel of the reference screen, on a screen of that size.
float reference_scale(float screen_width, float screen_height);
// For a text `text_size` screen pixels tall on that screen.
bool drawn_bold(float text_size, float screen_width, float screen_height);

}  // namespace engine
