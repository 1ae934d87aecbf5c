/*
 * Computes sines, arc tangents, quaternion rotations and colours parsed from text. Sine and cosine
 * reduce the angle to a small remainder around the nearest quarter turn and evaluate a polynomial
 * there; the arc functions reduce to a ratio from 0 to 1 and sum a short series. The quaternion
 * code takes its angles through these functions, and the formulas in to_euler() hold only for the
 * order in which euler() multiplies, so the two must change together. Colour parsing is
 * independent of the rest.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <string>

namespace engine {

namespace {

// The polynomials are evaluated in double, well past a float's precision, so the float they round to
// is the nearest one but in the rarest of cases, whatever the build.
constexpr double kHalfPi = 1.57079632679489655800e+00;
// pi/2 in two parts, the first with its low bits clear, so that k * kHalfPiHigh is exact.
constexpr double kHalfPiHigh = 1.57079632673412561417e+00;
constexpr double kHalfPiLow = 6.07710050650619224932e-11;

// sin(r) for |r| <= pi/4.
double sine_near_zero(double r) {
  const double z = r * r;
  const double p =
      -1.66666666666666324348e-01 +
      z * (8.33333333332248946124e-03 +
           z * (-1.98412698298579493134e-04 +
                z * (2.75573137070700676789e-06 + z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10))));
  return r + r * z * p;
}

// cos(r) for |r| <= pi/4.
double cosine_near_zero(double r) {
  const double z = r * r;
  const double p =
      4.16666666666666019037e-02 +
      z * (-1.38888888888741095749e-03 +
           z * (2.48015872894767294178e-05 + z * (-2.75573143513906633035e-07 +
                                                  z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11))));
  return 1.0 - 0.5 * z + z * z * p;
}

// The sine of `x` shifted by `quarter` quarter turns.
double sine_turned(double x, int quarter) {
  if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
  // Far out a float holds no fraction of a turn; the remainder keeps the quarter count in range.
  if (std::fabs(x) > 1e9) x = std::fmod(x, 4 * kHalfPi);
  // The nearest quarter turn leaves a remainder within pi/4 of zero, where the polynomials hold.
  // For x = 3, k is 2 and r is about -0.1416, so the sine is -sin(r), about 0.1411.
  const double k = std::nearbyint(x / kHalfPi);
  const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
  // The mask also wraps negative counts: -1 & 3 is 3, a quarter turn back being three forward.
  switch ((static_cast<long long>(k) + quarter) & 3) {
    case 0: return sine_near_zero(r);
    case 1: return cosine_near_zero(r);
    case 2: return -sine_near_zero(r);
    default: return -cosine_near_zero(r);
  }
}

// atan(t) for 0 <= t <= 1, by atan(t) = atan(c) + atan((t - c) / (1 + t c)) about c = 0, 1/2 or 1.
double arc_tangent_unit(double t) {
  double centre = 0, offset = 0;
  if (t > 0.75) {
    centre = 1;
    offset = 7.85398163397448278999e-01;
  } else if (t > 0.25) {
    centre = 0.5;
    offset = 4.63647609000806093515e-01;
  }
  // For t = 0.6 the centre is 0.5 and u is 0.1 / 1.3, about 0.077, small enough for the series to
  // converge fast.
  const double u = (t - centre) / (1.0 + t * centre);
  const double z = u * u;
  // atan(u) = u - u^3/3 + u^5/5 - ... with |u| <= 1/4: the terms left out are below 1e-18.
  double series = 0;
  // Runs from the smallest term outward, so each pass wraps the sum so far in one more factor of
  // z; u * series is then u^3/3 - u^5/5 + ...
  for (int n = 29; n >= 3; n -= 2) series = z * (1.0 / n - series);
  return offset + (u - u * series);
}

}  // namespace

float sine(float radians) { return static_cast<float>(sine_turned(radians, 0)); }
float cosine(float radians) { return static_cast<float>(sine_turned(radians, 1)); }

float arc_tangent2(float y, float x) {
  if (std::isnan(x) || std::isnan(y)) return std::numeric_limits<float>::quiet_NaN();
  const double ax = std::fabs(static_cast<double>(x)), ay = std::fabs(static_cast<double>(y));
  double angle = 0;
  // Two zeros or two infinities have no usable ratio: the division below would give NaN.
  if (ax == 0 && ay == 0) {
    angle = 0;
  } else if (std::isinf(ax) && std::isinf(ay)) {
    angle = kHalfPi / 2;
  } else if (ay <= ax) {
    angle = arc_tangent_unit(ay / ax);
  } else {
    // Dividing the smaller by the larger keeps the ratio within 0 to 1; the swap is undone by
    // atan(a) = pi/2 - atan(1/a).
    angle = kHalfPi - arc_tangent_unit(ax / ay);
  }
  // The angle so far is that of the first quadrant; the signs mirror it into place. For y = 1, x =
  // -1, pi/4 becomes 3 pi/4. signbit also sees -0, so y = 0, x = -0 gives pi.
  if (std::signbit(x)) angle = 2 * kHalfPi - angle;
  return static_cast<float>(std::signbit(y) ? -angle : angle);
}

float arc_sine(float x) {
  const double c = std::clamp(static_cast<double>(x), -1.0, 1.0);
  // The factored form keeps the digits that 1 - c * c would lose to rounding when c is close to 1
  // or -1.
  return arc_tangent2(static_cast<float>(c), static_cast<float>(std::sqrt((1.0 - c) * (1.0 + c))));
}

// The axis may have any length but zero, as it is normalized here.
Quat Quat::axis_angle(Vec3 axis, float radians) {
  Vec3 n = axis.normalized();
  float s = sine(radians * 0.5f);
  return {cosine(radians * 0.5f), n.x * s, n.y * s, n.z * s};
}

Quat Quat::euler(Vec3 d) {
  Quat qx = axis_angle({1, 0, 0}, d.x * kDegToRad);
  Quat qy = axis_angle({0, 1, 0}, d.y * kDegToRad);
  Quat qz = axis_angle({0, 0, 1}, d.z * kDegToRad);
  // The rightmost factor turns a vector first.
  return (qy * qx * qz).normalized();
}

Vec3 Quat::to_euler() const {
  // Inverse of euler(): y * x * z order.
  float sinx = 2.0f * (w * x - y * z);
  // Rounding can push the sine slightly past 1, so the pole is answered directly, with its sign
  // kept.
  float ex = std::fabs(sinx) >= 1.0f ? std::copysign(kPi / 2, sinx) : arc_sine(sinx);
  float ey = arc_tangent2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
  float ez = arc_tangent2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  // Negative angles move up a full turn: -30 reads back as 330.
  auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
  return {wrap(ex * kRadToDeg), wrap(ey * kRadToDeg), wrap(ez * kRadToDeg)};
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  // normalized() returns a zero vector for one too short to have a direction, which this and the
  // tests below detect.
  if (f.length_squared() < 1e-12f) return identity();
  Vec3 r = cross(up, f).normalized();
  if (r.length_squared() < 1e-12f) {
    // Looking along `up`: any right vector perpendicular to forward will do.
    r = cross(Vec3{0, 0, 1}, f).normalized();
    // Reached when forward also lies along z, so the x axis cannot be parallel to it.
    if (r.length_squared() < 1e-12f) r = cross(Vec3{1, 0, 0}, f).normalized();
  }
  // Both are unit length and perpendicular, so u needs no normalizing.
  Vec3 u = cross(f, r);
  // Rotation matrix columns r, u, f -> quaternion.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  // Each branch finds one component from the diagonal, with s four times that component, and
  // divides by s for the others. Choosing w when the trace is positive, else the component of the
  // largest diagonal entry, keeps s away from zero. A half turn about y has diagonal -1, 1, -1:
  // the third branch gets s = 4 and y = 1.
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

// (a * b).rotate(v) equals a.rotate(b.rotate(v)) for unit quaternions.
Quat Quat::operator*(Quat o) const {
  return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

// The expanded form of q * v * inverse(q), valid only for a unit quaternion.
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
  // Also keeps the digit index within v.
  if (count != 3 && count != 4 && count != 6 && count != 8) return false;
  int v[8];
  for (size_t i = 0; i < count; ++i) {
    v[i] = hex_digit(digits[i]);
    if (v[i] < 0) return false;
  }
  // Multiplying by 17 doubles a digit: the 8 in "#f80" stands for 88, which is 136 / 255.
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
  // tolower is undefined for negative values, which a plain char can hold, hence the cast.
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
