#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Triangle geometry: vertices, and a triangle list of vertex indices, three a triangle. A
// triangle's front is the side from which its corners run clockwise (the face normal is
// Cross(v1 - v0, v2 - v0)). Normals and uvs are optional, one a vertex.
class Mesh : public Object {
 public:
  Mesh();
  explicit Mesh(std::string name);

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  // Recomputes Bounds().
  void SetVertices(std::vector<Vector3> vertices);
  const std::vector<int>& Triangles() const { return triangles_; }
  void SetTriangles(std::vector<int> triangles);
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  // Whole triangles only: a trailing one or two indices are ignored.
  int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  // Whether the triangle's three indices all name vertices.
  bool IsValidTriangle(int triangle) const;

  // The local box around the vertices (zero when there are none).
  const engine::Bounds& Bounds() const { return bounds_; }
  void RecalculateBounds();
  // Moves on whenever Bounds() may have changed.
  uint32_t BoundsVersion() const { return bounds_version_; }
  void Clear();

  // Logs, once until the geometry changes, that some triangles name missing vertices. The
  // index list may be set before the vertices, so the check waits until the mesh is used.
  void WarnInvalidTrianglesOnce() const;

  static void RegisterType(TypeBuilder<Mesh>& t);

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  engine::Bounds bounds_;
  uint32_t bounds_version_ = 0;
  mutable bool warned_invalid_ = false;
};

}  // namespace engine
