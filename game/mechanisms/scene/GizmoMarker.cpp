/*
 * Moves a marker by its drive each frame, caps the step, pulls the result back onto the anchor's
 * sphere if there is one, then lets the drive fade.
 */
#include "game/mechanisms/scene/GizmoMarker.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Vector3;

namespace {
bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void GizmoMarker::Start() {
  offset_ = GetTransform()->Position();
  started_ = true;
}

Vector3 GizmoMarker::GetPosition() const { return GetTransform()->Position(); }

void GizmoMarker::SetDriveVector(const Vector3& drive) {
  if (!Finite(drive)) {
    if (!non_finite_logged_) {
      non_finite_logged_ = true;
      engine::Log::Error(engine::Str("A non-finite drive for the marker ", GetGameObject()->Path(),
                                     " was ignored"),
                         this);
    }
    // The last good drive stays in force and keeps fading.
    return;
  }
  drive_ = drive;
}

void GizmoMarker::SetAnchor(engine::Transform* anchor, float radius) {
  anchor_ = anchor;
  radius_ = radius;
}

void GizmoMarker::Update() {
  engine::Transform* t = GetTransform();
  const float dt = engine::Time::DeltaTime();
  Vector3 position = t->Position();
  // Stored before the move, so position minus offset is this frame's travel, including the pull to
  // the sphere.
  offset_ = position;
  Vector3 step = drive_ * dt;
  const float most = max_speed_ * dt;
  // Only the step is capped, not the drive: at 50 units per second and 0.02 s, a drive of 100
  // moves 1 unit instead of 2.
  if (step.Magnitude() > most) step = step.Normalized() * most;
  position += step;
  if (const engine::Transform* anchor = anchor_.Get(); anchor != nullptr && radius_ > 0.0f) {
    Vector3 out = position - anchor->Position();
    // At the centre there is no direction to keep to: stay put.
    if (out.Magnitude() > 1e-6f) position = anchor->Position() + out.Normalized() * radius_;
  }
  t->SetPosition(position);
  // Raising to dt makes the fade independent of frame rate: damping 0.9 leaves a tenth of the
  // drive after one second.
  drive_ *= std::pow(engine::Mathf::Clamp01(1.0f - damping_), dt);
}

void GizmoMarker::RegisterType(engine::TypeBuilder<GizmoMarker>& t) {
  using C = GizmoMarker;
  t.Base<engine::Behaviour>()
      .Field("Damping", &C::damping_)
      .Field("MaxSpeed", &C::max_speed_)
      .Field("Anchor", &C::anchor_)
      .Field("Radius", &C::radius_);
}

}  // namespace cindral
