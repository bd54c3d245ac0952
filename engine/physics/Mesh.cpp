/*
 * Stores triangle geometry and keeps its derived data in step with it. The sub-mesh lists are the
 * source for indices, and JoinSubMeshes rebuilds the flat triangle list from them after each edit.
 * Setting vertices recomputes the bounds and moves their version on, which MeshCollider reads to
 * notice a change. Indices are not checked against the vertices when set, so code that follows
 * them must test each triangle first.
 */
#include "engine/physics/Mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

Mesh::Mesh() = default;
Mesh::Mesh(std::string name) : Object(std::move(name)) {}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  // Existing indices may become valid or invalid with the new vertex count, so the warning may be
  // given again. Normals, uvs and colours stay as they were.
  warned_invalid_ = false;
  RecalculateBounds();
}

// The lists are copied, so later edits to one mesh leave the other alone. The bounds are taken
// over without a recount, while the copy's bounds version starts at 0 and its warning is unspent.
std::unique_ptr<Mesh> Mesh::Copy(const Mesh& source) {
  auto copy = std::make_unique<Mesh>(source.Name());
  copy->vertices_ = source.vertices_;
  copy->triangles_ = source.triangles_;
  copy->sub_meshes_ = source.sub_meshes_;
  copy->normals_ = source.normals_;
  copy->uv_ = source.uv_;
  copy->colors_ = source.colors_;
  copy->blend_shapes_ = source.blend_shapes_;
  copy->bounds_ = source.bounds_;
  return copy;
}

namespace {
void WarnPartialTriangle(const Mesh& mesh, size_t size) {
  if (size % 3 == 0) return;
  Log::Warning(Str("Mesh '", mesh.Name(), "': the triangle list has ", size,
                   " indices, not a multiple of 3; the last ", size % 3, " are ignored"),
               &mesh);
}
}  // namespace

void Mesh::SetTriangles(std::vector<int> triangles) {
  WarnPartialTriangle(*this, triangles.size());
  sub_meshes_.assign(1, std::move(triangles));
  JoinSubMeshes();
}

void Mesh::SetTriangles(std::vector<int> triangles, int sub_mesh) {
  // Checked before anything is touched, so a refused call leaves the mesh as it was.
  if (sub_mesh < 0 || sub_mesh >= SubMeshCount()) {
    Log::Error(Str("Mesh '", Name(), "': sub-mesh ", sub_mesh, " is out of range (", SubMeshCount(),
                   " sub-meshes)"),
               this);
    return;
  }
  WarnPartialTriangle(*this, triangles.size());
  sub_meshes_[sub_mesh] = std::move(triangles);
  JoinSubMeshes();
}

std::vector<int> Mesh::GetTriangles(int sub_mesh) const {
  if (sub_mesh < 0 || sub_mesh >= SubMeshCount()) {
    Log::Error(Str("Mesh '", Name(), "': sub-mesh ", sub_mesh, " is out of range (", SubMeshCount(),
                   " sub-meshes)"),
               this);
    return {};
  }
  return sub_meshes_[sub_mesh];
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) {
    Log::Error(Str("Mesh '", Name(), "': sub-mesh count ", count, " is negative; ignored"), this);
    return;
  }
  sub_meshes_.resize(static_cast<size_t>(count));
  JoinSubMeshes();
}

void Mesh::SetSubMeshes(std::vector<std::vector<int>> sub_meshes) {
  // The warning goes out per list, as each drops its own leftovers: lists of 4 and 5 indices warn
  // twice although they total 9.
  for (const std::vector<int>& s : sub_meshes) WarnPartialTriangle(*this, s.size());
  sub_meshes_ = std::move(sub_meshes);
  JoinSubMeshes();
}

// Whole triangles of each sub-mesh, so a partial one never shifts the next sub-mesh's.
void Mesh::JoinSubMeshes() {
  triangles_.clear();
  // Lists of 7 and 3 indices join as 6 + 3, giving three triangles. The sub-mesh itself keeps its
  // seventh index, so GetTriangles still returns all 7.
  for (const std::vector<int>& s : sub_meshes_)
    triangles_.insert(triangles_.end(), s.begin(), s.begin() + (s.size() / 3) * 3);
  warned_invalid_ = false;
}

// Colours are stored as floats, so this is a converted copy; changes to it reach the mesh only
// through SetColors32.
std::vector<Color32> Mesh::Colors32() const {
  std::vector<Color32> out;
  out.reserve(colors_.size());
  for (const Color& c : colors_) out.emplace_back(c);
  return out;
}

void Mesh::SetColors32(const std::vector<Color32>& colors) {
  colors_.clear();
  colors_.reserve(colors.size());
  for (const Color32& c : colors) colors_.push_back(static_cast<Color>(c));
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices_.size());
  for (int t = 0; t < TriangleCount(); ++t) {
    // Guards the vertex lookups below, as the index list may name vertices that do not exist.
    if (!IsValidTriangle(t)) continue;
    const int* corner = &triangles_[static_cast<size_t>(t) * 3];
    const Vector3& a = vertices_[corner[0]];
    // Unnormalised: its length is twice the triangle's area, which weights the mean.
    Vector3 face = Vector3::Cross(vertices_[corner[1]] - a, vertices_[corner[2]] - a);
    // The corners (0,0,0), (0,1,0), (1,1,0) give the face vector (0,0,-1): length 1 for an area of
    // 0.5. Each corner collects such vectors from all its triangles before the sum is normalised.
    for (int k = 0; k < 3; ++k) sums[corner[k]] += face;
  }
  for (Vector3& n : sums) n = n.Normalized();
  normals_ = std::move(sums);
}

// Builds the result in local lists and replaces this mesh's data only at the end, so this mesh may
// itself be one of the instances. A first pass finds which channels are needed, so that each one
// kept gets exactly one entry a vertex.
void Mesh::CombineMeshes(std::span<const CombineInstance> instances, bool merge_sub_meshes,
                         bool use_matrices) {
  bool any_normals = false, any_uv = false, any_colors = false;
  for (const CombineInstance& i : instances) {
    if (i.mesh == nullptr) continue;
    any_normals |= !i.mesh->normals_.empty();
    any_uv |= !i.mesh->uv_.empty();
    any_colors |= !i.mesh->colors_.empty();
  }
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  std::vector<std::vector<int>> sub_meshes;
  for (size_t n = 0; n < instances.size(); ++n) {
    const CombineInstance& instance = instances[n];
    const Mesh* mesh = instance.mesh;
    if (mesh == nullptr || instance.sub_mesh_index < 0 ||
        instance.sub_mesh_index >= mesh->SubMeshCount()) {
      Log::Warning(
          Str("Mesh '", Name(), "': combine instance ", n,
              mesh == nullptr ? " has no mesh" : " names a missing sub-mesh", "; it is skipped"),
          this);
      continue;
    }
    // Indices count from the start of their own mesh, so they move up by the vertices already
    // placed: after a mesh of 4 vertices, index 2 becomes 6. All the mesh's vertices are added,
    // even those its chosen sub-mesh does not use.
    int base = static_cast<int>(vertices.size());
    size_t count = mesh->vertices_.size();
    // Normals need the inverse transpose to stay perpendicular under uneven scale: with scale
    // (2,1,1) a normal along (1,1,0) turns to (0.5,1,0) before it is normalised.
    Matrix4x4 normal_matrix = instance.transform.Inverse().Transpose();
    for (size_t v = 0; v < count; ++v) {
      const Vector3& p = mesh->vertices_[v];
      vertices.push_back(use_matrices ? instance.transform.MultiplyPoint3x4(p) : p);
      if (any_normals) {
        Vector3 normal = v < mesh->normals_.size() ? mesh->normals_[v] : Vector3();
        normals.push_back(use_matrices ? normal_matrix.MultiplyVector(normal).Normalized()
                                       : normal);
      }
      if (any_uv) uv.push_back(v < mesh->uv_.size() ? mesh->uv_[v] : Vector2());
      if (any_colors)
        colors.push_back(v < mesh->colors_.size() ? mesh->colors_[v] : Color::White());
    }
    std::vector<int> indices;
    const std::vector<int>& source = mesh->sub_meshes_[instance.sub_mesh_index];
    // Takes whole triangles only, so leftovers cannot shift the triangles of an instance merged
    // after this one.
    for (size_t k = 0; k + 2 < source.size(); k += 3) {
      for (size_t c = 0; c < 3; ++c) indices.push_back(source[k + c] + base);
    }
    // The first usable instance creates the list and later ones append to it. Without merging, a
    // skipped instance leaves no empty sub-mesh, so those after it move down by one.
    if (merge_sub_meshes && !sub_meshes.empty()) {
      sub_meshes.front().insert(sub_meshes.front().end(), indices.begin(), indices.end());
    } else {
      sub_meshes.push_back(std::move(indices));
    }
  }
  // With no usable instance the mesh still has one empty sub-mesh, as a new mesh does.
  if (sub_meshes.empty()) sub_meshes.emplace_back();
  // Must come after the loop, which may read from this mesh. It also drops the blend shapes, whose
  // deltas were matched to the old vertices.
  Clear();
  vertices_ = std::move(vertices);
  normals_ = std::move(normals);
  uv_ = std::move(uv);
  colors_ = std::move(colors);
  sub_meshes_ = std::move(sub_meshes);
  JoinSubMeshes();
  RecalculateBounds();
}

bool Mesh::AddBlendShapeFrame(std::string name, float frame_weight, std::vector<Vector3> deltas,
                              std::vector<Vector3> delta_normals) {
  if (deltas.size() != vertices_.size() ||
      (!delta_normals.empty() && delta_normals.size() != vertices_.size())) {
    Log::Error(Str("Mesh '", Name(), "': blend shape '", name, "' has ", deltas.size(),
                   " deltas for ", vertices_.size(), " vertices; it is not added"),
               this);
    return false;
  }
  // Lookup by name returns the first match, so a second shape of the same name could not be
  // reached that way.
  if (GetBlendShapeIndex(name) >= 0) {
    Log::Error(Str("Mesh '", Name(), "': a blend shape named '", name, "' exists already"), this);
    return false;
  }
  blend_shapes_.push_back(
      {std::move(name), frame_weight, std::move(deltas), std::move(delta_normals)});
  return true;
}

int Mesh::GetBlendShapeIndex(const std::string& name) const {
  for (size_t i = 0; i < blend_shapes_.size(); ++i) {
    if (blend_shapes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

std::string Mesh::GetBlendShapeName(int index) const {
  if (index < 0 || index >= BlendShapeCount()) {
    Log::Error(Str("Mesh '", Name(), "': blend shape index ", index, " is out of range (",
                   BlendShapeCount(), " shapes)"),
               this);
    return std::string();
  }
  return blend_shapes_[index].name;
}

void BlendShape::RegisterStruct(StructBuilder<BlendShape>& s) {
  s.Field("name", &BlendShape::name)
      .Field("frameWeight", &BlendShape::frame_weight)
      .Field("deltaVertices", &BlendShape::delta_vertices)
      .Field("deltaNormals", &BlendShape::delta_normals);
}

bool Mesh::IsValidTriangle(int triangle) const {
  // The range test comes first because the index list is read below without a check.
  if (triangle < 0 || triangle >= TriangleCount()) return false;
  int count = VertexCount();
  for (int k = 0; k < 3; ++k) {
    int index = triangles_[static_cast<size_t>(triangle) * 3 + k];
    if (index < 0 || index >= count) return false;
  }
  return true;
}

float Mesh::NearestVertexDistance(const Matrix4x4& to_world, const Vector3& point) const {
  float best = std::numeric_limits<float>::max();
  // Returns before the square root, which would otherwise shrink the largest float.
  if (vertices_.empty()) return best;
  for (const Vector3& v : vertices_)
    best = std::min(best, (to_world.MultiplyPoint3x4(v) - point).SqrMagnitude());
  return std::sqrt(best);
}

void Mesh::RecalculateBounds() {
  // Moves on even if the box comes out the same, so a reader of the version need not compare
  // boxes.
  ++bounds_version_;
  if (vertices_.empty()) {
    bounds_ = engine::Bounds();
    return;
  }
  // Starts from a real vertex; starting from zero would stretch the box to the origin.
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
  sub_meshes_.assign(1, std::vector<int>());
  normals_.clear();
  uv_.clear();
  colors_.clear();
  blend_shapes_.clear();
  bounds_ = engine::Bounds();
  ++bounds_version_;
  warned_invalid_ = false;
}

void Mesh::WarnInvalidTrianglesOnce() const {
  if (warned_invalid_) return;
  // The flag is mutable so that const users such as a collider's queries can warn. SetVertices,
  // JoinSubMeshes and Clear reset it, so an edited mesh can warn again, and the full count below
  // runs once per edit at most.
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
  // "triangles" and "subMeshes" write the same lists, so when both are set the later one decides
  // how the mesh is split.
  t.Property("vertices", &Mesh::Vertices, &Mesh::SetVertices)
      .Property("triangles", &Mesh::Triangles, &Mesh::SetTriangles)
      .Property("normals", &Mesh::Normals, &Mesh::SetNormals)
      .Property("uv", &Mesh::Uv, &Mesh::SetUv)
      .Property("colors", &Mesh::Colors, &Mesh::SetColors)
      .Property("subMeshes", &Mesh::SubMeshes, &Mesh::SetSubMeshes)
      .Property("blendShapes", &Mesh::BlendShapes, &Mesh::SetBlendShapes);
}

}  // namespace engine
