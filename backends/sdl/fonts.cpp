#include "backends/sdl/fonts.h"

namespace hb {

namespace fs = std::filesystem;

namespace {
constexpr const char* kRegularFace = "DejaVuSans.ttf";
constexpr const char* kBoldFace = "DejaVuSans-Bold.ttf";

bool is_file(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}
}  // namespace

TtfSession::TtfSession() : ok_(TTF_Init() == 0) {}

TtfSession::~TtfSession() {
  if (ok_) TTF_Quit();
}

FontFiles find_fonts(const std::vector<fs::path>& folders, std::string* message) {
  for (const fs::path& folder : folders) {
    if (!is_file(folder / kRegularFace)) continue;
    FontFiles found{folder / kRegularFace, folder / kBoldFace};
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
  auto key = std::make_pair(pixel_size, bold);
  if (auto found = open_.find(key); found != open_.end()) return found->second.get();
  // Text that grows and shrinks in an animation asks for many sizes; start afresh rather than grow.
  if (open_.size() >= kMaxOpenSizes) open_.clear();
  const fs::path& file = bold ? files_.bold : files_.regular;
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
