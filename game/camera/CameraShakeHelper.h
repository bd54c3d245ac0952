#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/camera/CameraShakeData.h"

namespace cindral {

class CameraController;

// Plays named camera shakes on the camera driver beside it: for the shake's duration it feeds
// the driver's noise speed and magnitude from the shake's curves. Enabled only while a shake
// runs.
class CameraShakeHelper : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  // The first listed shake of that name restarts from time 0; an unknown name does nothing.
  void Shake(const std::string& name, float duration, float magnitude);
  // Whether a listed shake has that name.
  bool HasShake(const std::string& name) const;

  void SetShakes(std::vector<engine::Ref<CameraShakeData>> shakes) { shakes_ = std::move(shakes); }
  CameraShakeData* Current() const { return current_.Get(); }
  float Elapsed() const { return elapsed_; }

  static void RegisterType(engine::TypeBuilder<CameraShakeHelper>& t);

 private:
  void Apply();

  std::vector<engine::Ref<CameraShakeData>> shakes_;
  engine::Ref<CameraController> controller_;
  engine::Ref<CameraShakeData> current_;
  float duration_ = 0.0f;
  float elapsed_ = 0.0f;
  float magnitude_ = 0.0f;
};

}  // namespace cindral
