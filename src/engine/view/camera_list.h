#pragma once
// The enabled cameras and the main one. A camera on an object tagged "MainCamera" makes itself main
// when it is enabled, unless another one is main already, and stops being main when it is disabled.
#include "engine/core/hierarchy_list.h"
#include "engine/core/service.h"

namespace engine {

class Camera;

class CameraList : public Service {
 public:
  static constexpr const char* kMainTag = "MainCamera";

  explicit CameraList(World& world) : world_(world) {}

  void add(Camera& camera);
  void remove(Camera& camera);
  // The main camera if it is enabled, else the first tagged or, failing that, the first enabled camera
  // in hierarchy order; null if none.
  Camera* main();

 private:
  World& world_;
  HierarchyList<Camera> cameras_;
  Ref<Camera> main_;
};

}  // namespace engine
