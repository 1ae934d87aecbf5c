/*
 * Fills the type registry with the engine's component types. The physics types come from their own
 * function, called first, and the rest are added here, each under a string name. A component type
 * absent from both is not registered by this call.
 */
#include "engine/engine_types.h"

#include "engine/anim/animator.h"
#include "engine/anim/camera_shake.h"
#include "engine/anim/particle_effect.h"
#include "engine/anim/rig_animation.h"
#include "engine/core/reflection.h"
#include "engine/draw/shape.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout.h"
#include "engine/view/camera.h"

namespace engine {

// There is no guard here against a second call: repeating it relies on the registry's add and on
// register_physics_types accepting a type they already hold.
void register_engine_types(TypeRegistry& registry) {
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
  registry.add<RigAnimation>("RigAnimation");
  registry.add<CameraShake>("CameraShake");
}

}  // namespace engine
