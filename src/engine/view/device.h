#pragma once
// Requests to the device the game runs on, kept on the Screen service for the frontend to honour.
// Headless they are only recorded.
#include <string>
#include <vector>

namespace engine {

class World;

// Frames per second; 0 or less asks for the platform default.
void request_frame_rate(World& world, int frames_per_second);
// Keeps the screen from dimming or sleeping while on.
void keep_screen_awake(World& world, bool on);
// A short buzz of `milliseconds`, where the device can and the player has not turned haptics off. Two
// asked for in one frame make one, the longer.
void vibrate(World& world, int milliseconds);

// Asks the frontend for what only it can do, by name ("save-replay", "open-replay", "auto-player"); a
// frontend takes the asks after each frame and leaves the ones it does not know.
void ask_frontend(World& world, std::string what);
std::vector<std::string> take_frontend_asks(World& world);

}  // namespace engine
