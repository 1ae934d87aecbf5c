#pragma once
// Kills a child process just before one of its writes: every call that changes a file (a write, a
// rename, an unlink, a truncate, a sync, a file created) counts, so that a test can kill a piece of work
// at each of its writes in turn. The child is traced with ptrace.
#include <functional>
#include <string>

namespace torture {

struct TracedRun {
  bool traced = false;    // false when the system does not let this process trace its child
  int writes = 0;         // the calls that change files, counted up to the kill or the end
  bool killed = false;    // killed before write number `kill_at`
  bool finished = false;  // `body` returned in the child
  std::string problem;    // what went wrong with the run itself, if anything
};

// Runs `body` in a child process and kills it with SIGKILL on entry to its `kill_at`th call that changes
// a file (never, for 0). Writes to standard output and standard error do not count.
TracedRun run_until_write(int kill_at, const std::function<void()>& body);

}  // namespace torture
