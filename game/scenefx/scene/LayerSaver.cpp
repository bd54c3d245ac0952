/*
 * Applies a layer by name to an object and carries that name through saves. Start, the registered
 * message and LoadState all go through SetLayer, which records a name as current only once it has
 * resolved to a layer. SaveState writes the recorded name, and a non-empty one tells Start to
 * leave the layer alone.
 */
#include "game/scenefx/scene/LayerSaver.h"

#include <utility>

#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

namespace {

// Objects inactive at this moment, and everything under them, keep their layer.
void SetLayerOnActive(engine::Transform* transform, int layer) {
  engine::GameObject* object = transform->GetGameObject();
  // Returning here skips the whole branch, since whatever lies under an inactive object is
  // inactive in the hierarchy too.
  if (!object->ActiveInHierarchy()) return;
  object->SetLayer(layer);
  for (int i = 0; i < transform->ChildCount(); ++i) SetLayerOnActive(transform->GetChild(i), layer);
}

}  // namespace

void LayerSaverState::RegisterFields(SavedStateBuilder<LayerSaverState>& b) {
  b.Base<SavedState>().Field("layerName", &LayerSaverState::layer_name);
}

void LayerSaver::Start() {
  // A layer restored from the save before the first frame is kept.
  if (current_layer_name_.empty()) SetLayer(layer_name_);
}

void LayerSaver::SetLayer(std::string layer_name) {
  int layer = engine::LayerMask::NameToLayer(layer_name);
  // Leaving before the name is stored keeps the current name, and so the next save, on the last
  // layer that was really applied.
  if (layer < 0) return;
  current_layer_name_ = std::move(layer_name);
  if (include_children_) {
    SetLayerOnActive(GetTransform(), layer);
  } else {
    GetGameObject()->SetLayer(layer);
  }
}

std::unique_ptr<SavedState> LayerSaver::CreateSavedState() {
  return std::make_unique<LayerSaverState>();
}

void LayerSaver::SaveState(SavedState& state) {
  if (auto* record = dynamic_cast<LayerSaverState*>(&state))
    record->layer_name = current_layer_name_;
}

void LayerSaver::LoadState(const SavedState& state, int) {
  if (const auto* record = dynamic_cast<const LayerSaverState*>(&state))
    SetLayer(record->layer_name);
}

void LayerSaver::RegisterType(engine::TypeBuilder<LayerSaver>& t) {
  t.Base<SaveableBehaviour>()
      .Field("layerName", &LayerSaver::layer_name_)
      .Field("includeChildren", &LayerSaver::include_children_)
      .Message("SetLayer", &LayerSaver::SetLayer);
}

}  // namespace cindral
