#pragma once
// A flat visual lying on its object's ground plane (local x-z), seen through the drawn camera: a
// flat-top hexagon, a circle, a box, a rounded box, a polygon or a line, with an optional glyph or
// icon at its centre. A dressed shape runs from its top shade to its fill, its outline a rim, over a
// soft shadow of its depth. It follows its object's world position, turn about y and scale; tint and alpha are
// there for animation to drive.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_enum.h"
#include "engine/core/reflection_fwd.h"
#include "engine/draw/drawable.h"
#include "engine/draw/dressing.h"
#include "engine/draw/tintable.h"

namespace engine {

class Shape : public Component, public Drawable, public Tintable {
 public:
  enum class Kind { Hex, Circle, Box, RoundedBox, Polygon, Line };

  Kind kind = Kind::Circle;
  float radius = 0.5f;          // hex (circumradius) and circle
  Vec2 size{1, 1};              // box and rounded box: x by z
  float corner_radius = 0.15f;  // rounded box
  // Polygon corners and line ends, in the object's local x-z plane: [x, z].
  std::vector<Vec2> points;
  Color fill = Color::white();
  Color outline = Color::black();
  float outline_width = 0;  // world units; 0 draws no outline. A line's width.
  // The fill and outline drawn for a player who asked for colour-safe colours; a clear fill keeps the
  // usual ones.
  Color safe_fill = Color::clear();
  Color safe_outline = Color::black();
  std::string glyph;
  Color glyph_color = Color::black();
  float glyph_size = 0.5f;  // world units; the icon's size too
  // An icon of assets/icons/ by id, drawn in the glyph colour with a rim of the outline colour.
  std::string icon;
  bool gradient = false;
  ShadowDepth shadow = ShadowDepth::None;
  int layer = 0;
  int order = 0;
  Color tint = Color::white();
  float alpha = 1;
  // 0 to 1: how far every colour is lifted toward white, as a hit's flash does.
  float flash = 0;

  static constexpr float kLiftedHeight = 0.4f;  // world units above the ground plane
  static constexpr float kLiftedScale = 1.12f;

  static void describe(Describe<Shape>& d);

  void draw(DrawContext& context) const override;
  // Animation clips drive the tint and alpha, never the authored colours.
  void set_tint(Color color) override { tint = color; }
  void set_alpha(float value) override { alpha = value; }

 private:
  std::vector<Vec2> outline_points() const;  // local x-z, before scale
  Color shade(Color c) const;
};

template <>
struct EnumNames<Shape::Kind> {
  static constexpr std::pair<Shape::Kind, const char*> kNames[] = {
      {Shape::Kind::Hex, "hex"},         {Shape::Kind::Circle, "circle"},
      {Shape::Kind::Box, "box"},         {Shape::Kind::RoundedBox, "rounded_box"},
      {Shape::Kind::Polygon, "polygon"}, {Shape::Kind::Line, "line"}};
};

}  // namespace engine
