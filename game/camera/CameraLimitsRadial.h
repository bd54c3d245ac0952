#pragma once

#include "game/camera/CameraLimits.h"

namespace cindral {

// Orbits the pivot within a cone about the view's direction; the cone is enforced on the pose
// rather than on the velocity.
class CameraLimitsRadial : public CameraLimits {
 public:
  bool ConstrainRotation(engine::Quaternion& rotation) override {
    return ClampToCone(rotation, cone_angle_);
  }
  void Look(CameraLimitsState& state, engine::Transform* camera, float speed) override {
    LookRadial(state, camera, speed);
  }
  void Drag(CameraLimitsState& state, const TouchRecord& touch) override {
    DragOrbit(state, touch);
  }
  void GetEntryPose(engine::Vector3& position, engine::Quaternion& rotation,
                    bool use_default_look) override;

  void SetConeAngle(float degrees) { cone_angle_ = degrees; }

  static void RegisterType(engine::TypeBuilder<CameraLimitsRadial>& t);

 private:
  float cone_angle_ = 90.0f;
};

}  // namespace cindral
