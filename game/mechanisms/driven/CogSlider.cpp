/*
 * Moves a rack along a straight track by turns measured in teeth, and holds back the cog that
 * drives it at the ends of the track. A driver first asks GetAllowedTurn how much of a turn fits,
 * then passes that amount to Turn, which moves the part and raises the end events. The two share
 * at_end_, so Turn relies on the query made just before it.
 */
#include "game/mechanisms/driven/CogSlider.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace cindral {

void CogSlider::Start() {
  DrivenCogBase::Start();
  direction_ = direction_.Normalized();
  engine::Transform* t = GetTransform();
  // Local position is measured in the parent's axes, so the direction is turned into them once,
  // before the spin in Update can change the rotation.
  parent_direction_ = t->LocalRotation() * direction_;
  if (start_fraction_ != 0.0f) {
    t->SetLocalPosition(t->LocalPosition() + parent_direction_ * travel_ * start_fraction_);
  }
  fraction_ = start_fraction_;
  SetEnabled(false);
}

void CogSlider::Update() {
  GetTransform()->Rotate(spin_axis_, spin_speed_ * engine::Time::DeltaTime(), engine::Space::kSelf);
}

bool CogSlider::HasTeeth() {
  if (teeth_ > 0) return true;
  if (!reported_) {
    engine::Log::Error(engine::Str("CogSlider '", GetGameObject()->Name(), "': ", teeth_,
                                   " teeth take no turn"),
                       this);
    reported_ = true;
  }
  return false;
}

float CogSlider::GetAllowedTurn(float x) {
  // A locked or toothless slider allows 0, which also stops the cog that drives it.
  if (locked_ || !HasTeeth()) return 0.0f;
  at_end_ = false;
  float teeth = static_cast<float>(teeth_);
  float f = x / teeth;
  // With 10 teeth at fraction 0.75, a turn of 5 asks for 0.5 and is cut to 0.25, so 2.5 teeth are
  // returned.
  if (f > 0.0f && fraction_ + f > 1.0f) {
    at_end_ = true;
    f = 1.0f - fraction_;
  } else if (f <= 0.0f && fraction_ + f < 0.0f) {
    at_end_ = true;
    f = -fraction_;
  }
  return f * teeth;
}

void CogSlider::Turn(float x) {
  if (locked_ || !HasTeeth()) return;
  float f = x / static_cast<float>(teeth_);
  engine::Transform* t = GetTransform();
  t->SetLocalPosition(t->LocalPosition() + parent_direction_ * travel_ * f);
  fraction_ += f;
  // Only a turn that was cut raises an event; one that just fits raises none, even when it lands
  // exactly on an end.
  if (!at_end_) return;
  constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
  if (fraction_ >= 1.0f - kEpsilon) {
    ReachedEnd.Invoke(this);
  } else if (fraction_ <= kEpsilon) {
    ReachedStart.Invoke(this);
  }
}

std::unique_ptr<SavedState> CogSlider::CreateSavedState() {
  return std::make_unique<CogSliderState>();
}

void CogSlider::SaveState(SavedState& state) {
  DrivenCogBase::SaveState(state);
  auto* record = dynamic_cast<CogSliderState*>(&state);
  if (record == nullptr) return;
  record->local_position = GetTransform()->LocalPosition();
  record->fraction = fraction_;
  record->locked = locked_;
}

void CogSlider::LoadState(const SavedState& state, int version) {
  DrivenCogBase::LoadState(state, version);
  const auto* record = dynamic_cast<const CogSliderState*>(&state);
  if (record == nullptr) return;
  // The saved position already contains the shift for the start fraction, so it replaces the
  // current one.
  GetTransform()->SetLocalPosition(record->local_position);
  fraction_ = record->fraction;
  locked_ = record->locked;
}

void CogSlider::RegisterType(engine::TypeBuilder<CogSlider>& t) {
  using C = CogSlider;
  t.Base<DrivenCogBase>()
      .Field("Direction", &C::direction_)
      .Field("Travel", &C::travel_)
      .Field("StartFraction", &C::start_fraction_)
      .Field("Teeth", &C::teeth_)
      .Field("Locked", &C::locked_)
      .Field("SpinAxis", &C::spin_axis_)
      .Field("SpinSpeed", &C::spin_speed_);
}

}  // namespace cindral
