#pragma once
// The game's typefaces, opened at each pixel size asked for: DejaVu Sans, regular and bold, for running
// text, and the rounded display face (Fredoka) for titles, numbers and buttons where it has the glyphs.
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "backends/sdl/sdl_handles.h"

namespace hb {

// Keeps SDL_ttf initialised while any holder lives.
class TtfSession {
 public:
  TtfSession();
  ~TtfSession();
  TtfSession(const TtfSession&) = delete;
  TtfSession& operator=(const TtfSession&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

struct FontFiles {
  std::filesystem::path regular;
  std::filesystem::path bold;     // falls back to the regular face when absent
  std::filesystem::path display;  // empty when no folder holds it
};

// Finds the faces in the first of `folders` that has them. Without a regular face `*message` says what was
// looked for and where, and the answer's `regular` is empty.
FontFiles find_fonts(const std::vector<std::filesystem::path>& folders, std::string* message);

class Fonts {
 public:
  explicit Fonts(FontFiles files);
  bool available() const { return !files_.regular.empty() && session_.ok(); }
  // Null when there is no font, or the file will not open at that size.
  TTF_Font* get(int pixel_size, bool bold);
  // The display face at that size when it has a glyph for every character of `utf8`, else null.
  TTF_Font* display_for(const std::string& utf8, int pixel_size);
  // What went wrong opening a face, or empty.
  const std::string& problem() const { return problem_; }

 private:
  static constexpr size_t kMaxOpenSizes = 48;
  TtfSession session_;
  FontFiles files_;
  TTF_Font* open(const std::filesystem::path& file, int pixel_size, int face);

  std::map<std::pair<int, int>, FontPtr> open_;  // by size and face (0 regular, 1 bold, 2 display)
  std::string problem_;
};

}  // namespace hb
