/*
 * Feeds one amount to two places: the mesh's vertex colours and the camera effect's set of
 * sources. SetAmount does both, and is reached from code, by message and from LoadState. Awake has
 * to cache the mesh first, since without one SetAmount takes the source out of the effect.
 */
#include "game/scenefx/posteffects/HeatHazeSource.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/MeshFilter.h"
#include "game/rendering/PostFXController.h"
#include "game/scenefx/posteffects/HeatHazeFX.h"

namespace cindral {

void HeatHazeSource::Awake() {
  SaveableBehaviour::Awake();
  if (auto* filter = GetComponent<engine::MeshFilter>()) mesh_ = filter->GetMesh();
}

void HeatHazeSource::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  if (auto* haze = PostFXController::GetEffect<HeatHazeFX>()) haze->RemoveSource(this);
}

void HeatHazeSource::SetAmount(float amount) {
  if (!std::isfinite(amount)) {
    engine::Log::Error("Heat haze: an amount that is not a number is ignored", this);
    return;
  }
  amount_ = amount;
  HeatHazeFX* haze = PostFXController::GetEffect<HeatHazeFX>();
  engine::Mesh* mesh = mesh_.Get();
  // Exactly 0.01 registers and 0.005 does not. A missing mesh is treated like an amount below the
  // threshold, but is logged once per component.
  if (amount < kRegisterThreshold || mesh == nullptr) {
    if (mesh == nullptr && !missing_mesh_logged_) {
      missing_mesh_logged_ = true;
      engine::Log::Error("Heat haze: the source has no mesh to draw", this);
    }
    if (haze != nullptr) haze->RemoveSource(this);
    return;
  }
  if (haze != nullptr) haze->AddSource(this);
  std::vector<engine::Color> colors = mesh->Colors();
  // A mesh without colours gets one per vertex, so the loop has elements to fill.
  if (colors.empty()) colors.resize(mesh->VertexCount());
  for (engine::Color& c : colors) c = engine::Color(amount, amount, amount, amount);
  mesh->SetColors(std::move(colors));
}

void HeatHazeSource::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  // Only amount_ is saved, so the colours and the registration are rebuilt from it.
  SetAmount(amount_);
}

void HeatHazeSource::RegisterType(engine::TypeBuilder<HeatHazeSource>& t) {
  t.Base<SaveableBehaviour>()
      .SaveField("amount", &HeatHazeSource::amount_)
      .Message("SetAmount", &HeatHazeSource::SetAmount);
}

}  // namespace cindral
