/*
 * Moves the rig in stages driven by Update: an optional approach of the main camera, following the
 * animated camera while the clip plays, and settling once it stops. Play stores the clip and end
 * transform and records where the view point sits relative to the rig; Settle uses that record to
 * work out the rig's final pose. Finish drops the clip reference and hands control back to the
 * suspended behaviour.
 */
#include "game/rendering/PortalCameraRig.h"

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Log;
using engine::Quaternion;
using engine::Vector3;

void PortalCameraRig::Play(engine::GameObject* animated_object, std::string clip_name,
                           engine::Transform* end_transform, float blend_speed) {
  if (animated_object == nullptr) {
    Log::Error("PortalCameraRig::Play: no animated object", this);
    return;
  }
  clip_animation_ = animated_object->GetComponent<engine::Animation>();
  animated_camera_ = animated_object->GetComponent<engine::Camera>();
  clip_name_ = std::move(clip_name);
  blend_speed_ = blend_speed;
  end_transform_ = end_transform;
  is_playing_ = true;
  // Play the clip only after the fields above are set, as PlayClip reads the animation and clip
  // name from them.
  CaptureViewPoint();
  PlayClip();
}

void PortalCameraRig::CaptureViewPoint() {
  engine::Transform* point = view_point_.Get();
  if (point == nullptr) {
    Log::Error("PortalCameraRig: no view point; the rig itself lands on the end transform", this);
    // A zero offset and identity rotation make Settle's target equal to the end transform's own
    // pose.
    local_offset_ = Vector3::Zero();
    relative_rotation_ = Quaternion::Identity();
    return;
  }
  local_offset_ = GetTransform()->InverseTransformPoint(point->Position());
  relative_rotation_ = Quaternion::Inverse(GetTransform()->Rotation()) * point->Rotation();
}

void PortalCameraRig::PlayClip() {
  if (engine::Animation* animation = clip_animation_.Get()) {
    animation->Play(clip_name_);
  } else {
    Log::Error("PortalCameraRig: the animated object has no animation", this);
  }
}

engine::Camera* PortalCameraRig::RigCamera() const {
  return GetComponentInChildren<engine::Camera>(true);
}

void PortalCameraRig::Update() {
  if (approach_first_) {
    engine::Camera* main = engine::Camera::Main();
    engine::Transform* target = approach_target_.Get();
    if (main == nullptr || target == nullptr) {
      Log::Error("PortalCameraRig: no main camera or approach target; the approach is skipped",
                 this);
      approach_first_ = false;
      return;
    }
    engine::Transform* view = main->GetTransform();
    // A tenth of the remaining distance each frame: from 10 units away the first step is 1, the
    // next 0.9, and the tolerance of 0.01 is reached after about 66 frames.
    view->SetPosition(Vector3::Lerp(view->Position(), target->Position(), kApproachFraction));
    if (MathUtil::ApproxEqualVector3(view->Position(), target->Position(), kArrivalTolerance)) {
      approach_first_ = false;
      is_playing_ = true;
      CaptureViewPoint();
      PlayClip();
    }
  } else if (engine::Animation* animation = clip_animation_.Get();
             animation != nullptr && !animation->IsPlaying()) {
    // The null test comes first because Settle dereferences the end transform. Without one the rig
    // finishes where it stands.
    if (end_transform_.Get() == nullptr || Settle()) Finish();
  }

  // Read again because the branches above may have started the clip on arrival or, through Finish,
  // cleared the reference.
  engine::Animation* animation = clip_animation_.Get();
  if (animation != nullptr && animation->IsPlaying()) Follow();
}

void PortalCameraRig::Follow() {
  if (engine::Behaviour* suspended = suspended_behaviour_.Get()) suspended->SetEnabled(false);
  // The blend grows with time and reaches 1 after 1 / blend speed seconds. Each Lerp starts from
  // the rig's current pose, so the steps compound: at 60 frames a second and speed 1 the gap to a
  // still camera shrinks to 59/60, then to 58/60 of that. At 1 the rig sits exactly on the
  // animated camera.
  blend_ = engine::Mathf::Clamp01(blend_ + engine::Time::DeltaTime() * blend_speed_);
  engine::Transform* rig = GetTransform();
  engine::Transform* animated = clip_animation_->GetTransform();
  rig->SetPositionAndRotation(Vector3::Lerp(rig->Position(), animated->Position(), blend_),
                              Quaternion::Lerp(rig->Rotation(), animated->Rotation(), blend_));
  engine::Camera* camera = RigCamera();
  engine::Camera* source = animated_camera_.Get();
  if (camera != nullptr && source != nullptr) {
    camera->SetNearClipPlane(
        engine::Mathf::Lerp(camera->NearClipPlane(), source->NearClipPlane(), blend_));
  }
}

bool PortalCameraRig::Settle() {
  engine::Transform* end = end_transform_.Get();
  engine::Transform* rig = GetTransform();
  // Solves for the rig pose that puts the view point on the end transform: q times the relative
  // rotation must give the end rotation, and t plus the rotated offset the end position. With the
  // end at (20, 0, 5) turned 180 degrees about y and an offset of (0, 0, 1), the rotated offset is
  // (0, 0, -1), so t is (20, 0, 6).
  Quaternion q = end->Rotation() * Quaternion::Inverse(relative_rotation_);
  Vector3 t = end->Position() - q * local_offset_;
  rig->SetPositionAndRotation(Vector3::Lerp(rig->Position(), t, kSettlePositionFraction),
                              Quaternion::Lerp(rig->Rotation(), q, kSettleRotationFraction));
  engine::Camera* camera = RigCamera();
  engine::Camera* source = animated_camera_.Get();
  if (camera != nullptr && source != nullptr) {
    camera->SetNearClipPlane(
        engine::Mathf::Lerp(camera->NearClipPlane(), source->NearClipPlane(), kSettleNearFraction));
  }
  // Position and rotation must both arrive, since they close in at different rates.
  return MathUtil::ApproxEqualVector3(rig->Position(), t, kArrivalTolerance) &&
         MathUtil::ApproxEqualQuaternion(rig->Rotation(), q, kArrivalTolerance);
}

void PortalCameraRig::Finish() {
  if (engine::Animation* animation = clip_animation_.Get()) animation->Stop();
  // Clearing the reference keeps Update from settling and finishing again on later frames.
  clip_animation_.Reset();
  if (engine::Behaviour* suspended = suspended_behaviour_.Get()) suspended->SetEnabled(true);
  blend_ = 0.0f;
  is_playing_ = false;
}

void PortalCameraRig::RegisterType(engine::TypeBuilder<PortalCameraRig>& t) {
  t.Base<engine::Behaviour>()
      .Field("suspendedBehaviour", &PortalCameraRig::suspended_behaviour_)
      .Field("viewPoint", &PortalCameraRig::view_point_)
      .Field("isPlaying", &PortalCameraRig::is_playing_)
      .Field("approachTarget", &PortalCameraRig::approach_target_)
      .Field("endTransform", &PortalCameraRig::end_transform_)
      .Field("clipAnimation", &PortalCameraRig::clip_animation_)
      .Field("animatedCamera", &PortalCameraRig::animated_camera_)
      .Field("blend", &PortalCameraRig::blend_)
      .Field("localOffset", &PortalCameraRig::local_offset_)
      .Field("relativeRotation", &PortalCameraRig::relative_rotation_)
      .Field("blendSpeed", &PortalCameraRig::blend_speed_)
      .Field("approachFirst", &PortalCameraRig::approach_first_)
      .Field("clipName", &PortalCameraRig::clip_name_);
}

}  // namespace cindral
