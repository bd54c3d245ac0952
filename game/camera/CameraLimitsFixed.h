/*
 * Declares the limits for a camera that copies the view's pose, with one follow step shared by two
 * update calls and a settle timer that restarts at each captured pose.
 */
#pragma once

#include "game/camera/CameraLimits.h"

namespace cindral {

// Holds the view's own pose: the camera follows the view (smoothly, or settling over
// SettleTime) and cannot be turned.
class CameraLimitsFixed : public CameraLimits {
 public:
  bool ConstrainRotation(engine::Quaternion& rotation) override;
  void Look(CameraLimitsState& state, engine::Transform* camera, float speed) override;
  void LookFixed(CameraLimitsState& state, engine::Transform* camera, float speed) override;
  void BeginDrag(CameraLimitsState& state, const TouchRecord& touch) override;
  void Drag(CameraLimitsState& state, const TouchRecord& touch) override;
  void GetEntryPose(engine::Vector3& position, engine::Quaternion& rotation,
                    bool use_default_look) override;
  void OnCapturePose(engine::Transform* camera) override;

  void SetSmoothFollow(bool smooth) { smooth_follow_ = smooth; }
  void SetFixedRate(bool fixed_rate) { fixed_rate_ = fixed_rate; }
  void SetSettleTime(float seconds) { settle_time_ = seconds; }
  bool IsSettling() const { return settling_; }

  static void RegisterType(engine::TypeBuilder<CameraLimitsFixed>& t);

 private:
  void Follow(engine::Transform* camera, float speed);

  bool smooth_follow_ = true;
  // Chooses the call that follows the view: LookFixed when true, Look when false.
  bool fixed_rate_ = false;
  // In seconds, used only while smooth_follow_ is false; zero snaps to the view on the first step
  // with elapsed time.
  float settle_time_ = 0.4f;
  bool settling_ = false;
  // Seconds gathered by Follow since the last OnCapturePose.
  float settle_timer_ = 0.0f;
};

}  // namespace cindral
