#pragma once
// A UI image: a coloured shape or a glyph filling its rectangle, optionally filled only in part
// (a gauge), with a material whose stencil comparison the drawing honours.
#include <string>

#include "engine/core/component.h"
#include "engine/core/field_enum.h"
#include "engine/core/reflection_fwd.h"
#include "engine/draw/drawable.h"
#include "engine/draw/dressing.h"
#include "engine/draw/material.h"
#include "engine/draw/tintable.h"

namespace engine {

class RectTransform;

enum class ImageShape { Rect, Rounded, Circle, Hex };
enum class FillMethod { Horizontal, Vertical, Radial };

template <>
struct EnumNames<ImageShape> {
  static constexpr std::pair<ImageShape, const char*> kNames[] = {{ImageShape::Rect, "rect"},
                                                                  {ImageShape::Rounded, "rounded"},
                                                                  {ImageShape::Circle, "circle"},
                                                                  {ImageShape::Hex, "hex"}};
};

template <>
struct EnumNames<FillMethod> {
  static constexpr std::pair<FillMethod, const char*> kNames[] = {
      {FillMethod::Horizontal, "horizontal"}, {FillMethod::Vertical, "vertical"}, {FillMethod::Radial, "radial"}};
};

class Image : public Component, public Drawable, public Tintable {
 public:
  Color color = Color::white();
  // The colour drawn for a player who asked for colour-safe colours; a clear one keeps `color`.
  Color safe_color = Color::clear();
  ImageShape shape = ImageShape::Rect;
  float corner_radius = 12;  // canvas units, for the rounded shape
  // When set, the glyph (a character or a short word) is drawn instead of the shape.
  std::string glyph;
  // When set, this icon of assets/icons/ is drawn in the colour instead of the shape, fitted into the
  // rectangle, rimmed with the outline.
  std::string icon;
  // A dressed shape runs from its top shade to its colour, its outline a rim, over its shadow.
  bool gradient = false;
  ShadowDepth shadow = ShadowDepth::None;
  Color outline_color = Color::black();
  float outline_width = 0;  // canvas units; 0 draws no outline
  // 0 to 1. Horizontal fills from the left, vertical from the bottom, radial clockwise from the top;
  // fill_reverse starts from the other end.
  float fill_amount = 1;
  FillMethod fill_method = FillMethod::Horizontal;
  bool fill_reverse = false;
  Material material;
  // An image that takes no pointer events lets presses through; set this on panels that must not.
  bool blocks_pointer = false;

  static void describe(Describe<Image>& d);

  // The material the image draws with; a subclass may draw with another (a stencil cut-out).
  virtual Material rendering_material() const { return material; }
  void draw(DrawContext& context) const override;
  void set_tint(Color value) override { color = value; }
  void set_alpha(float value) override { color.a = value; }

 private:
  Color drawn_color(bool colour_safe) const;
  void draw_filled(const RectTransform& rect, float amount, DrawContext& context) const;
};

}  // namespace engine
