/*
 * Keeps a current and a target orbit angle and turns the difference into motion: AddAngle moves
 * only the target, and Update then steps the current angle after it, applying the same step as an
 * orbit round the centre and, scaled by the tooth ratio, as a spin. SetAngle skips the stepping
 * and leaves both angles equal, so no movement or Arrived follows from it.
 */
#include "game/mechanisms/scene/PlanetaryCog.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/SegmentMath.h"

namespace cindral {

bool PlanetaryCog::CanRoll() {
  if (own_teeth_ >= 1 && ring_teeth_ >= 1 && centre_.Get() != nullptr) return true;
  if (!setup_logged_) {
    engine::Log::Error(
        engine::Str("PlanetaryCog '", GetGameObject()->Name(), "': ", own_teeth_,
                    " teeth on a ring of ", ring_teeth_,
                    centre_.Get() == nullptr ? " without a centre" : "", " take no turn"),
        this);
    setup_logged_ = true;
  }
  return false;
}

bool PlanetaryCog::IsMoving() const {
  return !MathUtil::ApproxEqualDefault(current_angle_, target_angle_);
}

void PlanetaryCog::AddAngle(float degrees) { target_angle_ += degrees; }

void PlanetaryCog::Update() {
  // IsMoving is asked first, so a badly set up cog logs its error only once it has a turn to take.
  if (!IsMoving() || !CanRoll()) return;
  // With 72 ring teeth a tooth is 5 degrees, so 8 teeth per second orbit at 40 degrees per second.
  float degrees_per_tooth = 360.0f / static_cast<float>(ring_teeth_);
  SegmentMath::Approach step = SegmentMath::Toward(
      current_angle_, target_angle_, speed_ * engine::Time::DeltaTime() * degrees_per_tooth);
  float before = current_angle_;
  current_angle_ = step.value;
  // Within the idle tolerance counts as there, so that Arrived is never missed.
  bool arrived = step.arrived || !IsMoving();
  // Taking the exact target puts the leftover into this frame's orbit, so the steps add up to the
  // angle asked for.
  if (arrived) current_angle_ = target_angle_;
  float orbit = current_angle_ - before;
  // The step is already held in a local here, so a handler that calls AddAngle changes the next
  // frame's step, not this one.
  if (arrived) Arrived.Invoke(this);
  Orbit(orbit);
  GetTransform()->Rotate(engine::Vector3::Forward(),
                         orbit * static_cast<float>(ring_teeth_) / static_cast<float>(own_teeth_),
                         engine::Space::kSelf);
}

void PlanetaryCog::Orbit(float degrees) {
  engine::Transform* t = GetTransform();
  engine::Transform* centre = centre_.Get();
  if (centre == nullptr) return;
  // RotateAround also turns the cog itself. Restoring the rotation leaves a pure change of
  // position, and the callers add the spin separately.
  engine::Quaternion keep = t->Rotation();
  t->RotateAround(centre->Position(), t->Forward(), degrees);
  t->SetRotation(keep);
}

void PlanetaryCog::SetAngle(float degrees, bool spin) {
  current_angle_ = target_angle_ = degrees;
  if (!CanRoll()) return;
  Orbit(degrees);
  if (!spin) return;
  float turned = engine::Mathf::Sign(degrees) * std::fmod(std::fabs(degrees), 360.0f);
  GetTransform()->Rotate(engine::Vector3::Forward(),
                         turned * static_cast<float>(ring_teeth_) / static_cast<float>(own_teeth_),
                         engine::Space::kSelf);
}

void PlanetaryCog::RegisterType(engine::TypeBuilder<PlanetaryCog>& t) {
  using C = PlanetaryCog;
  t.Base<engine::Behaviour>()
      .Field("Centre", &C::centre_)
      .Field("Speed", &C::speed_)
      .Field("OwnTeeth", &C::own_teeth_)
      .Field("RingTeeth", &C::ring_teeth_)
      .Message("AddAngle", &C::AddAngle);
}

}  // namespace cindral
