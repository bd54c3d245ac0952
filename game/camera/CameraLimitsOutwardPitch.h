#pragma once

#include "game/camera/CameraLimits.h"

namespace cindral {

// Holds the camera on the pivot's sphere looking away from it, with an absolute pitch range
// (degrees, positive looking up). It enters looking at the point one unit ahead of the view.
class CameraLimitsOutwardPitch : public CameraLimits {
 public:
  void Awake() override;
  bool ConstrainRotation(engine::Quaternion& rotation) override;
  void Look(CameraLimitsState& state, engine::Transform* camera, float speed) override {
    LookOutward(state, camera, speed);
  }
  void Drag(CameraLimitsState& state, const TouchRecord& touch) override {
    DragOutward(state, touch);
  }
  void GetEntryPose(engine::Vector3& position, engine::Quaternion& rotation,
                    bool use_default_look) override;
  void GetEntryPoseKeepingHeading(engine::Vector3& position, engine::Quaternion& rotation,
                                  bool use_default_look) override;

  void SetPitchRange(float min, float max) {
    pitch_min_ = min;
    pitch_max_ = max;
  }
  void SetLookAtPointOnEntry(bool look) { look_at_point_on_entry_ = look; }
  const engine::Vector3& LookPoint() const { return look_point_; }

  static void RegisterType(engine::TypeBuilder<CameraLimitsOutwardPitch>& t);

 private:
  float pitch_min_ = -45.0f;
  float pitch_max_ = 45.0f;
  bool look_at_point_on_entry_ = true;
  engine::Vector3 look_point_;
};

}  // namespace cindral
