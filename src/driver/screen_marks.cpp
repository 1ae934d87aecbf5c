#include "driver/screen_marks.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/quoting.h"
#include "engine/core/world.h"
#include "engine/data/outside_file.h"
#include "engine/draw/shape.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/view/camera.h"
#include "engine/view/screen.h"

namespace driver {

using nlohmann::json;

namespace {

// A bar this close to empty or full shows too little of one part to sample.
constexpr float kLeastPart = 0.15f;

struct Picture {
  float width;
  float height;

  bool holds(engine::Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }
  // Screen points grow upward; a picture's rows run down.
  json point(engine::Vec2 p) const { return json::array({static_cast<int>(p.x), static_cast<int>(height - p.y)}); }
};

bool shown(const engine::Component& c) { return c.is_active_and_enabled(); }

bool inside(const engine::ScreenRect& r, engine::Vec2 p) {
  return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

// Masks above a UI rectangle clip what it draws; a point they hide shows something else.
bool unmasked(const engine::GameObject& object, engine::Vec2 p) {
  for (const engine::GameObject* at = object.parent(); at; at = at->parent()) {
    const engine::RectTransform* rect = at->get<engine::RectTransform>();
    if (at->get<engine::Mask>() && rect && !inside(rect->screen_rect(), p)) return false;
  }
  return true;
}

json points_of(const Picture& picture, const engine::GameObject& object, const std::vector<engine::Vec2>& points) {
  json out = json::array();
  for (engine::Vec2 p : points) {
    if (picture.holds(p) && unmasked(object, p)) out.push_back(picture.point(p));
  }
  return out;
}

// Left and right of the pictogram, between its edge and the body's rim: halfway down a dressed body's
// shade, and clear of a weapon's gauge, which runs below its middle.
std::vector<engine::Vec2> beside(engine::Vec2 centre, float pictogram_half, float rim) {
  std::vector<engine::Vec2> points;
  for (float side : {-1.0f, 1.0f}) {
    for (float share : {0.3f, 0.5f, 0.7f}) {
      points.push_back({centre.x + side * (pictogram_half + (rim - pictogram_half) * share), centre.y});
    }
  }
  return points;
}

// `look` is the tint the body is drawn in: an unpowered piece is dimmed by it.
void add_body(json& bodies, const std::string& kind, engine::Color look, json points) {
  if (kind.empty() || points.empty()) return;
  bodies.push_back({{"kind", kind}, {"look", {look.r, look.g, look.b, look.a}}, {"points", std::move(points)}});
}

// A body in the world as the camera shows it.
struct ShownBody {
  const engine::Shape* shape;
  engine::Vec2 centre;
  float radius;  // pixels
  std::vector<engine::Vec2> points;
};

// A body flashing from a hit, or fading, shows another colour than its own for the moment; it still
// hides what lies under it.
bool shows_its_colour(const engine::Shape& shape) {
  return shape.safe_fill.a > 0 && shape.flash <= 0 && shape.alpha >= 1;
}

std::vector<ShownBody> shown_bodies(engine::World& world, const engine::Camera& camera) {
  std::vector<ShownBody> bodies;
  for (const engine::Shape* shape : world.all_of_type<engine::Shape>()) {
    if (!shown(*shape) || shape->icon.empty()) continue;
    const engine::Transform& t = shape->transform();
    const engine::Vec3 at = camera.world_to_screen(t.position(), camera.draw_offset);
    // A body turned to face left has a negative x scale.
    const float pixels = camera.pixels_per_unit() * std::fabs(t.lossy_scale().x);
    const engine::Vec2 centre{at.x, at.y};
    bodies.push_back({shape, centre, shape->radius * pixels,
                      beside(centre, shape->glyph_size / 2 * pixels, (shape->radius - shape->outline_width) * pixels)});
  }
  return bodies;
}

// What a body wears past its radius: a creature's broader base, its feet and wings, its rim.
constexpr float kReachPastRadius = 1.4f;

// Where bodies overlap (a crowd of enemies at the wall), neither is sure to show there.
bool under_another(const std::vector<ShownBody>& bodies, const ShownBody& own, engine::Vec2 p) {
  for (const ShownBody& other : bodies) {
    if (&other != &own && (p - other.centre).length() < other.radius * kReachPastRadius) return true;
  }
  return false;
}

void mark_shapes(engine::World& world, const Picture& picture, json& bodies) {
  const engine::Camera* camera = engine::Camera::main(world);
  if (!camera) return;
  const std::vector<ShownBody> shown_ones = shown_bodies(world, *camera);
  for (const ShownBody& body : shown_ones) {
    if (!shows_its_colour(*body.shape)) continue;
    std::vector<engine::Vec2> clear;
    for (engine::Vec2 p : body.points) {
      if (!under_another(shown_ones, body, p)) clear.push_back(p);
    }
    add_body(bodies, body.shape->icon, body.shape->tint, points_of(picture, body.shape->object(), clear));
  }
}

// A picture's pictogram is the icon of an image on one of its children.
const engine::Image* pictogram_of(const engine::GameObject& object) {
  for (int i = 0; i < object.child_count(); ++i) {
    const engine::GameObject* child = object.child(i);
    const engine::Image* image = child ? child->get<engine::Image>() : nullptr;
    if (image && shown(*image) && !image->icon.empty()) return image;
  }
  return nullptr;
}

void mark_images(engine::World& world, const Picture& picture, json& bodies) {
  for (const engine::Image* image : world.all_of_type<engine::Image>()) {
    if (!shown(*image) || image->safe_color.a <= 0) continue;
    const engine::Image* pictogram = pictogram_of(image->object());
    const engine::RectTransform* rect = image->get<engine::RectTransform>();
    const engine::RectTransform* inner = pictogram ? pictogram->get<engine::RectTransform>() : nullptr;
    if (!rect || !inner) continue;
    const engine::ScreenRect body = rect->screen_rect(), icon = inner->screen_rect();
    const float rim = body.width / 2 - image->outline_width * rect->screen_scale();
    add_body(bodies, pictogram->icon, engine::Color::white(),
             points_of(picture, image->object(), beside(rect->screen_center(), icon.width / 2, rim)));
  }
}

void mark_bars(engine::World& world, const Picture& picture, json& bars) {
  for (const engine::Slider* slider : world.all_of_type<engine::Slider>()) {
    const engine::RectTransform* rect = slider->get<engine::RectTransform>();
    const float filled = slider->normalized_value();
    if (!shown(*slider) || !rect || filled < kLeastPart || filled > 1 - kLeastPart) continue;
    const engine::ScreenRect r = rect->screen_rect();
    const float middle = r.y + r.height / 2;
    json fill = points_of(picture, slider->object(), {{r.x + r.width * filled / 2, middle}});
    json back = points_of(picture, slider->object(), {{r.x + r.width * (1 + filled) / 2, middle}});
    if (fill.empty() || back.empty()) continue;
    bars.push_back({{"where", slider->object().path()}, {"fill", fill}, {"back", back}});
  }
}

}  // namespace

json screen_marks(engine::World& world) {
  const engine::Screen& screen = world.service<engine::Screen>();
  const Picture picture{screen.width, screen.height};
  json bodies = json::array(), bars = json::array();
  mark_shapes(world, picture, bodies);
  mark_images(world, picture, bodies);
  mark_bars(world, picture, bars);
  return {{"width", static_cast<int>(screen.width)},
          {"height", static_cast<int>(screen.height)},
          {"bodies", bodies},
          {"bars", bars}};
}

bool write_screen_marks(engine::World& world, const std::string& file, std::string* error) {
  std::string why;
  if (engine::write_outside_file(file, screen_marks(world).dump() + "\n", &why)) return true;
  *error = "cannot write the marks " + engine::quote_text(file) + ": " + why;
  return false;
}

}  // namespace driver
