/*
 * Answers ray, nearest-point and bounds queries against the triangles of a shared mesh. Each query
 * multiplies the vertices by the frame's scale as it goes, so no scaled copy has to be kept up to
 * date. Both triangle queries walk the whole list, skip triangles with bad indices and have the
 * mesh warn about them. ShapeStamp tells when the mesh or its vertices have changed.
 */
#include "engine/physics/MeshCollider.h"

namespace engine {
namespace {

// Ericson, Real-Time Collision Detection, 5.1.5: the point of triangle abc nearest to p.
Vector3 ClosestPointOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b,
                               const Vector3& c) {
  Vector3 ab = b - a;
  Vector3 ac = c - a;
  Vector3 ap = p - a;
  float d1 = Vector3::Dot(ab, ap);
  float d2 = Vector3::Dot(ac, ap);
  // Each early return handles one region around the triangle: a corner when p lies beyond it along
  // both its edges, or an edge when p lies outside that edge but between its ends.
  if (d1 <= 0.0f && d2 <= 0.0f) return a;
  Vector3 bp = p - b;
  float d3 = Vector3::Dot(ab, bp);
  float d4 = Vector3::Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  // For a (0,0,0), b (4,0,0), c (0,4,0) and p (1,-2,0), d1 is 4, d3 is -12 and vc is -128, so the
  // point lies 4 / 16 along ab, at (1,0,0).
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
  Vector3 cp = p - c;
  float d5 = Vector3::Dot(ab, cp);
  float d6 = Vector3::Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
    return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Here p projects inside the triangle, and va, vb, vc are the corner weights before scaling to a
  // sum of 1. With the same triangle and p (1,1,5) they are 128, 64 and 64, which gives (1,1,0).
  float denominator = 1.0f / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace

// The vertices are already in the object's local space, so the frame needs no centre offset.
Collider::Frame MeshCollider::ShapeFrame() const { return FrameAt(Vector3::Zero()); }

engine::Bounds MeshCollider::ShapeBounds(const Frame& frame) const {
  const Mesh* mesh = shared_mesh_.Get();
  if (mesh == nullptr) return engine::Bounds(frame.origin, Vector3::Zero());
  const engine::Bounds& local = mesh->Bounds();
  const Vector3& s = frame.scale;
  Vector3 e = Vector3::Scale(local.Extents(), s);
  // A mirroring scale makes extents negative, hence Abs: extents (1,1,0) at scale (-2,1,1) become
  // (2,1,0). The centre keeps its sign, as it really moves across.
  return FrameBoxToWorld(frame, Vector3::Scale(local.Center(), s),
                         Vector3(Mathf::Abs(e.x), Mathf::Abs(e.y), Mathf::Abs(e.z)));
}

bool MeshCollider::LocalRaycast(const Frame& frame, const Vector3& origin, const Vector3& direction,
                                float max_distance, RaycastHit& hit) const {
  const Mesh* mesh = shared_mesh_.Get();
  if (mesh == nullptr) return false;
  const Vector3& s = frame.scale;
  // A mirroring scale turns the winding over; the front stays the side it was.
  float facing = s.x * s.y * s.z < 0.0f ? -1.0f : 1.0f;
  const std::vector<Vector3>& vertices = mesh->Vertices();
  const std::vector<int>& indices = mesh->Triangles();
  const int vertex_count = mesh->VertexCount();
  const int triangle_count = mesh->TriangleCount();
  bool found = false;
  // Starts at the ray's limit and shrinks to the nearest hit, so one comparison rejects both hits
  // out of range and hits behind a nearer one.
  float best = max_distance;
  for (int i = 0; i < triangle_count; ++i) {
    int i0 = indices[3 * i];
    int i1 = indices[3 * i + 1];
    int i2 = indices[3 * i + 2];
    if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= vertex_count || i1 >= vertex_count ||
        i2 >= vertex_count) {
      mesh->WarnInvalidTrianglesOnce();
      continue;
    }
    Vector3 v0 = Vector3::Scale(vertices[i0], s);
    Vector3 e1 = Vector3::Scale(vertices[i1], s) - v0;
    Vector3 e2 = Vector3::Scale(vertices[i2], s) - v0;
    // Moller-Trumbore; det > 0 (times facing) means the ray meets the front face.
    Vector3 p = Vector3::Cross(direction, e2);
    float det = Vector3::Dot(e1, p) * facing;
    // Zero means the ray runs along the triangle's plane or the triangle has no area. Written as a
    // negation so that NaN is rejected too.
    if (!(det > 0.0f)) continue;
    // det already contains facing, so the two cancel: a raw determinant of -4 with facing -1 gives
    // det 4 and inv -1/4.
    float inv = facing / det;
    Vector3 to_origin = origin - v0;
    float u = Vector3::Dot(to_origin, p) * inv;
    if (u < 0.0f || u > 1.0f) continue;
    Vector3 q = Vector3::Cross(to_origin, e1);
    float v = Vector3::Dot(direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) continue;
    float t = Vector3::Dot(e2, q) * inv;
    if (t < 0.0f || t > best) continue;
    // Needs found as well, since a first hit exactly at max_distance also equals best and must
    // count.
    if (found && t == best) continue;  // the first triangle wins a tie
    found = true;
    best = t;
    hit.distance = t;
    // Not unit length: it is twice the area of the scaled triangle.
    hit.normal = Vector3::Cross(e1, e2) * facing;
    hit.triangle_index = i;
    // The weights follow the order of the triangle's indices, which the uv blend below relies on.
    hit.barycentric_coordinate = Vector3(1.0f - u - v, u, v);
  }
  if (!found) return false;
  const std::vector<Vector2>& uv = mesh->Uv();
  // Without one uv a vertex, texture_coord is left as the caller passed it.
  if (uv.size() == vertices.size()) {
    const int* corner = &indices[3 * hit.triangle_index];
    const Vector3& w = hit.barycentric_coordinate;
    hit.texture_coord = uv[corner[0]] * w.x + uv[corner[1]] * w.y + uv[corner[2]] * w.z;
  }
  return true;
}

Vector3 MeshCollider::LocalClosestPoint(const Frame& frame, const Vector3& point) const {
  const Mesh* mesh = shared_mesh_.Get();
  if (mesh == nullptr || mesh->TriangleCount() == 0) return point;
  const Vector3& s = frame.scale;
  const std::vector<Vector3>& vertices = mesh->Vertices();
  const std::vector<int>& indices = mesh->Triangles();
  bool found = false;
  Vector3 best;
  float best_sqr = Mathf::Infinity;
  for (int i = 0; i < mesh->TriangleCount(); ++i) {
    if (!mesh->IsValidTriangle(i)) {
      mesh->WarnInvalidTrianglesOnce();
      continue;
    }
    Vector3 q = ClosestPointOnTriangle(point, Vector3::Scale(vertices[indices[3 * i]], s),
                                       Vector3::Scale(vertices[indices[3 * i + 1]], s),
                                       Vector3::Scale(vertices[indices[3 * i + 2]], s));
    float sqr = (q - point).SqrMagnitude();
    // Strictly less, so the first of equally near triangles is kept.
    if (sqr < best_sqr) {
      best_sqr = sqr;
      best = q;
      found = true;
    }
  }
  // If every triangle was skipped the query point comes back unchanged, as it does without a mesh.
  return found ? best : point;
}

uint64_t MeshCollider::ShapeStamp() const {
  const Mesh* mesh = shared_mesh_.Get();
  if (mesh == nullptr) return ~uint64_t{0};
  // The id fills the high half and the version the low half, so neither can disturb the other: id
  // 5 at version 3 gives 21474836483. The version follows the vertices, not the indices, just as
  // the bounds do.
  return (static_cast<uint64_t>(static_cast<uint32_t>(mesh->InstanceId())) << 32) |
         mesh->BoundsVersion();
}

void MeshCollider::RegisterType(TypeBuilder<MeshCollider>& t) {
  // Registered with the setter, so assigning the property also marks the shape as changed.
  t.Base<Collider>().Property("sharedMesh", &MeshCollider::SharedMesh,
                              &MeshCollider::SetSharedMesh);
}

}  // namespace engine
