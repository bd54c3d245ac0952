/*
 * Destroys renderers and mesh filters on command and keeps a saved flag, cleaned_, from which the
 * removal can be repeated. Clean does the work and sets the flag; Start and LoadState call it
 * again when the flag is set, so a saved state may arrive before or after the start.
 */
#include "game/scenefx/scene/ChildEffectCleaner.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace cindral {

void ChildEffectCleaner::Start() {
  started_ = true;
  // Already set here when a saved state was applied before the start.
  if (cleaned_) Clean();
}

void ChildEffectCleaner::Clean() {
  engine::GameObject* object = GetGameObject();
  if (include_children_) {
    for (engine::Renderer* renderer : object->GetComponentsInChildren<engine::Renderer>(true))
      engine::Destroy(renderer);
    for (engine::MeshFilter* filter : object->GetComponentsInChildren<engine::MeshFilter>(true))
      engine::Destroy(filter);
  } else {
    if (auto* renderer = object->GetComponent<engine::Renderer>()) engine::Destroy(renderer);
    if (auto* filter = object->GetComponent<engine::MeshFilter>()) engine::Destroy(filter);
  }
  // Set even when nothing was found: what is remembered is the command, not its effect.
  cleaned_ = true;
}

void ChildEffectCleaner::LoadState(const SavedState& state, int version) {
  // A scene restored after its start would otherwise keep what a load says is gone.
  if (started_ && cleaned_) Clean();
}

void ChildEffectCleaner::RegisterType(engine::TypeBuilder<ChildEffectCleaner>& t) {
  t.Base<SaveableBehaviour>()
      .Field("includeChildren", &ChildEffectCleaner::include_children_)
      .SaveField("cleaned", &ChildEffectCleaner::cleaned_)
      .Message("Clean", &ChildEffectCleaner::Clean);
}

}  // namespace cindral
