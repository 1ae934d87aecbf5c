#pragma once
// The writer's side channel, an append-only file that it syncs after every record:
//   "I 17 gem=i:120 tmpgem=i:0"   move 17 is about to write these values (all of them, or none)
//   "D 17"                        move 17 has returned from the store: its values are committed
// An intent is synced before the store is touched and its done after, so after a kill the store holds
// the values of every done move and, for the one move in flight, either all of its values or none.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "stored_value.h"

namespace torture {

struct Move {
  uint64_t number = 0;
  std::vector<std::pair<std::string, ValueWord>> values;
  bool done = false;
};

class CommitLog {
 public:
  // Opens `file` for appending; throws std::runtime_error if it cannot.
  explicit CommitLog(const std::string& file);
  ~CommitLog();
  CommitLog(const CommitLog&) = delete;
  CommitLog& operator=(const CommitLog&) = delete;

  void intent(const Move& move);
  void done(uint64_t number);

 private:
  void append(const std::string& record);
  int fd_;
};

// The moves of a log in order. A torn last record (the kill came mid-write) is ignored; so is a done
// without its intent.
std::vector<Move> read_log(const std::string& file);

}  // namespace torture
