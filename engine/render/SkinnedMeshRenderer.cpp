/*
 * Guards a mesh renderer's blend shape weights and picks its local box. The weight accessors first
 * pass CheckShape, which tests the index against the current mesh; LocalBoundsBox gets its answer
 * from LocalBounds.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace engine {

bool SkinnedMeshRenderer::CheckShape(int index, const char* what) const {
  const Mesh* mesh = shared_mesh_.Get();
  int count = mesh != nullptr ? mesh->BlendShapeCount() : 0;
  if (index >= 0 && index < count) return true;
  const GameObject* object = GetGameObject();
  Log::Error(Str("SkinnedMeshRenderer of '", object != nullptr ? object->Name() : "", "': ", what,
                 " blend shape ", index, " of a mesh with ", count, " shapes"),
             this);
  return false;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (!CheckShape(index, "reading")) return 0.0f;
  // The list grows only when a weight is set, so a valid shape past its end reads as 0.
  return static_cast<size_t>(index) < weights_.size() ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  if (!CheckShape(index, "setting")) return;
  // NaN and infinities are refused and the old weight stays.
  if (!std::isfinite(weight)) {
    Log::Error(Str("SkinnedMeshRenderer: blend shape weight ", weight, " is not a number"), this);
    return;
  }
  // Setting shape 3 on an empty list makes four entries, the first three 0.
  if (static_cast<size_t>(index) >= weights_.size()) weights_.resize(index + 1, 0.0f);
  weights_[index] = weight;
}

engine::Bounds SkinnedMeshRenderer::LocalBoundsBox() const {
  engine::Bounds out;
  LocalBounds(out);
  return out;
}

void SkinnedMeshRenderer::SetLocalBounds(const engine::Bounds& bounds) {
  local_bounds_ = bounds;
  has_local_bounds_ = true;
}

bool SkinnedMeshRenderer::LocalBounds(engine::Bounds& out) const {
  // A box set by hand wins, and stays when the mesh is changed.
  if (has_local_bounds_) {
    out = local_bounds_;
    return true;
  }
  const Mesh* mesh = shared_mesh_.Get();
  if (mesh == nullptr) return false;
  out = mesh->Bounds();
  return true;
}

void SkinnedMeshRenderer::RegisterType(TypeBuilder<SkinnedMeshRenderer>& t) {
  t.Base<Renderer>()
      .Field("sharedMesh", &SkinnedMeshRenderer::shared_mesh_)
      .Field("blendShapeWeights", &SkinnedMeshRenderer::weights_);
}

}  // namespace engine
