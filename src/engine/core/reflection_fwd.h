#pragma once
// What a component's header needs to declare its description,
//   static void describe(engine::Describe<T>& d);
// which its .cpp defines with engine/core/reflection.h.
namespace engine {

template <class T>
class Describe;

}  // namespace engine
