/*
 * Adds a follower to this object for each effect the post-effect controller lists and binds it to
 * that effect, then asks the controller to refresh. After start, each late update compares the
 * eyepiece state with the remembered one and refreshes when they differ. Followers are not tracked
 * here, so removal searches the object's components for them.
 */
#include "game/playeraids/PostFXStackMirror.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/playeraids/GogglesController.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/PostFXToggleFollower.h"

namespace cindral {

void PostFXStackMirror::Start() {
  CopyEffects();
  // Remembered before the first refresh, so the first late update does not refresh again for the
  // same state.
  eyepiece_on_ = EyepieceOn();
  RefreshController();
}

void PostFXStackMirror::LateUpdate() {
  bool on = EyepieceOn();
  if (on == eyepiece_on_) return;
  eyepiece_on_ = on;
  RefreshController();
}

bool PostFXStackMirror::EyepieceOn() {
  GogglesController* goggles = GogglesController::Instance();
  // Missing goggles count as switched off.
  return goggles != nullptr && goggles->IsActive();
}

void PostFXStackMirror::CopyEffects() {
  // Looked up ahead of the controller check, so the camera is known even when there are no effects
  // to copy.
  camera_ = GetComponent<engine::Camera>();
  PostFXController* controller = PostFXController::Instance();
  if (controller == nullptr) {
    engine::Log::Warning("PostFX: there is no controller to mirror", this);
    return;
  }
  for (PostFXEffect* effect : controller->Effects()) {
    auto* follower = GetGameObject()->AddComponent<PostFXToggleFollower>();
    follower->Bind(effect);
  }
}

void PostFXStackMirror::RemoveEffects(engine::Component* component) {
  if (component == nullptr) {
    engine::Log::Error("PostFX: no component to remove followers from");
    return;
  }
  for (PostFXToggleFollower* follower :
       component->GetGameObject()->GetComponents<PostFXToggleFollower>())
    engine::DestroyImmediate(follower);
}

void PostFXStackMirror::RefreshController() {
  if (PostFXController* controller = PostFXController::Instance()) controller->Refresh();
}

void PostFXStackMirror::RegisterType(engine::TypeBuilder<PostFXStackMirror>& t) {
  t.Base<engine::Behaviour>().Field("camera", &PostFXStackMirror::camera_);
}

}  // namespace cindral
