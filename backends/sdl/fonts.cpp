/*
 * Locates the font files and hands out opened faces by pixel size. find_fonts() picks the files,
 * Fonts keeps them together with the SDL_ttf session, and get() and display_for() both go through
 * open(), which holds the opened faces in a map. Failures come back as null or an empty path, with
 * the reason in a message.
 */
#include "backends/sdl/fonts.h"

namespace hb {

namespace fs = std::filesystem;

namespace {
constexpr const char* kRegularFace = "DejaVuSans.ttf";
constexpr const char* kBoldFace = "DejaVuSans-Bold.ttf";
constexpr const char* kDisplayFace = "Fredoka-SemiBold.ttf";

// The error_code overload answers false for a path that cannot be examined, where the other would
// throw.
bool is_file(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

fs::path find_display_face(const std::vector<fs::path>& folders) {
  for (const fs::path& folder : folders) {
    if (is_file(folder / kDisplayFace)) return folder / kDisplayFace;
  }
  return {};
}

// The next code point of `text` from `at`; a malformed byte reads as itself.
Uint32 next_code_point(const std::string& text, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  Uint32 first = byte(at++);
  // The lead byte tells how many bytes follow and how many of its own bits count. For E2 82 AC,
  // two follow and the mask 0x0F leaves 2; adding six bits at a time gives 0x82, then 0x20AC.
  int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
  Uint32 code = extra == 0 ? first : first & (0x3Fu >> extra);
  // Stops at the end of the text or at a byte that does not continue the character, and leaves
  // that byte for the next call.
  for (int i = 0; i < extra && at < text.size() && (byte(at) & 0xC0) == 0x80; ++i)
    code = (code << 6) | (byte(at++) & 0x3F);
  return code;
}

}  // namespace

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {}

// Balances only an initialisation that succeeded. Fonts declares its session before the open
// faces, so the faces are destroyed first.
TtfSession::~TtfSession() {
  if (ok_) TTF_Quit();
}

FontFiles find_fonts(const std::vector<fs::path>& folders, std::string* message) {
  for (const fs::path& folder : folders) {
    if (!is_file(folder / kRegularFace)) continue;
    // The display face is searched through all folders, so it may come from another one than the
    // regular face.
    FontFiles found{folder / kRegularFace, folder / kBoldFace, find_display_face(folders)};
    if (!is_file(found.bold)) found.bold = found.regular;
    if (message) message->clear();
    return found;
  }
  if (message) {
    std::string places;
    for (const fs::path& folder : folders) places += (places.empty() ? "" : ", ") + folder.string();
    *message = std::string("font ") + kRegularFace + " not found in " + places +
               " (install the fonts-dejavu-core package); text will not be shown";
  }
  return {};
}

Fonts::Fonts(FontFiles files) : files_(std::move(files)) {
  if (!session_.ok()) problem_ = std::string("SDL_ttf did not start: ") + TTF_GetError();
}

TTF_Font* Fonts::get(int pixel_size, bool bold) {
  if (!available() || pixel_size < 1) return nullptr;
  return open(bold ? files_.bold : files_.regular, pixel_size, bold ? 1 : 0);
}

TTF_Font* Fonts::display_for(const std::string& utf8, int pixel_size) {
  if (!available() || files_.display.empty() || pixel_size < 1) return nullptr;
  TTF_Font* font = open(files_.display, pixel_size, 2);
  if (!font) return nullptr;
  // One missing glyph rejects the face for the whole text, so a string is not set in two faces.
  // Line breaks need no glyph.
  for (size_t at = 0; at < utf8.size();) {
    Uint32 code = next_code_point(utf8, at);
    if (code != '\n' && !TTF_GlyphIsProvided32(font, code)) return nullptr;
  }
  return font;
}

// Pointers handed out earlier die when the full map is cleared, so callers should ask again rather
// than keep one. A failed open is not remembered and is tried again on the next call.
TTF_Font* Fonts::open(const fs::path& file, int pixel_size, int face) {
  auto key = std::make_pair(pixel_size, face);
  if (auto found = open_.find(key); found != open_.end()) return found->second.get();
  // Text that grows and shrinks in an animation asks for many sizes; start afresh rather than grow.
  if (open_.size() >= kMaxOpenSizes) open_.clear();
  FontPtr font(TTF_OpenFont(file.c_str(), pixel_size));
  if (!font) {
    problem_ = "cannot open font " + file.string() + ": " + TTF_GetError();
    return nullptr;
  }
  TTF_Font* raw = font.get();
  open_.emplace(key, std::move(font));
  return raw;
}

}  // namespace hb
