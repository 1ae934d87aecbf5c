#pragma once
// Resolves the references met while reading fields; a scene loader resolves them once every object exists.
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace engine {

class RefReader {
 public:
  struct Request {
    std::string text;  // "@/Root/Child", "@../Sibling#type", ...
    bool wants_component = false;
    std::function<bool(const Component&)> accepts;  // for components: is this one of the wanted type?
    std::function<void(World*, SlotId)> assign;
  };
  virtual ~RefReader() = default;
  virtual void read_ref(Request request) = 0;
  virtual Template read_template(const std::string& text) = 0;
};

}  // namespace engine
