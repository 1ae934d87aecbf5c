#pragma once
// What the module asks of the page around it (index.html's scripts): paint a frame, show a line, keep
// the screen awake. Each is a call into the page object the loader hands the module.
#include <string>

#include "backends/web/draw_buffer.h"

namespace web {

// `logic_ms`: how long the frame's stepping and drawing took, for the page's frame figures.
void page_paint(const DrawBuffer& frame, double logic_ms);
// A notice for the console (a damaged stored value, a refused write).
void page_notice(const std::string& text);
// Shows the store's line on why progress is not being kept at the foot of the page; empty clears it.
void page_saving_status(const std::string& line);
// The game cannot go on: the page shows `text` instead of the canvas.
void page_fatal(const std::string& text);
void page_keep_awake(bool on);
// A buzz of `milliseconds`, where the browser offers vibration.
void page_vibrate(int milliseconds);
// The game began editing a text field holding `text` of at most `limit` characters (0 for any), or
// ended it: the page's text input takes the keyboard, or gives it back.
void page_edit_text(bool on, const std::string& text, int limit);
// A replay began (`over` false), or ended: `same` whether it reached the recorded state, `message` how.
void page_replay_state(bool over, bool same, const std::string& message);
// The player asked to save the running battle's replay, or to pick one to watch.
void page_save_replay();
void page_pick_replay();
// An analytics event, one JSON line on the console.
void page_log(const std::string& line);

}  // namespace web
