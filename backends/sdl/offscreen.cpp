/*
 * Paints a draw list into an image in memory, writes such an image as a PNG and reads single
 * pixels back. paint_to_surface() runs the Painter on a software renderer that draws straight into
 * the surface, so no window is needed. Failures are reported by a null or false result, with a
 * text if the caller passed a place for it.
 */
#include "backends/sdl/offscreen.h"

#include <SDL_image.h>

#include "backends/sdl/painter.h"

namespace hb {

namespace {
constexpr int kMaxSide = 16384;

void set_error(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}
}  // namespace

SurfacePtr paint_to_surface(const engine::DrawList& list, int width, int height, Fonts& fonts, std::string* error,
                            const std::filesystem::path& icon_folder) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    set_error(error, "image size " + std::to_string(width) + " x " + std::to_string(height) + " is outside 1 to " +
                         std::to_string(kMaxSide));
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    set_error(error, std::string("cannot make an image in memory: ") + SDL_GetError());
    return nullptr;
  }
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  if (!renderer) {
    set_error(error, std::string("cannot start the software renderer: ") + SDL_GetError());
    return nullptr;
  }
  // Declared after the renderer, and the renderer after the surface, so on leaving they are
  // destroyed in the reverse order and each outlives what draws on it.
  Painter painter(*renderer, fonts, icon_folder);
  painter.paint(list);
  // SDL may hold drawing commands back in a batch; presenting carries them out, so the pixels are
  // in the surface before it is returned.
  SDL_RenderPresent(renderer.get());
  return surface;
}

bool save_png(SDL_Surface& surface, const std::string& png_path, std::string* error) {
  SDL_RWops* file = SDL_RWFromFile(png_path.c_str(), "wb");
  if (!file) {
    set_error(error, "cannot write " + png_path + ": " + SDL_GetError());
    return false;
  }
  // The file is closed here: the last of the picture reaches the disk only then, and a full disk shows there.
  bool written = IMG_SavePNG_RW(&surface, file, 0) == 0;
  if (!written) set_error(error, "cannot write " + png_path + ": " + IMG_GetError());
  // The close stands first in the condition, so it also runs after a failed save; the second test
  // then keeps the earlier error message.
  if (SDL_RWclose(file) != 0 && written) {
    set_error(error, "cannot write " + png_path + ": " + SDL_GetError());
    written = false;
  }
  return written;
}

SDL_Color pixel_at(SDL_Surface& surface, int x, int y) {
  if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return {0, 0, 0, 0};
  SDL_LockSurface(&surface);
  // Rows are `pitch` bytes apart, which can be more than the width times the pixel size.
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  Uint32 value = 0;
  // Copying the bytes avoids a misaligned read for formats whose pixels are not four bytes.
  SDL_memcpy(&value, row + x * surface.format->BytesPerPixel, surface.format->BytesPerPixel);
  SDL_Color color{};
  SDL_GetRGBA(value, surface.format, &color.r, &color.g, &color.b, &color.a);
  SDL_UnlockSurface(&surface);
  return color;
}

}  // namespace hb
