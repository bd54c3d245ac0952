#include "engine/physics/Mesh.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

Mesh::Mesh() = default;
Mesh::Mesh(std::string name) : Object(std::move(name)) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  warned_invalid_ = false;
  RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  triangles_ = std::move(triangles);
  warned_invalid_ = false;
  if (triangles_.size() % 3 != 0) {
    Log::Warning(
        Str("Mesh '", Name(), "': the triangle list has ", triangles_.size(),
            " indices, not a multiple of 3; the last ", triangles_.size() % 3, " are ignored"),
        this);
  }
}

bool Mesh::IsValidTriangle(int triangle) const {
  if (triangle < 0 || triangle >= TriangleCount()) return false;
  int count = VertexCount();
  for (int k = 0; k < 3; ++k) {
    int index = triangles_[static_cast<size_t>(triangle) * 3 + k];
    if (index < 0 || index >= count) return false;
  }
  return true;
}

void Mesh::RecalculateBounds() {
  ++bounds_version_;
  if (vertices_.empty()) {
    bounds_ = engine::Bounds();
    return;
  }
  Vector3 lo = vertices_.front();
  Vector3 hi = lo;
  for (const Vector3& v : vertices_) {
    lo = Vector3::Min(lo, v);
    hi = Vector3::Max(hi, v);
  }
  bounds_.SetMinMax(lo, hi);
}

void Mesh::Clear() {
  vertices_.clear();
  triangles_.clear();
  normals_.clear();
  uv_.clear();
  bounds_ = engine::Bounds();
  ++bounds_version_;
  warned_invalid_ = false;
}

void Mesh::WarnInvalidTrianglesOnce() const {
  if (warned_invalid_) return;
  warned_invalid_ = true;
  int invalid = 0;
  for (int i = 0; i < TriangleCount(); ++i) {
    if (!IsValidTriangle(i)) ++invalid;
  }
  Log::Warning(Str("Mesh '", Name(), "': ", invalid, " of ", TriangleCount(),
                   " triangles name vertices it does not have (", VertexCount(),
                   " vertices); they are ignored"),
               this);
}

void Mesh::RegisterType(TypeBuilder<Mesh>& t) {
  t.Property("vertices", &Mesh::Vertices, &Mesh::SetVertices)
      .Property("triangles", &Mesh::Triangles, &Mesh::SetTriangles)
      .Property("normals", &Mesh::Normals, &Mesh::SetNormals)
      .Property("uv", &Mesh::Uv, &Mesh::SetUv);
}

}  // namespace engine
