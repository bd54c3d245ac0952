/*
 * Sends each sampled value straight to its binding, unless it is a rotation part, which waits in a
 * per-transform entry until Finish sets the whole quaternion.
 */
#include "engine/anim/AnimationPose.h"

#include <cmath>

#include "engine/anim/AnimationBinding.h"
#include "engine/scene/Transform.h"

namespace engine {

void AnimationPose::Write(const AnimationBinding& binding, float value) {
  if (binding.GetKind() != AnimationBinding::Kind::kRotation) {
    binding.Write(value);
    return;
  }
  auto* transform = static_cast<Transform*>(binding.Target());
  if (transform == nullptr || !std::isfinite(value)) return;
  PendingRotation* pending = nullptr;
  for (auto& p : rotations_) {
    if (p.transform == transform) pending = &p;
  }
  if (pending == nullptr) {
    // Starts from the current rotation, so parts without a curve keep their values: curves for y
    // and w alone leave x and z alone.
    rotations_.push_back({transform, transform->LocalRotation()});
    pending = &rotations_.back();
  }
  Quaternion& q = pending->rotation;
  switch (binding.Axis()) {
    case 0: q.x = value; break;
    case 1: q.y = value; break;
    case 2: q.z = value; break;
    default: q.w = value; break;
  }
}

void AnimationPose::Finish() {
  for (auto& p : rotations_) {
    Transform* transform = p.transform.Get();
    if (transform == nullptr) continue;
    const Quaternion& q = p.rotation;
    float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // A sum near zero or overflowing cannot be normalised, so the transform keeps its old
    // rotation.
    if (norm > 1e-12f && std::isfinite(norm)) transform->SetLocalRotation(q);
  }
  rotations_.clear();
}

}  // namespace engine
