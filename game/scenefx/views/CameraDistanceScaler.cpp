/*
 * Sets the object's scale in proportion to its distance from the main camera, capped at the
 * reference distance. Awake stores the authored scale and Update computes from that copy, so the
 * shrinking does not build up from frame to frame.
 */
#include "game/scenefx/views/CameraDistanceScaler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

void CameraDistanceScaler::Awake() { base_scale_ = GetTransform()->LocalScale(); }

void CameraDistanceScaler::Update() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  // Written as a negation so that NaN is refused along with 0 and negative values.
  if (!(reference_distance_ > 0.0f)) {
    // An authored distance of 0 would give the object a scale of NaN.
    if (!bad_distance_logged_)
      engine::Log::Error("CameraDistanceScaler: the reference distance must be above 0", this);
    bad_distance_logged_ = true;
    return;
  }
  float d =
      engine::Vector3::Distance(camera->GetTransform()->Position(), GetTransform()->Position());
  // With a base of (2, 4, 6) and a reference of 20, a distance of 10 gives (1, 2, 3).
  GetTransform()->SetLocalScale(base_scale_ / reference_distance_ *
                                std::min(reference_distance_, d));
}

void CameraDistanceScaler::RegisterType(engine::TypeBuilder<CameraDistanceScaler>& t) {
  t.Base<engine::Behaviour>().Field("referenceDistance",
                                    &CameraDistanceScaler::reference_distance_);
}

}  // namespace cindral
