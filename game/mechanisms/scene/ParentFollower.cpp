/*
 * Moves an object on a damped spring towards its rest point under the parent. The rest offset is
 * captured once, the spring runs on a world-space position of its own, and the transform receives
 * the target plus the scaled lag. When the duration is up, the object is put exactly on the target
 * and the component disables itself.
 */
#include "game/mechanisms/scene/ParentFollower.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

using engine::Vector3;

void ParentFollower::Begin() {
  // SnapToParent can run before Start; the guard keeps the first captured rest offset from being
  // replaced by the snapped position.
  if (begun_) return;
  begun_ = true;
  engine::Transform* t = GetTransform();
  rest_local_ = t->LocalPosition();
  simulated_ = t->Position();
}

void ParentFollower::Start() { Begin(); }

Vector3 ParentFollower::Target() const {
  const engine::Transform* t = GetTransform();
  const engine::Transform* parent = t->Parent();
  return parent != nullptr ? parent->TransformPoint(rest_local_) : rest_local_;
}

void ParentFollower::ResetAndEnable() {
  // simulated_ is kept, so if the parent moved while the follower was disabled, the swing starts
  // from the old place.
  elapsed_ = 0.0f;
  SetEnabled(true);
}

void ParentFollower::SnapToParent(const Vector3& offset) {
  Begin();
  engine::Transform* t = GetTransform();
  const engine::Transform* parent = t->Parent();
  simulated_ = (parent != nullptr ? parent->Position() : Vector3::Zero()) + offset;
  velocity_ = Vector3::Zero();
  t->SetPosition(simulated_);
}

void ParentFollower::SetScale(float scale) {
  if (!std::isfinite(scale)) {
    engine::Log::Warning(engine::Str("A non-finite follower scale for ", GetGameObject()->Path(),
                                     " was ignored"),
                         this);
    return;
  }
  scale_ = scale;
}

void ParentFollower::Update() {
  engine::Transform* t = GetTransform();
  if (t->Parent() == nullptr) {
    if (!parent_logged_) {
      parent_logged_ = true;
      engine::Log::Error(engine::Str("The follower ", GetGameObject()->Path(),
                                     " has no parent to follow; it stops"),
                         this);
    }
    SetEnabled(false);
    return;
  }
  const float dt = engine::Time::DeltaTime();
  const Vector3 target = Target();
  velocity_ += (target - simulated_) * (stiffness_ * dt);
  // Damping of 0.95 leaves 5% of the speed after a second at any frame rate. The clamp keeps the
  // base from going negative, where pow would give NaN.
  velocity_ *= std::pow(engine::Mathf::Clamp01(1.0f - damping_), dt);
  simulated_ += velocity_ * dt;
  elapsed_ += dt;
  if (elapsed_ >= duration_) {
    simulated_ = target;
    velocity_ = Vector3::Zero();
    t->SetPosition(target);
    SetEnabled(false);
    return;
  }
  t->SetPosition(target + (simulated_ - target) * scale_);
}

void ParentFollower::RegisterType(engine::TypeBuilder<ParentFollower>& t) {
  using C = ParentFollower;
  t.Base<engine::Behaviour>()
      .Field("Stiffness", &C::stiffness_)
      .Field("Damping", &C::damping_)
      .Field("Duration", &C::duration_)
      .Field("Scale", &C::scale_)
      .Message("ResetAndEnable", &C::ResetAndEnable);
}

}  // namespace cindral
