/*
 * Turns an index sent by an animation event into a shake on the game camera: the index picks an
 * entry, the controller singleton leads to the camera controller, and the helper component there
 * receives the entry's values. Each missing link ends the call silently.
 */
#include "game/scenefx/animation/AnimationCameraShake.h"

#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/core/CindralController.h"

namespace cindral {

void AnimationCameraShake::Shake(int index) {
  if (index < 0 || index >= static_cast<int>(shakes_.size())) return;
  CindralController* controller = CindralController::Instance();
  CameraController* driver = controller != nullptr ? controller->GetCameraController() : nullptr;
  if (driver == nullptr) return;
  auto* helper = driver->GetComponent<CameraShakeHelper>();
  if (helper == nullptr) return;
  // Copied, so the entry stays whole even if the call below leads to SetShakes replacing the list.
  const ShakeEntry entry = shakes_[static_cast<size_t>(index)];
  helper->Shake(entry.shake_name, entry.duration, entry.magnitude);
}

void AnimationCameraShake::RegisterType(engine::TypeBuilder<AnimationCameraShake>& t) {
  t.Base<engine::Behaviour>()
      .Field("Shakes", &AnimationCameraShake::shakes_)
      .Message("Shake", &AnimationCameraShake::Shake);
}

}  // namespace cindral
