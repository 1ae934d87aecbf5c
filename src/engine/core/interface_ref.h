#pragma once
// A handle to a component by an interface it implements: a field of lower-level code names a component
// of higher-level code this way without knowing its class. It reads, copies and dumps like a component handle, and a
// scene may bind only a component that implements the interface.
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/field_traits.h"

namespace engine {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}
  // `target` must be a component, as every implementation of the interface is.
  InterfaceRef(const I* target) : handle_(dynamic_cast<const Component*>(target)) {}
  explicit InterfaceRef(Ref<Component> handle) : handle_(handle) {}

  I* get() const { return dynamic_cast<I*>(handle_.get()); }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

  const Ref<Component>& handle() const { return handle_; }

 private:
  Ref<Component> handle_;
};

template <class I>
struct FieldTraits<InterfaceRef<I>> {
  using Handle = Ref<Component>;

  static const char* kind() { return FieldTraits<Handle>::kind(); }
  static void to_json(const InterfaceRef<I>& r, Json& out) { FieldTraits<Handle>::to_json(r.handle(), out); }
  static void from_json(InterfaceRef<I>& out, const Json& j, RefReader& refs) {
    if (detail::json_is_null(j)) {
      out = nullptr;
      return;
    }
    const std::string* text = detail::json_string(j);
    if (!text) throw DataError("expected a reference \"@/Path#type\", got " + detail::describe_json(j));
    RefReader::Request request;
    request.text = *text;
    request.wants_component = true;
    request.accepts = [](const Component& c) { return dynamic_cast<const I*>(&c) != nullptr; };
    request.assign = [&out](World* world, SlotId id) { out = InterfaceRef<I>(Handle(world, id)); };
    refs.read_ref(std::move(request));
  }
  static void copy(const InterfaceRef<I>& from, InterfaceRef<I>& to, const RefRemap& remap) {
    Handle handle;
    FieldTraits<Handle>::copy(from.handle(), handle, remap);
    to = InterfaceRef<I>(handle);
  }
};

}  // namespace engine
