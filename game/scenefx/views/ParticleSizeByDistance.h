#pragma once

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Sets the largest particle size (a share of the screen) by the main camera's distance:
// near size at and inside the near distance, far size at and beyond the far one.
class ParticleSizeByDistance : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  void SetDistances(float near_distance, float far_distance) {
    near_distance_ = near_distance;
    far_distance_ = far_distance;
  }
  void SetSizes(float near_size, float far_size) {
    near_size_ = near_size;
    far_size_ = far_size;
  }

  static void RegisterType(engine::TypeBuilder<ParticleSizeByDistance>& t);

 private:
  float near_distance_ = 1.0f;
  float far_distance_ = 20.0f;
  float near_size_ = 0.01f;
  float far_size_ = 0.03f;
  engine::Ref<engine::ParticleSystemRenderer> renderer_;
  bool missing_logged_ = false;
};

}  // namespace cindral
