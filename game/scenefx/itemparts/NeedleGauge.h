#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// A dial needle easing towards a target share (0..1) between two angles about its local axis.
// It runs only while the needle travels and switches itself off on arrival; a new non-zero
// target clicks once.
class NeedleGauge : public engine::Behaviour {
 public:
  // Within this of the target the needle is there.
  static constexpr float kArrived = 0.001f;

  void Awake() override;
  void Update() override;

  // Stores the target; a non-zero one plays the clip at the gauge. The gauge runs until the
  // needle is there (a target of 0 brings it back too).
  void SetTarget(float value);

  float Target() const { return target_; }
  float Value() const { return value_; }
  // The needle's present pose is the empty reading's reference.
  void SetNeedle(engine::Transform* needle) {
    needle_ = needle;
    if (needle != nullptr) rest_rotation_ = needle->LocalRotation();
  }
  void SetAngles(float empty, float full) {
    empty_angle_ = empty;
    full_angle_ = full;
  }
  void SetRate(float rate) { rate_ = rate; }
  void SetClip(engine::AudioClip* clip) { clip_ = clip; }

  static void RegisterType(engine::TypeBuilder<NeedleGauge>& t);

 private:
  void PlaceNeedle();

  engine::Ref<engine::Transform> needle_;
  engine::Vector3 axis_{0.0f, 0.0f, 1.0f};
  float empty_angle_ = 0.0f;
  float full_angle_ = 180.0f;
  float rate_ = 2.0f;
  engine::Ref<engine::AudioClip> clip_;

  float target_ = 0.0f;
  float value_ = 0.0f;
  engine::Quaternion rest_rotation_ = engine::Quaternion::Identity();
};

}  // namespace cindral
