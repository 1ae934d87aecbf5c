#pragma once
// One line on the terminal that says how far a long run is (the balance table, a campaign):
//   balance: 120 of 340 battles, level 7, about 1 min 5 s left
// written over itself as the run goes on and cleared at its end. Where the stream is not a terminal it
// writes nothing, so that the tables and the JSON a run prints stay clean when they are piped or kept.
#include <chrono>
#include <iosfwd>
#include <string>

namespace driver {

class ProgressLine {
 public:
  // `total` things counted in `unit` ("battles"); `shown` is false where `out` is not a terminal (see
  // is_terminal).
  ProgressLine(std::ostream& out, bool shown, std::string title, long total, std::string unit);
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // `done` of the total are done; `where` says what is being played ("level 7"). Written at most ten
  // times a second, and always for the last.
  void advance(long done, const std::string& where);
  // Takes the line off the terminal.
  void clear();

 private:
  using Clock = std::chrono::steady_clock;

  std::ostream& out_;
  bool shown_;
  std::string title_;
  long total_;
  std::string unit_;
  Clock::time_point started_ = Clock::now();
  Clock::time_point written_{};
  size_t width_ = 0;  // of the line on the terminal now
};

// "balance: 120 of 340 battles, level 7, about 1 min 5 s left"; without a time while none is known
// (seconds_left below 0).
std::string progress_text(const std::string& title, long done, long total, const std::string& unit,
                          const std::string& where, double seconds_left);
// "about 1 min 5 s left", "about 2 h 3 min left", "less than a second left".
std::string time_left_text(double seconds);

// Whether `stream` is the process's standard error or output and that is a terminal.
bool is_terminal(const std::ostream& stream);

}  // namespace driver
