#pragma once
// Delayed calls and timed routines, both on game time.
#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Drops every pending call and routine.
  void clear();

  double now() const;
  uint64_t frame() const;

  // A call of an operation of `target` once game time reaches now + delay.
  void invoke(SlotId target, std::string name, std::function<void(Component&)> call, float delay);
  // Runs the calls that are due, earliest first, ties in the order they were made. Calls made while
  // this runs wait for the next frame.
  void run_due_calls();
  size_t pending_calls() const { return calls_.size(); }
  // The names of the pending calls, earliest first, for tracing.
  std::vector<std::string> pending_call_names() const;

  void start(SlotId owner, Routine routine);
  void stop_all(SlotId owner);
  // Resumes the routines whose wait is over, in the order they were started.
  void resume_due_routines();
  size_t running_routines() const;

 private:
  struct Call {
    double due;
    uint64_t sequence;
    SlotId target;
    std::string name;
    std::function<void(Component&)> call;
  };
  struct Later {
    bool operator()(const Call& a, const Call& b) const {
      return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
  };
  struct Running {
    SlotId owner;
    Routine::Handle handle;
    bool stopped = false;
  };

  bool is_due(const Running& r) const;
  void resume(size_t index);
  void sweep_stopped();

  World& world_;
  std::priority_queue<Call, std::vector<Call>, Later> calls_;
  uint64_t next_sequence_ = 0;
  std::vector<Running> routines_;
  bool resuming_ = false;
};

}  // namespace engine
