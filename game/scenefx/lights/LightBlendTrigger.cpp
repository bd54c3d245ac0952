/*
 * Turns the main camera's movement of each frame into a ray against the object's own collider, and
 * toggles the blends under the root on a hit. Start stores the first position, and Update leaves
 * the newest one behind for the next frame.
 */
#include "game/scenefx/lights/LightBlendTrigger.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/scenefx/lights/LightBlend.h"

namespace cindral {

using engine::Log;

void LightBlendTrigger::Start() {
  if (engine::Camera* camera = engine::Camera::Main())
    last_camera_position_ = camera->GetTransform()->Position();
  collider_ = GetComponent<engine::Collider>();
  // Duration 0 puts the blends at their end at once, so the next pass blends back.
  if (apply_at_start_) Trigger(0.0f);
}

void LightBlendTrigger::Trigger(float duration) {
  engine::Transform* root = root_.Get();
  if (root == nullptr) {
    Log::Error("LightBlendTrigger: no root holds the light blends", this);
    return;
  }
  std::vector<LightBlend*> blends =
      root->GetGameObject()->GetComponentsInChildren<LightBlend>(true);
  for (LightBlend* blend : blends) blend->Toggle(duration);
}

void LightBlendTrigger::Update() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  engine::Vector3 position = camera->GetTransform()->Position();
  engine::Vector3 movement = position - last_camera_position_;
  float length = movement.Magnitude();
  // A camera at rest has no direction, and the division by the length below needs it above zero.
  if (length > 0.0f) {
    engine::Collider* collider = collider_.Get();
    if (collider == nullptr) {
      if (!collider_reported_) {
        collider_reported_ = true;
        Log::Error("LightBlendTrigger: there is no collider on the object to pass through", this);
      }
    } else {
      engine::RaycastHit hit;
      // The ray is only as long as the movement, so a collider further ahead is not hit. A ray
      // that starts inside misses, so entering counts and leaving does not.
      if (collider->Raycast(engine::Ray(last_camera_position_, movement / length), hit, length))
        Trigger(duration_);
    }
  }
  // Stored whether or not there was a hit, so no stretch of the path is cast twice.
  last_camera_position_ = position;
}

void LightBlendTrigger::RegisterType(engine::TypeBuilder<LightBlendTrigger>& t) {
  t.Base<engine::Behaviour>()
      .Field("root", &LightBlendTrigger::root_)
      .Field("duration", &LightBlendTrigger::duration_)
      .Field("applyAtStart", &LightBlendTrigger::apply_at_start_)
      .Message("Trigger", &LightBlendTrigger::Trigger);
}

}  // namespace cindral
