/*
 * Lays a planar texture over a mesh by turning each vertex's x and z into its uv. Awake finds the
 * mesh and falls back to its own transform as source; Update then rewrites the uvs as the scale
 * changes.
 */
#include "game/scenefx/meshes/ScaledPlanarUvs.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/MeshFilter.h"

namespace cindral {

void ScaledPlanarUvs::Awake() {
  if (auto* filter = GetComponent<engine::MeshFilter>()) mesh_ = filter->GetMesh();
  if (source_.Get() == nullptr) source_ = GetTransform();
}

void ScaledPlanarUvs::Update() {
  engine::Mesh* mesh = mesh_.Get();
  engine::Transform* source = source_.Get();
  if (mesh == nullptr || source == nullptr) {
    if (!missing_logged_) engine::Log::Error("ScaledPlanarUvs: no mesh or source", this);
    missing_logged_ = true;
    return;
  }
  float s = source->LocalScale().z;
  // The comparison is with the scale last written, not last frame's, so a slow drift adds up until
  // it passes the tolerance.
  if (std::fabs(s - last_scale_) < kTolerance) return;
  const std::vector<engine::Vector3>& vertices = mesh->Vertices();
  std::vector<engine::Vector2> uv;
  uv.reserve(vertices.size());
  for (const engine::Vector3& v : vertices) uv.push_back({s * v.x, s * v.z});
  mesh->SetUv(std::move(uv));
  last_scale_ = s;
}

void ScaledPlanarUvs::RegisterType(engine::TypeBuilder<ScaledPlanarUvs>& t) {
  t.Base<engine::Behaviour>().Field("source", &ScaledPlanarUvs::source_);
}

}  // namespace cindral
