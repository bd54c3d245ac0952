/*
 * Implements conversions between quaternions and Euler angles, angle-axis pairs and direction
 * vectors, plus interpolation. Many functions end in Normalize so that rounding does not build up.
 * Since q and -q are the same rotation, Angle and the interpolations look at the sign of the dot
 * product or drop it. Degenerate input, such as a zero axis or direction, gives the identity
 * rather than a division by zero.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "engine/math/ComponentIndex.h"

namespace engine {

namespace {

constexpr double kRadToDeg = 57.295779513082320876798;

Quaternion Add(const Quaternion& a, const Quaternion& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
Quaternion Sub(const Quaternion& a, const Quaternion& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
Quaternion Mul(const Quaternion& q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }

// The rotation whose matrix has the orthonormal columns right, up and forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  float m00 = r.x, m10 = r.y, m20 = r.z;
  float m01 = u.x, m11 = u.y, m21 = u.z;
  float m02 = f.x, m12 = f.y, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Divide by the largest of the four candidates, for accuracy.
  if (trace > 0.0f) {
    // For a unit quaternion the trace is 4w² - 1, so s is 4w and a quarter of it is w. The other
    // branches do the same with x, y or z. A half turn about x has trace -1 and m00 = 1, so s = 4
    // and q = (1, 0, 0, 0).
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return Quaternion::Normalize(q);
}

// Degrees in [0, 360), after rounding to float (359.99999999 must not become 360).
float WrapDegrees(double radians) {
  float deg = static_cast<float>(radians * kRadToDeg);
  // This step must come before the next one: a tiny negative angle plus 360 rounds to exactly 360
  // in float, which the second test then turns into 0.
  if (deg < 0.0f) deg += 360.0f;
  if (deg >= 360.0f) deg -= 360.0f;
  return deg + 0.0f;  // no -0
}

}  // namespace

float& Quaternion::operator[](int index) { return ComponentAt("Quaternion", index, x, y, z, w); }

float Quaternion::operator[](int index) const { return const_cast<Quaternion&>(*this)[index]; }

Vector3 Quaternion::EulerAngles() const {
  // In double: near x = +-90 the other two angles are ill-conditioned.
  double qx = x, qy = y, qz = z, qw = w;
  double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
  // A quaternion without usable length has no direction to normalise, so it reads as no rotation.
  if (n < 1e-12) return Vector3::Zero();
  qx /= n;
  qy /= n;
  qz /= n;
  qw /= n;

  // The rotation matrix is Ry * Rx * Rz; read the angles off its entries.
  double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  double m01 = 2.0 * (qx * qy - qw * qz);
  double m02 = 2.0 * (qx * qz + qw * qy);
  double m10 = 2.0 * (qx * qy + qw * qz);
  double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  double m12 = 2.0 * (qy * qz - qw * qx);
  double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);

  double sin_x = -m12;
  // m02 and m22 are sin y and cos y, each times cos x, so their hypotenuse is |cos x|. Taking it
  // as positive keeps x between -90 and 90 before wrapping; -80 is returned as 280.
  double cos_x = std::hypot(m02, m22);
  double ax, ay, az;
  if (cos_x > 1e-7) {
    ax = std::atan2(sin_x, cos_x);
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Gimbal lock: y and z turn about the same axis; put it all in y.
    az = 0.0;
    // At x = 90 the matrix depends only on y - z, and at x = -90 only on y + z, hence the two
    // signs. At x = 90, y = 50 with z = 20 comes out as y = 30, z = 0.
    if (sin_x > 0.0) {
      ax = std::acos(-1.0) / 2.0;
      ay = std::atan2(m01, m00);
    } else {
      ax = -std::acos(-1.0) / 2.0;
      ay = std::atan2(-m01, m00);
    }
  }
  return {WrapDegrees(ax), WrapDegrees(ay), WrapDegrees(az)};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = Normalized();
  float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
  // atan2 stays accurate for small angles, where acos(w) would lose digits. With s never negative,
  // the angle lies between 0 and 360.
  angle = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
  if (s > 1e-6f) {
    axis = Vector3(q.x / s, q.y / s, q.z / s);
  } else {
    // Without a turn any axis fits, so a fixed unit vector is given instead of dividing by nearly
    // zero.
    axis = Vector3::Right();
  }
}

Quaternion Quaternion::Euler(float x, float y, float z) {
  float hx = x * Mathf::Deg2Rad * 0.5f;
  float hy = y * Mathf::Deg2Rad * 0.5f;
  float hz = z * Mathf::Deg2Rad * 0.5f;
  Quaternion qx(std::sin(hx), 0.0f, 0.0f, std::cos(hx));
  Quaternion qy(0.0f, std::sin(hy), 0.0f, std::cos(hy));
  Quaternion qz(0.0f, 0.0f, std::sin(hz), std::cos(hz));
  // Turns about z first, then x, then y. EulerAngles reads its matrix in the same order, so the
  // two must change together.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float angle, const Vector3& axis) {
  float mag = axis.Magnitude();
  if (mag <= Vector3::kEpsilon) return Identity();
  float half = angle * Mathf::Deg2Rad * 0.5f;
  // Dividing by the length here normalises the axis in the same step: for (0, 2, 0) and 90
  // degrees, s is 0.3536 and y becomes 0.7071.
  float s = std::sin(half) / mag;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float dot = Mathf::Abs(Dot(a, b));
  // Gives an exact 0 for nearly equal rotations, which RotateTowards tests for before it divides
  // by the angle.
  if (dot > 1.0f - kEpsilon) return 0.0f;
  return std::acos(Mathf::Min(dot, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

// Dividing the conjugate by the squared length also inverts non-unit quaternions: (0, 0, 0, 2)
// gives w = 0.5. The negated test catches NaN as well as zero.
Quaternion Quaternion::Inverse(const Quaternion& q) {
  float n = Dot(q, q);
  if (!(n > 0.0f)) return Identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float mag = std::sqrt(Dot(q, q));
  if (mag < kEpsilon) return Identity();
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  Vector3 r = Vector3::Cross(up.Normalized(), f);
  float r_mag = r.Magnitude();
  // When up is parallel to forward, their cross product gives no right axis, so this falls back to
  // the shortest turn from +z.
  if (r_mag <= Vector3::kEpsilon) return FromToRotation(Vector3::Forward(), f);
  r /= r_mag;
  // up itself need not be perpendicular to forward. Crossing f with r yields the corrected up,
  // already of unit length because both are unit and at right angles.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = from.Normalized();
  Vector3 b = to.Normalized();
  if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
  float dot = Vector3::Dot(a, b);
  if (dot < -1.0f + kEpsilon) {
    // For opposite vectors the cross product and 1 + dot both vanish, so an axis perpendicular to
    // a is picked, from up or, if a lies along up, from right. With w = 0 it is a half turn.
    Vector3 axis = Vector3::ProjectOnPlane(Vector3::Up(), a);
    if (axis.Magnitude() <= Vector3::kEpsilon) axis = Vector3::ProjectOnPlane(Vector3::Right(), a);
    axis.Normalize();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  Vector3 c = Vector3::Cross(a, b);
  // The parts have lengths sin θ and 1 + cos θ, whose ratio is tan(θ/2), so normalising yields the
  // half-angle form without trigonometry. At 90 degrees both are 1 and become 0.7071.
  return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  // Negating b leaves its rotation unchanged but makes the blend take the shorter way round.
  Quaternion target = Dot(a, b) < 0.0f ? Mul(b, -1.0f) : b;
  return Normalize(Add(a, Mul(Sub(target, a), t)));
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float dot = Dot(a, b);
  Quaternion target = b;
  if (dot < 0.0f) {
    target = Mul(b, -1.0f);
    dot = -dot;
  }
  // Nearly the same rotation: sin(theta) vanishes, and a straight line is as good.
  if (dot > 0.9995f) return Normalize(Add(a, Mul(Sub(target, a), t)));
  float theta = std::acos(Mathf::Min(dot, 1.0f));
  float sin_theta = std::sin(theta);
  // The weights keep the turning speed constant: at t = 0 they are 1 and 0, and for theta = 60
  // degrees at t = 0.5 both are 0.577. A t outside 0 to 1 continues past the ends.
  float wa = std::sin((1.0f - t) * theta) / sin_theta;
  float wb = std::sin(t * theta) / sin_theta;
  return Normalize(Add(Mul(a, wa), Mul(target, wb)));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float max_degrees_delta) {
  float angle = Angle(from, to);
  // Returns the target itself when it is within reach, so repeated steps arrive exactly and never
  // overshoot.
  if (angle == 0.0f || max_degrees_delta >= angle) return to;
  // Turns the step into a fraction of the way: 30 of 90 degrees gives t = 1/3. A negative step
  // makes t negative and turns away from the target.
  return SlerpUnclamped(from, to, max_degrees_delta / angle);
}

std::string Quaternion::ToString() const {
  char buf[256];
  std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", x, y, z, w);
  return buf;
}

std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
  char buf[256];
  // Prints nine significant digits, enough to identify a float exactly, where ToString rounds to
  // five decimals.
  std::snprintf(buf, sizeof buf, "(%.9g, %.9g, %.9g, %.9g)", q.x, q.y, q.z, q.w);
  return os << buf;
}

}  // namespace engine
