#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class ThreeStateMotion;
class VisibilityController;

// Turns the angle between an axis and the direction to a subject into a motion value: 1
// straight ahead, falling to 0 at MaxAngle; drives a motion with it and shows a renderer while
// the value is above zero.
class ViewAngleMotionDriver : public SaveableBehaviour {
 public:
  void Update() override;

  // 0..1; 0 when the angle range is empty.
  float ComputeValue() const;
  // Whether the motion should follow the value; switches the renderer.
  bool UpdateRenderer(float value);
  void SetUseTargets(bool use) { use_targets_ = use; }

  void SetMotion(ThreeStateMotion* motion);
  void SetSubject(engine::Transform* subject) { subject_ = subject; }
  void SetAxis(engine::Transform* axis) { axis_ = axis; }
  void SetAngles(float min_angle, float max_angle) {
    min_angle_ = min_angle;
    max_angle_ = max_angle;
  }
  void SetTargetBFactor(float factor) { target_b_factor_ = factor; }
  void SetRenderer(engine::Renderer* renderer) { renderer_ = renderer; }
  void SetVisibility(VisibilityController* visibility);

  static void RegisterType(engine::TypeBuilder<ViewAngleMotionDriver>& t);

 private:
  engine::Ref<ThreeStateMotion> motion_;
  engine::Ref<engine::Transform> subject_;
  engine::Ref<engine::Transform> axis_;
  float min_angle_ = 0.0f;
  float max_angle_ = 0.0f;
  bool use_targets_ = false;
  float target_b_factor_ = 0.5f;
  engine::Ref<engine::Renderer> renderer_;
  engine::Ref<VisibilityController> visibility_;
};

}  // namespace cindral
