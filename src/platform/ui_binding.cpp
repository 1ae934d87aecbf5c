#include "platform/ui_binding.h"

#include "platform/world.h"

namespace platform {

bool call_binding(const UiBinding& binding) {
  Component* target = binding.target.get();
  if (!target) return false;
  if (const OpInfo* op = target->type() ? target->type()->op(binding.op) : nullptr) {
    op->call(*target, binding.arg);
    return true;
  }
  if (binding.op == "set_active") {
    target->object().set_active(binding.arg != 0);
    return true;
  }
  return false;
}

void call_bindings(const std::vector<UiBinding>& bindings) {
  // A call may change the list (a binding that rebinds its own button): walk a copy.
  std::vector<UiBinding> calls = bindings;
  for (const UiBinding& binding : calls) call_binding(binding);
}

}  // namespace platform
