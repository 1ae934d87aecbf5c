#pragma once
// A copyable callable, as std::function, for the reflection's thousands of small lambdas. std::function
// keeps a virtual table and the type's name of every callable it holds: hundreds of kilobytes that the
// browser would download for nothing. A small callable copied as bytes lives inside; others on the heap.
#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F, class Held = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<Held, Callback> && std::is_invocable_r_v<R, Held&, Args...>>>
  Callback(F&& callable) : ops_(&kOps<Held>) {
    if constexpr (kInside<Held>) {
      new (storage_) Held(std::forward<F>(callable));
    } else {
      new (storage_) Held*(new Held(std::forward<F>(callable)));
    }
  }

  Callback(const Callback& other) : ops_(other.ops_) {
    if (ops_) ops_->copy(*this, other);
  }
  Callback(Callback&& other) noexcept { take(other); }
  Callback& operator=(const Callback& other) {
    if (this != &other) *this = Callback(other);
    return *this;
  }
  Callback& operator=(Callback&& other) noexcept {
    if (this != &other) {
      reset();
      take(other);
    }
    return *this;
  }
  ~Callback() { reset(); }

  explicit operator bool() const { return ops_ != nullptr; }
  R operator()(Args... args) const { return ops_->call(*this, std::forward<Args>(args)...); }

 private:
  struct Ops {
    R (*call)(const Callback&, Args&&...);
    void (*copy)(Callback& to, const Callback& from);
    void (*destroy)(Callback&);
  };

  static constexpr std::size_t kStorage = 2 * sizeof(void*);
  template <class F>
  static constexpr bool kInside = sizeof(F) <= kStorage &&
                                  alignof(F) <= alignof(std::max_align_t) && std::is_trivially_copyable_v<F>;

  template <class F>
  F& held() const {
    auto* bytes = const_cast<unsigned char*>(storage_);
    if constexpr (kInside<F>) {
      return *std::launder(reinterpret_cast<F*>(bytes));
    } else {
      return **std::launder(reinterpret_cast<F**>(bytes));
    }
  }

  template <class F>
  static R call(const Callback& self, Args&&... args) {
    if constexpr (std::is_void_v<R>) {
      std::invoke(self.held<F>(), std::forward<Args>(args)...);
    } else {
      return std::invoke(self.held<F>(), std::forward<Args>(args)...);
    }
  }
  template <class F>
  static void copy(Callback& to, const Callback& from) {
    if constexpr (kInside<F>) {
      std::memcpy(to.storage_, from.storage_, kStorage);
    } else {
      new (to.storage_) F*(new F(from.held<F>()));
    }
  }
  template <class F>
  static void destroy(Callback& self) {
    if constexpr (!kInside<F>) delete &self.held<F>();
  }
  template <class F>
  static constexpr Ops kOps = {&call<F>, &copy<F>, &destroy<F>};

  // Both forms move as bytes: the callable copied as bytes, or the pointer to it.
  void take(Callback& other) {
    std::memcpy(storage_, other.storage_, kStorage);
    ops_ = other.ops_;
    other.ops_ = nullptr;
  }
  void reset() {
    if (ops_) ops_->destroy(*this);
    ops_ = nullptr;
  }

  alignas(std::max_align_t) unsigned char storage_[kStorage] = {};
  const Ops* ops_ = nullptr;
};

}  // namespace engine
