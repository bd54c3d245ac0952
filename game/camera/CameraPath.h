#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "engine/spline/Spline.h"
#include "game/camera/CameraTransitionSettings.h"

namespace cindral {

// A camera flight curve between two faces and the camera's progress along it. The camera
// transition steers toward the point Advance hands out and looks toward the look-ahead point.
class CameraPath : public engine::Behaviour {
 public:
  void Awake() override;

  void StartForward(bool look_back);
  void StartReversed(bool look_back);
  // Moves the progress by step (once the camera has come within reach of the curve's start),
  // writes the path point into point and the look-ahead point into look_ahead; true, with the
  // progress reset, once the end is reached.
  bool Advance(engine::Vector3& point, engine::Vector3& look_ahead, float step, float reach,
               float look_ahead_distance);
  float DistanceToEnd() const;
  // After the space the path lives in was scaled.
  void Rescale(float factor);

  bool IsOnPath() const { return on_path_; }
  bool LookBack() const { return look_back_; }
  bool IsReversed() const { return reverse_; }
  float Distance() const { return distance_; }
  // The camera's up while on this path.
  engine::Vector3 Up() const;

  engine::Spline* GetSpline() const { return spline_.Get(); }
  void SetSpline(engine::Spline* spline) { spline_ = spline; }
  CameraTransitionSettings* Settings() const { return settings_.Get(); }
  void SetSettings(CameraTransitionSettings* settings) { settings_ = settings; }
  engine::Transform* EndPoint() const { return end_point_.Get(); }
  void SetEndPoint(engine::Transform* point) { end_point_ = point; }
  void SetUpVector(const engine::Vector3& up, bool local_space) {
    up_vector_ = up;
    up_in_local_space_ = local_space;
  }

  static void RegisterType(engine::TypeBuilder<CameraPath>& t);

 private:
  float Length() const;
  engine::Vector3 PointAt(float distance) const;
  // False, with one error logged, without a spline of at least two points.
  bool Usable() const;

  engine::Ref<engine::Spline> spline_;
  engine::Ref<CameraTransitionSettings> settings_;
  bool up_in_local_space_ = false;
  engine::Vector3 up_vector_ = engine::Vector3::Up();
  engine::Ref<engine::Transform> end_point_;
  bool reverse_ = false;
  float distance_ = 0.0f;
  bool on_path_ = false;
  bool look_back_ = false;
  mutable bool reported_ = false;
};

}  // namespace cindral
