#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/core/TouchRecord.h"
#include "game/frontend/CanvasGroupTween.h"

namespace cindral {

// Lets a finger spin the menu's 3D object (this component's parent): swipes set a yaw and a
// pitch speed that decay fast, the object never turns further than a small angle from where it
// rested at start, and some interface graphics fade while it faces away from a target.
class SwipeSpinner : public engine::Behaviour {
 public:
  static constexpr const char* kReferenceName = "SwipeSpinnerReference";

  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  // Adjusts the speeds so that this frame's turn of p ends on the limit, when it would pass it.
  void ApplyLimit(engine::Transform* p, float dt);
  // The rotation itself, or the nearest one on the limit; true when it was clamped.
  bool ClampToReference(engine::Quaternion& candidate) const;

  float YawSpeed() const { return yaw_speed_; }
  float PitchSpeed() const { return pitch_speed_; }
  void SetSpeeds(float yaw, float pitch);
  void SetMaxAngle(float degrees) { max_angle_ = degrees; }
  void SetOverlay(CanvasGroupTween* overlay) { overlay_ = overlay; }
  void SetTarget(engine::Transform* target, std::vector<engine::Ref<engine::Graphic>> graphics);
  engine::Transform* Reference() const { return reference_.Get(); }

  static void RegisterType(engine::TypeBuilder<SwipeSpinner>& t);

 private:
  float sensitivity_ = 0.07f;
  float damping_ = 0.99f;
  float max_angle_ = 12.0f;
  engine::Ref<CanvasGroupTween> overlay_;
  engine::Ref<engine::Transform> target_;
  std::vector<engine::Ref<engine::Graphic>> graphics_;
  float power_ = 10.0f;
  float bias_ = 0.2f;
  float yaw_speed_ = 0.0f;
  float pitch_speed_ = 0.0f;
  engine::Ref<engine::Transform> reference_;
};

}  // namespace cindral
