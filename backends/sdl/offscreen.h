#pragma once
// Painting without a window: the software renderer on a surface in memory, and PNG files of it.
#include <filesystem>
#include <string>

#include "backends/sdl/fonts.h"
#include "backends/sdl/sdl_handles.h"
#include "engine/draw/draw_list.h"

namespace hb {

// Paints `list` letterboxed into a new `width` x `height` surface. Null with `*error` set on failure.
SurfacePtr paint_to_surface(const engine::DrawList& list, int width, int height, Fonts& fonts, std::string* error,
                            const std::filesystem::path& icon_folder = {});

bool save_png(SDL_Surface& surface, const std::string& png_path, std::string* error);

// The colour at a pixel (top-left origin), for tests and checks.
SDL_Color pixel_at(SDL_Surface& surface, int x, int y);

}  // namespace hb
