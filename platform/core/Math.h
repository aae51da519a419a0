// Value types shared by every layer: vectors, colours, quaternions, rectangles.
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The clamp keeps the result between the ends: lerp(0, 10, 1.5) is 10, where lerpUnclamped gives
// 15.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Relative-and-absolute tolerance comparison of floats.
inline bool approximately(float a, float b) {
  // The relative part governs large values (about 0.001 at 1000); near zero it would shrink to
  // nothing, so a floor of about 9.5e-7 takes over.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  // Component 0 (x) or 1 (y): for code that works along either axis.
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  // Any axis other than 0 means y; there is no range check.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float dot(Vec2 o) const { return x * o.x + y * o.y; }
  // A vector too short to have a usable direction gives zero instead of a division by almost
  // nothing.
  Vec2 normalized() const { float l = length(); return l > 1e-12f ? *this / l : Vec2{}; }
  [[nodiscard]] static constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Not explicit, so a Vec2 can be passed wherever a Vec3 is expected, with z becoming 0.
  constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
  // The order of the operands sets the sign: x cross y is +z, y cross x is -z.
  constexpr Vec3 cross(Vec3 o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
  Vec3 normalized() const { float l = length(); return l > 1e-12f ? *this / l : Vec3{}; }
  [[nodiscard]] static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  [[nodiscard]] static constexpr Vec3 one() { return {1, 1, 1}; }
};

// Linear RGBA in [0, 1].
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Multiplies channel by channel, alpha included, so white leaves a colour unchanged.
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  [[nodiscard]] static constexpr Color white() { return {1, 1, 1, 1}; }
  [[nodiscard]] static constexpr Color black() { return {0, 0, 0, 1}; }
  [[nodiscard]] static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Each channel from a to b, t clamped to [0, 1].
inline Color lerp(Color a, Color b, float t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Rotation as a unit quaternion. Euler angles are degrees applied z, then x, then y,
// and are reported in [0, 360).
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr bool operator==(const Quat&) const = default;

  // The axis may have any length but zero, since it is normalized here. The quaternion holds half
  // the angle: 90 degrees about z gives roughly (0, 0, 0.707, 0.707).
  [[nodiscard]] static Quat axisAngle(Vec3 axis, float degrees) {
    Vec3 n = axis.normalized();
    float h = degrees * kDegToRad * 0.5f, s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
  }
  [[nodiscard]] static Quat euler(Vec3 degrees) {
    // The rightmost factor acts first, which makes the order z, x, y. eulerAngles is derived for
    // this same order, so the two must change together.
    return axisAngle({0, 1, 0}, degrees.y) * axisAngle({1, 0, 0}, degrees.x) * axisAngle({0, 0, 1}, degrees.z);
  }
  // The product is not commutative: a * b turns by b first, then by a.
  constexpr Quat operator*(Quat q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
            w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  // Rotates without building a matrix, and holds only for a unit quaternion. For 90 degrees about
  // z and v = (1, 0, 0), t is about (0, 1.414, 0); t * w adds (0, 1, 0) and the last cross product
  // adds (-1, 0, 0), giving (0, 1, 0).
  constexpr Vec3 operator*(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = u.cross(v) * 2.0f;
    return v + t * w + u.cross(t);
  }
  // This is the conjugate, which equals the inverse only while the quaternion has unit length.
  constexpr Quat inverse() const { return {-x, -y, -z, w}; }
  Quat normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    // A quaternion of almost no length falls back to the identity, which is no rotation.
    return l > 1e-12f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
  }
  // Undoes euler by reading the angles from entries of the rotation matrix, written out in
  // quaternion terms. The angles may differ from those given to euler yet describe the same
  // rotation.
  Vec3 eulerAngles() const {
    auto wrap = [](float deg) {
      // fmod keeps the sign, so -90 stays -90 and becomes 270 below.
      float r = std::fmod(deg, 360.0f);
      if (r < 0) r += 360.0f;
      // A tiny negative angle plus 360 can round to exactly 360 in a float, which would break the
      // half-open range.
      return r >= 360.0f ? 0.0f : r;
    };
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex, ey, ez;
    // The branch starts within about 0.26 degrees of straight up or down. There the y and z turns
    // share one axis and only their combination can be recovered: euler({90, 30, 10}) reads back
    // as about (90, 20, 0).
    if (std::fabs(sinX) > 0.99999f) {  // gimbal lock: put everything into y
      ex = std::copysign(90.0f, sinX);
      ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
      ez = 0;
    } else {
      ex = std::asin(sinX) * kRadToDeg;
      ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
      ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    }
    return {wrap(ex), wrap(ey), wrap(ez)};
  }
};

// Axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Larger by `by` on every side (smaller when negative).
  constexpr Rect grown(float by) const { return {x - by, y - by, width + by * 2, height + by * 2}; }
  // All four edges count as inside, so a point on a border shared by two rectangles is in both.
  [[nodiscard]]
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  // Strict comparisons: rectangles that merely touch do not overlap. {0, 0, 10, 10} and {10, 0,
  // 10, 10} both contain (10, 5), yet this returns false for them.
  constexpr bool overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  // Sizes never go negative. Without a common area at least one side is 0, but the other may not
  // be: {0, 0, 10, 10} with {20, 5, 10, 10} gives {20, 5, 0, 5}. Test both sides for emptiness.
  constexpr Rect intersect(const Rect& o) const {
    float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

// Column-major 4×4 transform.
struct Mat4 {
  // Starts as the identity. The entry at a row and column is m[column * 4 + row], so the
  // translation sits in m[12] to m[14].
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  // Scales first, then rotates, then translates. Each of the first three columns is a rotated axis
  // times its scale, which requires r to be a unit quaternion.
  [[nodiscard]] static Mat4 trs(Vec3 t, Quat r, Vec3 s) {
    Mat4 out;
    float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
    float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    out.m[0] = (1 - 2 * (yy + zz)) * s.x; out.m[1] = 2 * (xy + wz) * s.x;       out.m[2] = 2 * (xz - wy) * s.x;       out.m[3] = 0;
    out.m[4] = 2 * (xy - wz) * s.y;       out.m[5] = (1 - 2 * (xx + zz)) * s.y; out.m[6] = 2 * (yz + wx) * s.y;       out.m[7] = 0;
    out.m[8] = 2 * (xz + wy) * s.z;       out.m[9] = 2 * (yz - wx) * s.z;       out.m[10] = (1 - 2 * (xx + yy)) * s.z; out.m[11] = 0;
    out.m[12] = t.x; out.m[13] = t.y; out.m[14] = t.z; out.m[15] = 1;
    return out;
  }
  // The right-hand matrix is applied first: (a * b) moves a point as b would, then as a would.
  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int row = 0; row < 4; ++row) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[c * 4 + k];
        r.m[c * 4 + row] = s;
      }
    return r;
  }
  // Takes the bottom row to be 0, 0, 0, 1 and never divides by w, so it does not suit a
  // projection.
  Vec3 transformPoint(Vec3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  // Inverse of a matrix made of translation, rotation and scale (no projection).
  Mat4 inverseAffine() const {
    // The letters name the upper 3×3 part row by row: a, b, c is its first row.
    float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    // Cofactors of the first row, used both for the determinant and as the first column of the
    // inverse.
    float A = e * i - f * h, B = -(d * i - f * g), C = d * h - e * g;
    float det = a * A + b * B + c * C;
    Mat4 r;
    // A matrix that flattens space, such as one with a zero scale, has no inverse; the caller gets
    // the identity and no other sign of it.
    if (std::fabs(det) < 1e-20f) return r;
    float inv = 1.0f / det;
    r.m[0] = A * inv;                   r.m[4] = -(b * i - c * h) * inv; r.m[8] = (b * f - c * e) * inv;
    r.m[1] = B * inv;                   r.m[5] = (a * i - c * g) * inv;  r.m[9] = -(a * f - c * d) * inv;
    r.m[2] = C * inv;                   r.m[6] = -(a * h - b * g) * inv; r.m[10] = (a * e - b * d) * inv;
    r.m[3] = r.m[7] = r.m[11] = 0;
    r.m[15] = 1;
    Vec3 t{m[12], m[13], m[14]};
    // The inverse translation is the old one taken through the inverted 3×3 part and negated, so
    // that part must be filled in first. With scale 2 and translation 10, x = 1 maps to 12; the
    // inverse has scale 0.5 and translation -5, and 12 maps back to 1.
    Vec3 it = r.transformVector(t);
    r.m[12] = -it.x; r.m[13] = -it.y; r.m[14] = -it.z;
    return r;
  }
  // Leaves the translation out, as directions and offsets need; the scale still applies, so
  // lengths can change.
  Vec3 transformVector(Vec3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
};

}  // namespace engine
