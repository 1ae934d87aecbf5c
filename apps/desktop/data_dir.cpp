/*
 * Settles where the player's files live, opens the progress store and analytics outbox there, and
 * names screenshots. The folder found by data_dir is what callers hand to open_progress, and
 * screenshot_path takes whichever folder the pictures go to. Trouble is reported as text through
 * an optional string, so none of it stops the game.
 */
#include "data_dir.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "backends/sqlite/sqlite_preference_store.h"
#include "engine/store/analytics_sinks.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFolderName = "hexbastion";
constexpr const char* kStoreFile = "prefs.db";  // the sim's name too, so it can read the same folder

void note(std::string* messages, const std::string& text) {
  // Successive notes share one string, a line each; an empty text adds no blank line, so callers
  // may pass a message that was never set.
  if (!messages || text.empty()) return;
  if (!messages->empty()) *messages += '\n';
  *messages += text;
}
}  // namespace

std::optional<fs::path> data_dir(const std::string& chosen, std::string* message) {
  if (!chosen.empty()) return fs::path(chosen);
  // The XDG rules ignore a relative value.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / kFolderName;
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / kFolderName;
  }
  if (message) *message = "no HOME or XDG_DATA_HOME to keep progress in; use --data-dir DIR";
  return std::nullopt;
}

void open_progress(const fs::path& folder, std::string* messages) {
  // A store that cannot be used plays on in memory; the window shows its status while saving fails.
  std::unique_ptr<engine::PreferenceStore> store = engine::open_progress_store(folder / kStoreFile);
  // Listening starts before the store is handed over; moving the unique_ptr leaves the store
  // object where it is, so the listener stays attached.
  store->notices().listen([](const std::string& notice) { std::fprintf(stderr, "hexbastion: %s\n", notice.c_str()); });
  engine::install_prefs(std::move(store));
  std::string message;
  if (auto outbox = engine::open_analytics_outbox(engine::analytics_outbox_path(folder), &message)) {
    engine::install_analytics(std::move(outbox));
  }
  note(messages, message);
}

fs::path screenshot_path(const fs::path& folder) {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  localtime_r(&now, &parts);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
  fs::path path = folder / (std::string("screenshot-") + stamp + ".png");
  // With an error code, exists() answers false instead of throwing when the folder cannot be
  // examined, which also ends the loop. A second picture within one second gets the suffix -1, a
  // third -2.
  std::error_code ignored;
  for (int n = 1; fs::exists(path, ignored); ++n) {
    path = folder / (std::string("screenshot-") + stamp + "-" + std::to_string(n) + ".png");
  }
  return path;
}

}  // namespace desktop
