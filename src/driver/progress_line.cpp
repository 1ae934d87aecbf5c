/*
 * Draws a progress line over itself on a stream and works out the time left from the pace so far.
 * advance() limits how often it writes, has progress_text() build the line and remembers its
 * width; the next advance() and clear() use that width to blank what is on the terminal.
 */
#include "driver/progress_line.h"

#include <unistd.h>

#include <cmath>
#include <iostream>

namespace driver {

namespace {
constexpr auto kLeastBetweenWrites = std::chrono::milliseconds(100);
}  // namespace

// The time estimate counts from construction, because started_ is set then.
ProgressLine::ProgressLine(std::ostream& out, bool shown, std::string title, long total, std::string unit)
    : out_(out), shown_(shown), title_(std::move(title)), total_(total), unit_(std::move(unit)) {}

// The destructor may still write, so the stream must outlive this object.
ProgressLine::~ProgressLine() { clear(); }

void ProgressLine::advance(long done, const std::string& where) {
  if (!shown_) return;
  const Clock::time_point now = Clock::now();
  // A width of 0 means no line is showing, so the first call, and the first after clear(), writes
  // at once.
  if (done < total_ && width_ > 0 && now - written_ < kLeastBetweenWrites) return;
  written_ = now;
  const double elapsed = std::chrono::duration<double>(now - started_).count();
  // The average time per thing done, times the things left: 120 of 340 in 60 s is 0.5 s each, so
  // 110 s for the other 220. With nothing done there is no pace, and -1 leaves the time out.
  const double left = done > 0 ? elapsed / static_cast<double>(done) * static_cast<double>(total_ - done) : -1;
  const std::string text = progress_text(title_, done, total_, unit_, where, left);
  // Spaces cover what a longer line before left behind.
  const size_t cover = width_ > text.size() ? width_ - text.size() : 0;
  out_ << '\r' << text << std::string(cover, ' ') << std::flush;
  // The text's width without the cover is enough, as the cover is already blank.
  width_ = text.size();
}

void ProgressLine::clear() {
  if (!shown_ || width_ == 0) return;
  out_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
  width_ = 0;
}

std::string progress_text(const std::string& title, long done, long total, const std::string& unit,
                          const std::string& where, double seconds_left) {
  std::string text = title + ": " + std::to_string(done) + " of " + std::to_string(total) + " " + unit;
  if (!where.empty()) text += ", " + where;
  if (seconds_left >= 0 && done < total) text += ", " + time_left_text(seconds_left);
  return text;
}

std::string time_left_text(double seconds) {
  // Rounding comes before the unit is chosen, so 59.6 s becomes "about 1 min left" and not "about
  // 60 s left".
  const long whole = std::lround(seconds);
  if (whole < 1) return "less than a second left";
  if (whole < 60) return "about " + std::to_string(whole) + " s left";
  if (whole < 3600) {
    const long s = whole % 60;
    return "about " + std::to_string(whole / 60) + " min" + (s ? " " + std::to_string(s) + " s" : "") + " left";
  }
  // From an hour on the seconds are dropped: 3725 s is "about 1 h 2 min left", and 3600 s is
  // "about 1 h left".
  const long minutes = (whole % 3600) / 60;
  return "about " + std::to_string(whole / 3600) + " h" + (minutes ? " " + std::to_string(minutes) + " min" : "") +
         " left";
}

// A C++ stream does not give its file descriptor, so it is recognised by its address. std::clog
// writes to standard error, as std::cerr does. Another stream, such as a string stream, counts as
// no terminal.
bool is_terminal(const std::ostream& stream) {
  if (&stream == &std::cerr || &stream == &std::clog) return isatty(STDERR_FILENO) == 1;
  if (&stream == &std::cout) return isatty(STDOUT_FILENO) == 1;
  return false;
}

}  // namespace driver
