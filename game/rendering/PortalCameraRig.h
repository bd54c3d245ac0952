#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace cindral {

// Carries the player's view through a portal: while a clip plays on an animated camera the rig
// blends onto it, then it settles so that its view point lands on the end transform. The
// suspended behaviour (the camera driver) is off meanwhile.
//
// Settling moves a fixed fraction of the way each frame, not each second.
class PortalCameraRig : public engine::Behaviour {
 public:
  static constexpr float kApproachFraction = 0.1f;
  static constexpr float kSettlePositionFraction = 0.05f;
  static constexpr float kSettleRotationFraction = 0.1f;
  static constexpr float kSettleNearFraction = 0.1f;
  static constexpr float kArrivalTolerance = 0.01f;

  void Update() override;

  void Play(engine::GameObject* animated_object, std::string clip_name,
            engine::Transform* end_transform, float blend_speed);
  bool IsPlaying() const { return is_playing_; }
  float Blend() const { return blend_; }

  void SetSuspendedBehaviour(engine::Behaviour* behaviour) { suspended_behaviour_ = behaviour; }
  void SetViewPoint(engine::Transform* point) { view_point_ = point; }
  // The main camera glides to the target first; the clip of the next Play starts on arrival.
  void SetApproachFirst(engine::Transform* target) {
    approach_target_ = target;
    approach_first_ = true;
  }

  static void RegisterType(engine::TypeBuilder<PortalCameraRig>& t);

 private:
  // The view point's pose in the rig's space, kept for settling.
  void CaptureViewPoint();
  void PlayClip();
  void Follow();
  // True once the view point is on the end transform.
  bool Settle();
  void Finish();
  engine::Camera* RigCamera() const;

  engine::Ref<engine::Behaviour> suspended_behaviour_;
  engine::Ref<engine::Transform> view_point_;
  bool is_playing_ = false;
  engine::Ref<engine::Transform> approach_target_;
  engine::Ref<engine::Transform> end_transform_;
  engine::Ref<engine::Animation> clip_animation_;
  engine::Ref<engine::Camera> animated_camera_;
  float blend_ = 0.0f;
  engine::Vector3 local_offset_;
  engine::Quaternion relative_rotation_;
  float blend_speed_ = 1.0f;
  bool approach_first_ = false;
  std::string clip_name_;
};

}  // namespace cindral
