#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh;

// One mesh of a CombineMeshes call: which sub-mesh, placed by which matrix.
struct CombineInstance {
  const Mesh* mesh = nullptr;
  int sub_mesh_index = 0;
  Matrix4x4 transform;
};

// A blend shape of one frame: per-vertex offsets at full weight.
struct BlendShape {
  std::string name;
  float frame_weight = 100.0f;
  std::vector<Vector3> delta_vertices;
  std::vector<Vector3> delta_normals;

  static void RegisterStruct(StructBuilder<BlendShape>& s);
};

// Triangle geometry: vertices, and a triangle list of vertex indices, three a triangle. A
// triangle's front is the side from which its corners run clockwise (the face normal is
// Cross(v1 - v0, v2 - v0)). Normals and uvs are optional, one a vertex.
//
// The triangle list is split into sub-meshes (one a material slot); Triangles() is all of them
// in order. Colours are one a vertex, read and written as floats or 8-bit channels.
class Mesh : public Object {
 public:
  Mesh();
  explicit Mesh(std::string name);

  // Everything but the name and instance id.
  static std::unique_ptr<Mesh> Copy(const Mesh& source);

  const std::vector<Vector3>& Vertices() const { return vertices_; }
  // Recomputes Bounds().
  void SetVertices(std::vector<Vector3> vertices);
  // All sub-meshes' indices, in order.
  const std::vector<int>& Triangles() const { return triangles_; }
  // Makes the list the only sub-mesh.
  void SetTriangles(std::vector<int> triangles);
  // Replaces one sub-mesh's list; an index outside SubMeshCount() is refused with an error.
  void SetTriangles(std::vector<int> triangles, int sub_mesh);
  // Empty (with an error) outside SubMeshCount().
  std::vector<int> GetTriangles(int sub_mesh) const;
  int SubMeshCount() const { return static_cast<int>(sub_meshes_.size()); }
  // New sub-meshes are empty; dropped ones lose their triangles. Negative counts are refused.
  void SetSubMeshCount(int count);
  const std::vector<std::vector<int>>& SubMeshes() const { return sub_meshes_; }
  void SetSubMeshes(std::vector<std::vector<int>> sub_meshes);
  const std::vector<Vector3>& Normals() const { return normals_; }
  void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
  const std::vector<Vector2>& Uv() const { return uv_; }
  void SetUv(std::vector<Vector2> uv) { uv_ = std::move(uv); }
  const std::vector<Color>& Colors() const { return colors_; }
  void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
  std::vector<Color32> Colors32() const;
  void SetColors32(const std::vector<Color32>& colors);

  // Each vertex's normal: the area-weighted mean of its triangles' face normals (zero for a
  // vertex no triangle uses). Triangles naming missing vertices are skipped.
  void RecalculateNormals();

  // Replaces this mesh's geometry with the instances' (vertices placed by each transform when
  // use_matrices). With merge_sub_meshes everything becomes one sub-mesh, else each instance
  // is a sub-mesh. Channels some instances lack are filled with defaults; null meshes and bad
  // sub-mesh indices are skipped with a warning.
  void CombineMeshes(std::span<const CombineInstance> instances, bool merge_sub_meshes = true,
                     bool use_matrices = true);

  int BlendShapeCount() const { return static_cast<int>(blend_shapes_.size()); }
  const std::vector<BlendShape>& BlendShapes() const { return blend_shapes_; }
  void SetBlendShapes(std::vector<BlendShape> shapes) { blend_shapes_ = std::move(shapes); }
  // Deltas must have one entry a vertex (normals may be empty); false (logged) otherwise.
  bool AddBlendShapeFrame(std::string name, float frame_weight, std::vector<Vector3> deltas,
                          std::vector<Vector3> delta_normals = {});
  // -1 when there is none of that name.
  int GetBlendShapeIndex(const std::string& name) const;
  // Empty (with an error) for a bad index.
  std::string GetBlendShapeName(int index) const;
  void ClearBlendShapes() { blend_shapes_.clear(); }

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  // Whole triangles only: a trailing one or two indices are ignored.
  int TriangleCount() const { return static_cast<int>(triangles_.size() / 3); }
  // Whether the triangle's three indices all name vertices.
  bool IsValidTriangle(int triangle) const;

  // The least distance from a point to a vertex placed by the matrix; the largest float when
  // there are no vertices.
  float NearestVertexDistance(const Matrix4x4& to_world, const Vector3& point) const;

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
  void JoinSubMeshes();

  std::vector<int> triangles_;
  std::vector<std::vector<int>> sub_meshes_{{}};
  std::vector<Color> colors_;
  std::vector<BlendShape> blend_shapes_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  engine::Bounds bounds_;
  uint32_t bounds_version_ = 0;
  mutable bool warned_invalid_ = false;
};

}  // namespace engine
