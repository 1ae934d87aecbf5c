#include "engine/core/math.h"

#include <cctype>
#include <cstring>
#include <string>

namespace engine {

Quat Quat::axis_angle(Vec3 axis, float radians) {
  Vec3 n = axis.normalized();
  float s = std::sin(radians * 0.5f);
  return {std::cos(radians * 0.5f), n.x * s, n.y * s, n.z * s};
}

Quat Quat::euler(Vec3 d) {
  Quat qx = axis_angle({1, 0, 0}, d.x * kDegToRad);
  Quat qy = axis_angle({0, 1, 0}, d.y * kDegToRad);
  Quat qz = axis_angle({0, 0, 1}, d.z * kDegToRad);
  return (qy * qx * qz).normalized();
}

Vec3 Quat::to_euler() const {
  // Inverse of euler(): y * x * z order.
  float sinx = 2.0f * (w * x - y * z);
  float ex = std::fabs(sinx) >= 1.0f ? std::copysign(kPi / 2, sinx) : std::asin(sinx);
  float ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
  float ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
  return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.length_squared() < 1e-12f) return identity();
  Vec3 r = cross(up, f).normalized();
  if (r.length_squared() < 1e-12f) {
    // Looking along `up`: any right vector perpendicular to forward will do.
    r = cross(Vec3{0, 0, 1}, f).normalized();
    if (r.length_squared() < 1e-12f) r = cross(Vec3{1, 0, 0}, f).normalized();
  }
  Vec3 u = cross(f, r);
  // Rotation matrix columns r, u, f -> quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {0.25f * s, (m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {(m21 - m12) / s, 0.25f * s, (m01 + m10) / s, (m02 + m20) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m02 - m20) / s, (m01 + m10) / s, 0.25f * s, (m12 + m21) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m10 - m01) / s, (m02 + m20) / s, (m12 + m21) / s, 0.25f * s};
  }
  return q.normalized();
}

Quat Quat::operator*(Quat o) const {
  return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Vec3 Quat::rotate(Vec3 v) const {
  Vec3 q{x, y, z};
  Vec3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

Quat Quat::normalized() const {
  float l = std::sqrt(w * w + x * x + y * y + z * z);
  if (l < 1e-12f) return identity();
  return {w / l, x / l, y / l, z / l};
}

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool parse_hex(const char* digits, size_t count, Color& out) {
  if (count != 3 && count != 4 && count != 6 && count != 8) return false;
  int v[8];
  for (size_t i = 0; i < count; ++i) {
    v[i] = hex_digit(digits[i]);
    if (v[i] < 0) return false;
  }
  auto channel = [&](size_t i, bool short_form) {
    return short_form ? (v[i] * 17) / 255.0f : (v[2 * i] * 16 + v[2 * i + 1]) / 255.0f;
  };
  switch (count) {
    case 3: out = {channel(0, true), channel(1, true), channel(2, true), 1}; return true;
    case 4: out = {channel(0, true), channel(1, true), channel(2, true), channel(3, true)}; return true;
    case 6: out = {channel(0, false), channel(1, false), channel(2, false), 1}; return true;
    case 8: out = {channel(0, false), channel(1, false), channel(2, false), channel(3, false)}; return true;
    default: return false;
  }
}

}  // namespace

bool parse_html_color(const char* text, Color& out) {
  if (!text) return false;
  if (text[0] == '#') return parse_hex(text + 1, std::strlen(text + 1), out);
  std::string name(text);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct Named {
    const char* name;
    Color color;
  };
  static const Named kNamed[] = {
      {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},         {"red", {1, 0, 0, 1}},
      {"green", {0, 0.5f, 0, 1}},      {"blue", {0, 0, 1, 1}},          {"yellow", {1, 1, 0, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"clear", {0, 0, 0, 0}},
  };
  for (const Named& n : kNamed) {
    if (name == n.name) {
      out = n.color;
      return true;
    }
  }
  return false;
}

}  // namespace engine
