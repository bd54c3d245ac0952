/*
 * Each frame turns the subject's direction from the axis into a value, lets that value switch the
 * renderer, and passes it to the motion only if UpdateRenderer agrees. The motion takes it either
 * directly as its value or as new end values, depending on use_targets_.
 */
#include "game/scenefx/motion/ViewAngleMotionDriver.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "game/core/MathUtil.h"
#include "game/nodes/VisibilityController.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {

using engine::Mathf;
using engine::Vector3;

// Defined here, where the full type is included; the header only forward-declares it.
void ViewAngleMotionDriver::SetMotion(ThreeStateMotion* motion) { motion_ = motion; }

void ViewAngleMotionDriver::SetVisibility(VisibilityController* visibility) {
  visibility_ = visibility;
}

float ViewAngleMotionDriver::ComputeValue() const {
  engine::Transform* subject = subject_.Get();
  engine::Transform* axis = axis_.Get();
  if (subject == nullptr || axis == nullptr) return 0.0f;
  Vector3 offset = subject->Position() - axis->Position();
  float distance = offset.Magnitude();
  // A subject sitting on the axis object has no direction; the zero vector avoids a division by
  // zero and makes the dot product 0, which reads as 90 degrees.
  Vector3 d = distance > 1e-5f ? offset / distance : Vector3::Zero();
  // Rounding can push the dot product of unit vectors just past 1, where acos would return NaN.
  float c = Mathf::Clamp(Vector3::Dot(d, axis->Forward()), -1.0f, 1.0f);
  float angle = std::acos(c) * 57.29578f;
  if (c < 0.0f) angle += 90.0f;
  float range = std::fabs(max_angle_ - min_angle_);
  // An empty range (both angles at their default 0) has no fraction to give.
  if (range <= 0.0f) return 0.0f;
  float a = Mathf::Clamp(angle, min_angle_, max_angle_);
  // With angles 0 and 90, a subject at 45 degrees gives 1 - 45 / 90 = 0.5.
  return 1.0f - Mathf::Clamp01(a / range);
}

bool ViewAngleMotionDriver::UpdateRenderer(float value) {
  engine::Renderer* renderer = renderer_.Get();
  if (renderer == nullptr) return false;
  // At zero the renderer goes off and the motion is left as it was, so it keeps its last value
  // instead of being driven to 0.
  if (MathUtil::ApproxEqualDefault(value, 0.0f)) {
    if (renderer->Enabled()) renderer->SetEnabled(false);
    return false;
  }
  // With a visibility controller the renderer is switched on only while that reports visible; when
  // it does not, the renderer is left alone and the motion is not driven.
  if (VisibilityController* visibility = visibility_.Get()) {
    if (!renderer->Enabled() && visibility->IsVisible()) {
      renderer->SetEnabled(true);
      return true;
    }
    return visibility->IsVisible();
  }
  if (!renderer->Enabled()) renderer->SetEnabled(true);
  return true;
}

void ViewAngleMotionDriver::Update() {
  float value = ComputeValue();
  if (!UpdateRenderer(value)) return;
  ThreeStateMotion* motion = motion_.Get();
  if (motion == nullptr) return;
  if (use_targets_) {
    // Moves the end values without starting a move; the motion gets there only when a move runs.
    motion->SetTargetA(value);
    motion->SetTargetB(value * target_b_factor_);
  } else {
    // Can also end a running move, with its event, if the value lands on that move's end.
    motion->SetValue(value);
  }
}

void ViewAngleMotionDriver::RegisterType(engine::TypeBuilder<ViewAngleMotionDriver>& t) {
  using C = ViewAngleMotionDriver;
  t.Base<SaveableBehaviour>()
      .Field("Motion", &C::motion_)
      .Field("Subject", &C::subject_)
      .Field("Axis", &C::axis_)
      .Field("MinAngle", &C::min_angle_)
      .Field("MaxAngle", &C::max_angle_)
      .Field("UseTargets", &C::use_targets_)
      .Field("TargetBFactor", &C::target_b_factor_)
      .Field("Renderer", &C::renderer_)
      .Field("Visibility", &C::visibility_)
      .Message("SetUseTargets", &C::SetUseTargets);
}

}  // namespace cindral
