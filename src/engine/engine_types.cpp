#include "platform/engine_types.h"

#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/camera_shake.h"
#include "platform/canvas.h"
#include "platform/particle_effect.h"
#include "platform/physics.h"
#include "platform/rect_transform.h"
#include "platform/reflection.h"
#include "platform/shape.h"
#include "platform/skeleton_animation.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_input_field.h"
#include "platform/ui_mask.h"
#include "platform/ui_scroll_view.h"
#include "platform/ui_slider.h"
#include "platform/ui_text.h"
#include "platform/ui_vertical_layout.h"

namespace platform {

void register_engine_types(TypeRegistry& registry) {
  (void)registry;
  register_physics_types(registry);
  registry.add<Camera>("Camera");
  registry.add<Canvas>("Canvas");
  registry.add<RectTransform>("RectTransform");
  registry.add<Text>("Text");
  registry.add<Image>("Image");
  registry.add<Slider>("Slider");
  registry.add<Button>("Button");
  registry.add<InputField>("InputField");
  registry.add<ScrollView>("ScrollView");
  registry.add<Mask>("Mask");
  registry.add<Shape>("Shape");
  registry.add<VerticalLayout>("VerticalLayout");
  registry.add<Animator>("Animator");
  registry.add<ParticleEffect>("ParticleEffect");
  registry.add<SkeletonAnimation>("SkeletonAnimation");
  registry.add<CameraShake>("CameraShake");
}

}  // namespace platform
