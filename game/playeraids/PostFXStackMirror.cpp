#include "game/playeraids/PostFXStackMirror.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "game/rendering/PostFXController.h"

namespace cindral {

void PostFXStackMirror::Start() { CopyEffects(); }

void PostFXStackMirror::CopyEffects() {
  camera_ = GetComponent<engine::Camera>();
  PostFXController* controller = PostFXController::Instance();
  if (controller == nullptr) {
    engine::Log::Error("PostFXStackMirror: no post-effect controller to mirror", this);
    return;
  }
  for (PostFXEffect* effect : controller->GetComponents<PostFXEffect>())
    bound_.emplace_back(effect);
}

void PostFXStackMirror::RemoveEffects(engine::Component* component) {
  if (component == nullptr) return;
  for (PostFXStackMirror* mirror : component->GetComponents<PostFXStackMirror>())
    mirror->bound_.clear();
}

void PostFXStackMirror::RegisterType(engine::TypeBuilder<PostFXStackMirror>& t) {
  t.Base<engine::Behaviour>().Field("camera", &PostFXStackMirror::camera_);
}

}  // namespace cindral
