/*
 * Each frame, turns the distance between the main camera and this object into a particle size
 * limit by clamping it and mapping it linearly between two sizes.
 */
#include "game/scenefx/views/ParticleSizeByDistance.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Looked up only here, so a renderer added later is not picked up.
void ParticleSizeByDistance::Awake() { renderer_ = GetComponent<engine::ParticleSystemRenderer>(); }

void ParticleSizeByDistance::Update() {
  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  engine::ParticleSystemRenderer* renderer = renderer_.Get();
  if (renderer == nullptr) {
    // The flag is never reset, so the error appears once per component and not every frame.
    if (!missing_logged_)
      engine::Log::Error("ParticleSizeByDistance: no particle renderer on its object", this);
    missing_logged_ = true;
    return;
  }
  float d =
      engine::Vector3::Distance(camera->GetTransform()->Position(), GetTransform()->Position());
  // With the defaults, a distance of 10.5 lies (10.5 - 1) / 19 = 0.5 of the way, giving 0.02.
  d = engine::Mathf::Clamp(d, near_distance_, far_distance_);
  // Equal distances give an inverse lerp of 0 rather than a division by zero.
  renderer->SetMaxParticleSize(engine::Mathf::Lerp(
      near_size_, far_size_, engine::Mathf::InverseLerp(near_distance_, far_distance_, d)));
}

void ParticleSizeByDistance::RegisterType(engine::TypeBuilder<ParticleSizeByDistance>& t) {
  t.Base<engine::Behaviour>()
      .Field("nearDistance", &ParticleSizeByDistance::near_distance_)
      .Field("farDistance", &ParticleSizeByDistance::far_distance_)
      .Field("nearSize", &ParticleSizeByDistance::near_size_)
      .Field("farSize", &ParticleSizeByDistance::far_size_);
}

}  // namespace cindral
