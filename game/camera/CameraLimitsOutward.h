#pragma once

#include "game/camera/CameraLimits.h"

namespace cindral {

// The outward kinds: the camera on the pivot's sphere looking away from it, pitch positive
// looking up. They enter looking at the point one unit ahead of the view unless told not to.
class CameraLimitsOutward : public CameraLimits {
 public:
  void Awake() override;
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

  void SetLookAtPointOnEntry(bool look) { look_at_point_on_entry_ = look; }
  const engine::Vector3& LookPoint() const { return look_point_; }

  static void RegisterType(engine::TypeBuilder<CameraLimitsOutward>& t);

 protected:
  // The pitch (relative to the view's unless absolute; an upside-down rotation read from
  // behind) turned about the rotation's right onto [min, max].
  bool ClampOutwardPitch(engine::Quaternion& rotation, bool absolute, float pitch_min,
                         float pitch_max) const;

 private:
  bool look_at_point_on_entry_ = true;
  engine::Vector3 look_point_;
};

}  // namespace cindral
