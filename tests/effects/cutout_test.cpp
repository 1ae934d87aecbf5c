// The cut-out image draws with its own material's copy, the stencil test turned to not-equal.
#include <gtest/gtest.h>

#include "effects/CutoutMaskUI.h"
#include "engine/core/world.h"

using effects::CutoutMaskUI;

namespace {

TEST(Cutout, DrawsWithAStencilInvertedCopyOfItsMaterial) {
  engine::World world{3};
  auto& image = world.create("Overlay").add_component<CutoutMaskUI>();
  // Starting from equal makes the change visible: the drawn copy must report not-equal, while the
  // image's own material must still report equal afterwards.
  image.material.set_int(engine::kStencilComparison, engine::kStencilEqual);
  image.material.set_int("_Stencil", 1);

  // The result is held by value, so the checks below compare two separate materials.
  engine::Material drawn = image.rendering_material();
  EXPECT_EQ(drawn.get_int(engine::kStencilComparison), engine::kStencilNotEqual);
  EXPECT_EQ(drawn.get_int("_Stencil"), 1) << "everything else is the image's own";
  EXPECT_EQ(image.material.get_int(engine::kStencilComparison), engine::kStencilEqual) << "the image keeps its own";

  // Drawing code that knows just the base type must get the inverted copy too, so the call is
  // repeated through a const reference to Image.
  const engine::Image& as_image = image;
  EXPECT_EQ(as_image.rendering_material().get_int(engine::kStencilComparison), engine::kStencilNotEqual);
}

// Nothing is set on the material here, so the not-equal test has to come from the cut-out itself
// and can't depend on finding an equal test to flip.
TEST(Cutout, AnImageWithoutStencilSettingsGetsTheInvertedTestToo) {
  engine::World world{3};
  auto& image = world.create("Overlay").add_component<CutoutMaskUI>();
  EXPECT_EQ(image.rendering_material().get_int(engine::kStencilComparison), engine::kStencilNotEqual);
}

}  // namespace
