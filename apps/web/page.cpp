/*
 * Carries the module's calls to the page's JavaScript. Each function in the namespace turns its
 * C++ arguments into the numbers and pointers that can cross, then calls an EM_JS function whose
 * body runs in the page and passes them to a method of Module.page, or to console.log for a log
 * line. Flags cross as 0 or 1 and become booleans again through `!== 0`. Module.page must
 * therefore be in place before the first call that uses it.
 */
#include "page.h"

#include <emscripten.h>

// clang-format off
EM_JS(void, hb_page_paint, (const float* floats, int count, const char* text, int bytes, double logic_ms), {
  Module.page.paint(HEAPF32, floats >> 2, count, HEAPU8, text, bytes, logic_ms);
});
EM_JS(void, hb_page_notice, (const char* text), { Module.page.notice(UTF8ToString(text)); });
EM_JS(void, hb_page_saving_status, (const char* line), { Module.page.savingStatus(UTF8ToString(line)); });
EM_JS(void, hb_page_fatal, (const char* text), { Module.page.fatal(UTF8ToString(text)); });
EM_JS(void, hb_page_keep_awake, (int on), { Module.page.keepAwake(on !== 0); });
EM_JS(void, hb_page_vibrate, (int milliseconds), { Module.page.vibrate(milliseconds); });
EM_JS(void, hb_page_edit_text, (int on, const char* text, int limit), {
  Module.page.editText(on !== 0, UTF8ToString(text), limit);
});
EM_JS(void, hb_page_replay_state, (int over, int same, const char* message), {
  Module.page.replayState(over !== 0, same !== 0, UTF8ToString(message));
});
EM_JS(void, hb_page_save_replay, (), { Module.page.saveReplay(); });
EM_JS(void, hb_page_pick_replay, (), { Module.page.pickReplay(); });
EM_JS(void, hb_page_log, (const char* text), { console.log(UTF8ToString(text)); });
// clang-format on

namespace web {

void page_paint(const DrawBuffer& frame, double logic_ms) {
  // Addresses cross here, not copies: `floats >> 2` turns a byte address into an index of HEAPF32,
  // so 4096 becomes element 1024. They hold only until the frame's buffers next change.
  hb_page_paint(frame.floats().data(), static_cast<int>(frame.floats().size()), frame.text().data(),
                static_cast<int>(frame.text().size()), logic_ms);
}

// UTF8ToString reads up to the first NUL, so text holding one arrives cut short there.
void page_notice(const std::string& text) { hb_page_notice(text.c_str()); }
void page_saving_status(const std::string& line) { hb_page_saving_status(line.c_str()); }
void page_fatal(const std::string& text) { hb_page_fatal(text.c_str()); }
void page_keep_awake(bool on) { hb_page_keep_awake(on ? 1 : 0); }
void page_vibrate(int milliseconds) { hb_page_vibrate(milliseconds); }
void page_edit_text(bool on, const std::string& text, int limit) { hb_page_edit_text(on ? 1 : 0, text.c_str(), limit); }
void page_replay_state(bool over, bool same, const std::string& message) {
  hb_page_replay_state(over ? 1 : 0, same ? 1 : 0, message.c_str());
}
void page_save_replay() { hb_page_save_replay(); }
void page_pick_replay() { hb_page_pick_replay(); }
void page_log(const std::string& line) { hb_page_log(line.c_str()); }

}  // namespace web
