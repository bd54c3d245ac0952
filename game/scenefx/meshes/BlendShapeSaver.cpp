/*
 * Carries a skinned mesh's blend-shape weights through a save. CreateSavedState supplies the
 * record, SaveState fills it in shape order and LoadState writes it back by the same index.
 */
#include "game/scenefx/meshes/BlendShapeSaver.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/Mesh.h"
#include "game/scenefx/meshes/BlendShapeSaverState.h"

namespace cindral {

void BlendShapeSaver::Awake() {
  SaveableBehaviour::Awake();
  if (renderer_.Get() == nullptr) renderer_ = GetComponent<engine::SkinnedMeshRenderer>();
}

// A missing renderer or mesh counts as zero shapes, which lets the loops in SaveState and
// LoadState use the renderer without a null check.
int BlendShapeSaver::ShapeCount() const {
  engine::SkinnedMeshRenderer* renderer = renderer_.Get();
  engine::Mesh* mesh = renderer != nullptr ? renderer->SharedMesh() : nullptr;
  return mesh != nullptr ? mesh->BlendShapeCount() : 0;
}

std::unique_ptr<SavedState> BlendShapeSaver::CreateSavedState() {
  return std::make_unique<BlendShapeSaverState>();
}

void BlendShapeSaver::SaveState(SavedState& state) {
  // The cast is unchecked, and the weights are appended, so the record must be an empty one of the
  // type CreateSavedState makes.
  auto& record = static_cast<BlendShapeSaverState&>(state);
  engine::SkinnedMeshRenderer* renderer = renderer_.Get();
  int count = ShapeCount();
  for (int i = 0; i < count; ++i) record.weights.push_back(renderer->GetBlendShapeWeight(i));
}

void BlendShapeSaver::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const BlendShapeSaverState*>(&state);
  if (record == nullptr) {
    engine::Log::Warning("The saved blend-shape record has no weights; the shapes are kept", this);
    return;
  }
  engine::SkinnedMeshRenderer* renderer = renderer_.Get();
  // Mesh and record may differ in length: 5 saved weights on a mesh of 8 shapes set shapes 0 to 4
  // and leave 5 to 7 as they are.
  int count = std::min(ShapeCount(), static_cast<int>(record->weights.size()));
  for (int i = 0; i < count; ++i) renderer->SetBlendShapeWeight(i, record->weights[i]);
}

void BlendShapeSaver::RegisterType(engine::TypeBuilder<BlendShapeSaver>& t) {
  t.Base<SaveableBehaviour>().Field("skinnedRenderer", &BlendShapeSaver::renderer_);
}

}  // namespace cindral
