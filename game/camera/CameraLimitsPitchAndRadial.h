/*
 * Defines an orbit kind that hands looking, dragging and entering to the shared orbit operations
 * and adds its own constraint.
 */
#pragma once

#include "game/camera/CameraLimits.h"

namespace cindral {

// Orbits the pivot with a pitch range and a cone about the view's direction.
class CameraLimitsPitchAndRadial : public CameraLimits {
 public:
  bool ConstrainRotation(engine::Quaternion& rotation) override;
  void Look(CameraLimitsState& state, engine::Transform* camera, float speed) override {
    LookOrbit(state, camera, speed);
  }
  void Drag(CameraLimitsState& state, const TouchRecord& touch) override {
    DragOrbit(state, touch);
  }
  void GetEntryPose(engine::Vector3& position, engine::Quaternion& rotation,
                    bool use_default_look) override {
    // The constraint can shift the camera along the sphere, so true asks for a second look at the
    // pivot from the new position.
    EntryFromPosition(position, rotation, engine::Vector3::Up(), true);
  }

  void SetPitchRange(float min, float max) {
    pitch_min_ = min;
    pitch_max_ = max;
  }
  void SetConeAngle(float degrees) { cone_angle_ = degrees; }

  static void RegisterType(engine::TypeBuilder<CameraLimitsPitchAndRadial>& t);

 private:
  float pitch_min_ = -20.0f;
  float pitch_max_ = 20.0f;
  float cone_angle_ = 25.0f;
  // When false, the pitch bounds are offsets from the view's pitch: with the view 30 down, -20 to
  // 20 allows 10 to 50 down.
  bool absolute_pitch_ = false;
};

}  // namespace cindral
