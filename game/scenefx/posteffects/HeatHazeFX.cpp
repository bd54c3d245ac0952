/*
 * Copies the frame, then draws each source's mesh over it with one shared material that reads the
 * original frame. Sources register themselves in a list, and WantsEnabled looks through it for one
 * whose bounding sphere meets the main camera's view. The effect asks to run only with a material,
 * the permission, a live source and something visible.
 */
#include "game/scenefx/posteffects/HeatHazeFX.h"

#include <algorithm>

#include "engine/physics/Mesh.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "game/core/GeometryUtil.h"
#include "game/scenefx/posteffects/HeatHazeSource.h"

namespace cindral {

void HeatHazeFX::AddSource(HeatHazeSource* source) {
  if (source == nullptr) return;
  auto it = std::find_if(sources_.begin(), sources_.end(),
                         [source](const auto& ref) { return ref.Get() == source; });
  // A source may register repeatedly; a second entry would draw its mesh, and so its distortion,
  // twice.
  if (it == sources_.end()) sources_.emplace_back(source);
}

void HeatHazeFX::RemoveSource(HeatHazeSource* source) {
  std::erase_if(sources_, [source](const auto& ref) { return ref.Get() == source; });
}

bool HeatHazeFX::HasSources() const {
  // Counts only references that still point to something, so an entry whose source was destroyed
  // does not keep the effect on.
  return std::any_of(sources_.begin(), sources_.end(), [](const auto& ref) { return bool(ref); });
}

void HeatHazeFX::UpdateVisibility() {
  // Reset first, so a missing camera or an empty list leaves no stale result from the previous
  // refresh.
  any_visible_ = false;
  engine::Camera* camera = MainCamera();
  if (camera == nullptr) return;
  for (const auto& ref : sources_) {
    HeatHazeSource* source = ref.Get();
    engine::Mesh* mesh = source != nullptr ? source->GetMesh() : nullptr;
    if (mesh == nullptr) continue;
    // A sphere about the pivot, as wide as the whole local bounds.
    float radius = mesh->Bounds().Size().Magnitude();
    // Mesh vertices far from the pivot are not accounted for: the sphere takes its size from the
    // bounds but its centre from the transform. One hit is enough to stop the search.
    if (GeometryUtil::SphereInFrustum(camera, source->GetTransform()->Position(), radius)) {
      any_visible_ = true;
      return;
    }
  }
}

bool HeatHazeFX::WantsEnabled() {
  // Must come before the return line, which reads the flag set here.
  UpdateVisibility();
  return material_ && quality_enabled_ && HasSources() && any_visible_;
}

void HeatHazeFX::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                        bool& flip) {
  engine::Graphics::Blit(source, destination);
  // The copy above rights the frame once; the meshes are drawn upright whatever their number.
  flip = false;
  engine::Material* material = material_.Get();
  if (material == nullptr) return;
  for (const auto& ref : sources_) {
    HeatHazeSource* haze = ref.Get();
    engine::Mesh* mesh = haze != nullptr ? haze->GetMesh() : nullptr;
    if (mesh == nullptr) continue;
    engine::RenderTexture::SetActive(destination);
    // Reads from the source, not the target being drawn to, so overlapping hazes do not distort
    // one another's output.
    material->SetTexture(kSourceProperty, source);
    // The material is the same for all sources, so the rest are given up as well; the copied frame
    // stays.
    if (!material->SetPass(0)) return;
    engine::Graphics::DrawMeshNow(mesh, haze->GetTransform()->LocalToWorldMatrix());
  }
}

void HeatHazeFX::RegisterType(engine::TypeBuilder<HeatHazeFX>& t) {
  t.Base<PostFXEffect>()
      .Field("material", &HeatHazeFX::material_)
      .Field("sources", &HeatHazeFX::sources_);
}

}  // namespace cindral
