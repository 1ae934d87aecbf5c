#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

namespace {
// Frame times are floats summed into a double; a call due "now" must not miss by a rounding error.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
  calls_ = {};
  for (Running& r : routines_) {
    if (r.handle) r.handle.destroy();
  }
  routines_.clear();
}

double Scheduler::now() const { return world_.time(); }
uint64_t Scheduler::frame() const { return world_.frame(); }

void Scheduler::invoke(SlotId target, std::string name, std::function<void(Component&)> call, float delay) {
  double d = std::isfinite(delay) && delay > 0 ? delay : 0.0;
  calls_.push(Call{now() + d, next_sequence_++, target, std::move(name), std::move(call)});
}

void Scheduler::run_due_calls() {
  const uint64_t made_before = next_sequence_;
  std::vector<Call> deferred;
  while (!calls_.empty() && calls_.top().due <= now() + kTimeEpsilon) {
    Call call = calls_.top();
    calls_.pop();
    if (call.sequence >= made_before) {
      deferred.push_back(std::move(call));
      continue;
    }
    // Runs on an inactive object too; only a destroyed component drops it.
    if (Component* target = world_.find_component(call.target)) call.call(*target);
  }
  for (Call& call : deferred) calls_.push(std::move(call));
}

std::vector<std::string> Scheduler::pending_call_names() const {
  auto copy = calls_;
  std::vector<std::string> names;
  while (!copy.empty()) {
    names.push_back(copy.top().name);
    copy.pop();
  }
  return names;
}

// --- routines

void Scheduler::start(SlotId owner, Routine routine) {
  Routine::Handle handle = routine.release();
  if (!handle) return;
  handle.promise().scheduler = this;
  routines_.push_back(Running{owner, handle, false});
  resume(routines_.size() - 1);
  sweep_stopped();
}

void Scheduler::stop_all(SlotId owner) {
  for (Running& r : routines_) {
    if (r.owner == owner) r.stopped = true;
  }
  sweep_stopped();
}

size_t Scheduler::running_routines() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const Running& r) { return !r.stopped; }));
}

bool Scheduler::is_due(const Running& r) const {
  const RoutineWait& wait = r.handle.promise().wait;
  if (wait.frame_suspended >= frame()) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::Seconds: return now() + kTimeEpsilon >= wait.resume_at;
    case RoutineWait::Kind::None: return true;
  }
  return true;
}

void Scheduler::resume(size_t index) {
  Routine::Handle handle = routines_[index].handle;
  bool was_resuming = resuming_;
  resuming_ = true;
  handle.resume();
  resuming_ = was_resuming;
  // Nothing is swept while a routine runs, so `index` still names it (routines started meanwhile
  // were appended).
  Running& r = routines_[index];
  if (handle.done()) r.stopped = true;
  if (std::exception_ptr error = handle.promise().error) {
    r.stopped = true;
    handle.promise().error = nullptr;
    sweep_stopped();
    std::rethrow_exception(error);
  }
}

void Scheduler::resume_due_routines() {
  // Routines started while this runs wait at least until the next frame (frame_suspended).
  for (size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i].stopped || !is_due(routines_[i])) continue;
    resume(i);
  }
  sweep_stopped();
}

void Scheduler::sweep_stopped() {
  // A routine that stops itself is still on the stack; it is freed once nothing is running.
  if (resuming_) return;
  auto it = std::remove_if(routines_.begin(), routines_.end(), [](Running& r) {
    if (!r.stopped) return false;
    r.handle.destroy();
    return true;
  });
  routines_.erase(it, routines_.end());
}

// --- awaitables

void WaitSeconds::await_suspend(Routine::Handle handle) const noexcept {
  Routine::promise_type& p = handle.promise();
  p.wait.kind = RoutineWait::Kind::Seconds;
  p.wait.resume_at = p.scheduler->now() + (std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f);
  p.wait.frame_suspended = p.scheduler->frame();
}

void NextFrame::await_suspend(Routine::Handle handle) const noexcept {
  Routine::promise_type& p = handle.promise();
  p.wait.kind = RoutineWait::Kind::NextFrame;
  p.wait.frame_suspended = p.scheduler->frame();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = other.handle_;
    other.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
