#include "engine/math/GeometryUtility.h"

namespace engine {

namespace {

// The plane row_a + sign * row_b of the clip matrix, normalised (Gribb and Hartmann).
Plane PlaneFromRows(const Vector4& w_row, const Vector4& row, float sign) {
  Vector4 p = w_row + row * sign;
  Vector3 n(p.x, p.y, p.z);
  float mag = n.Magnitude();
  if (mag <= 0.0f) return Plane(Vector3::Up(), 0.0f);
  Plane plane;
  plane.SetNormal(n / mag);
  plane.SetDistance(p.w / mag);
  return plane;
}

}  // namespace

void GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m, std::span<Plane, 6> planes) {
  Vector4 r0 = m.GetRow(0);
  Vector4 r1 = m.GetRow(1);
  Vector4 r2 = m.GetRow(2);
  Vector4 r3 = m.GetRow(3);
  planes[0] = PlaneFromRows(r3, r0, 1.0f);   // left
  planes[1] = PlaneFromRows(r3, r0, -1.0f);  // right
  planes[2] = PlaneFromRows(r3, r1, 1.0f);   // bottom
  planes[3] = PlaneFromRows(r3, r1, -1.0f);  // top
  planes[4] = PlaneFromRows(r3, r2, 1.0f);   // near
  planes[5] = PlaneFromRows(r3, r2, -1.0f);  // far
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Matrix4x4& m) {
  std::array<Plane, 6> planes;
  CalculateFrustumPlanes(m, planes);
  return planes;
}

bool GeometryUtility::TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
  const Vector3& c = bounds.Center();
  const Vector3& e = bounds.Extents();
  for (const Plane& plane : planes) {
    const Vector3& n = plane.Normal();
    // How far the box reaches towards the plane's positive side from its center.
    float reach = e.x * Mathf::Abs(n.x) + e.y * Mathf::Abs(n.y) + e.z * Mathf::Abs(n.z);
    if (plane.GetDistanceToPoint(c) + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
