/*
 * Places its object on a target in each Update, through Follow. With a kept offset, CaptureOffset
 * stores the difference between the two objects and Follow applies it again to the target's
 * current pose. Start captures early if it can; otherwise the first Follow that finds a target
 * does it.
 */
#include "game/scenefx/motion/TransformFollower.h"

#include "engine/scene/Transform.h"

namespace cindral {

void TransformFollower::Start() {
  if (keep_offset_) CaptureOffset();
}

void TransformFollower::CaptureOffset() {
  engine::Component* target = target_.Get();
  if (target == nullptr) return;
  engine::Transform* own = GetTransform();
  engine::Transform* other = target->GetTransform();
  position_offset_ = own->Position() - other->Position();
  // The inverse stands on the right so that rotation_offset_ * other->Rotation() in Follow gives
  // back the own rotation; quaternion products depend on their order.
  rotation_offset_ = own->Rotation() * engine::Quaternion::Inverse(other->Rotation());
  offset_captured_ = true;
}

void TransformFollower::Follow() {
  engine::Component* target = target_.Get();
  if (target == nullptr) {
    // Clearing the flag makes the next target get an offset of its own instead of the old one.
    offset_captured_ = false;
    return;
  }
  engine::Transform* own = GetTransform();
  engine::Transform* other = target->GetTransform();
  if (keep_offset_) {
    if (!offset_captured_) CaptureOffset();
    own->SetPosition(other->Position() + position_offset_);
    if (follow_rotation_) own->SetRotation(rotation_offset_ * other->Rotation());
  } else {
    own->SetPosition(other->Position());
    if (follow_rotation_) own->SetRotation(other->Rotation());
  }
}

void TransformFollower::RegisterType(engine::TypeBuilder<TransformFollower>& t) {
  t.Base<engine::Behaviour>()
      .Field("target", &TransformFollower::target_)
      .Field("keepOffset", &TransformFollower::keep_offset_)
      .Field("followRotation", &TransformFollower::follow_rotation_)
      .Message("Follow", &TransformFollower::Follow);
}

}  // namespace cindral
