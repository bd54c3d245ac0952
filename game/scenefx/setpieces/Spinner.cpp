/*
 * Runs a small state machine that swings an object between a rest rotation and two tilted ones.
 * Button events only set the mode and tell the telegraph which slot is taken; the turning happens
 * in Update, frame by frame. While a side is held its two symbol lists are exposed through
 * pointers, and reaching the end resets the telegraph once so that it evaluates them. The
 * component disables itself at rest, and SetMode wakes it for the next press.
 */
#include "game/scenefx/setpieces/Spinner.h"

#include <limits>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "game/puzzles/families/PuzzleItemTelegraph.h"

namespace cindral {

using engine::Quaternion;

void Spinner::Start() {
  if (PuzzleItemButton* a = button_a_.Get()) {
    subscriptions_.emplace_back(a->ButtonPressed.Add(this, &Spinner::OnButtonAPressed));
    subscriptions_.emplace_back(a->ButtonReleased.Add(this, &Spinner::OnButtonReleased));
  }
  if (PuzzleItemButton* b = button_b_.Get()) {
    subscriptions_.emplace_back(b->ButtonPressed.Add(this, &Spinner::OnButtonBPressed));
    subscriptions_.emplace_back(b->ButtonReleased.Add(this, &Spinner::OnButtonReleased));
  }
  if (button_a_.Get() == nullptr || button_b_.Get() == nullptr)
    engine::Log::Error("Spinner: a button is missing; that side never turns", this);
  // The end rotations are fixed here from the rest pose, so a later SetAngle has no effect.
  // Multiplying on the right turns about the object's own up; with the default 30 degrees the two
  // ends lie 60 apart.
  rest_rotation_ = GetTransform()->LocalRotation();
  rotation_a_ = rest_rotation_ * Quaternion::AngleAxis(angle_, engine::Vector3::Up());
  rotation_b_ = rest_rotation_ * Quaternion::AngleAxis(-angle_, engine::Vector3::Up());
  current_first_ = nullptr;
  current_second_ = nullptr;
}

void Spinner::SetMode(int mode) {
  if (mode == mode_) return;
  if (mode != kAtRest) SetEnabled(true);
  mode_ = mode;
}

void Spinner::StopBoth() {
  if (PuzzleItemButton* a = button_a_.Get()) a->Release();
  if (PuzzleItemButton* b = button_b_.Get()) b->Release();
}

void Spinner::OnButtonAPressed(engine::Object*, const engine::EventArgs&) {
  // B is let go before the mode is set, because its release handler sets kReleased; in the other
  // order that would overwrite kTurningA.
  if (PuzzleItemButton* b = button_b_.Get()) b->Release();
  SetMode(kTurningA);
  // Side A takes slot 0 of the telegraph and side B slot 1, so two rockers can be held together
  // only in opposite directions.
  if (PuzzleItemTelegraph* owner = owner_.Get()) owner->SetSymbolIndex(this, 0, 0);
}

void Spinner::OnButtonBPressed(engine::Object*, const engine::EventArgs&) {
  if (PuzzleItemButton* a = button_a_.Get()) a->Release();
  SetMode(kTurningB);
  if (PuzzleItemTelegraph* owner = owner_.Get()) owner->SetSymbolIndex(this, 1, 0);
}

void Spinner::OnButtonReleased(engine::Object*, const engine::EventArgs&) {
  SetMode(kReleased);
  if (PuzzleItemTelegraph* owner = owner_.Get()) owner->OnNotchChanged(this);
}

bool Spinner::TurnTowards(const Quaternion& target) {
  engine::Transform* transform = GetTransform();
  transform->SetLocalRotation(Quaternion::RotateTowards(transform->LocalRotation(), target,
                                                        turn_speed_ * engine::Time::DeltaTime()));
  // The bound is the smallest positive float, so only an angle of exactly 0 counts as arrived.
  return Quaternion::Angle(transform->LocalRotation(), target) <
         std::numeric_limits<float>::denorm_min();
}

void Spinner::TurnToSide(const Quaternion& target, const std::vector<std::string>& first,
                         const std::vector<std::string>& second) {
  at_end_ = TurnTowards(target);
  // The lists are offered from the first turning frame, not just at the end. The pointers refer to
  // this object's own vectors, so they must not outlive it.
  current_first_ = &first;
  current_second_ = &second;
  if (at_end_ && !end_notified_) {
    if (PuzzleItemTelegraph* owner = owner_.Get()) owner->Reset();
    end_notified_ = true;
  }
}

void Spinner::Update() {
  switch (mode_) {
    // Lasts a single update. The offer is withdrawn before the telegraph is reset, so it finds no
    // symbols here; the way back starts on the next update.
    case kReleased:
      end_notified_ = false;
      at_end_ = false;
      current_first_ = nullptr;
      current_second_ = nullptr;
      if (PuzzleItemTelegraph* owner = owner_.Get()) owner->Reset();
      SetMode(kReturning);
      break;
    case kReturning:
      // This is also the initial mode: a rocker that starts in its rest pose arrives at once and
      // goes to sleep. SetMode does not enable for kAtRest, so the disabling stands.
      if (TurnTowards(rest_rotation_)) {
        SetEnabled(false);
        SetMode(kAtRest);
      }
      break;
    case kAtRest:
      break;
    case kTurningA:
      TurnToSide(rotation_a_, a_first_, a_second_);
      break;
    case kTurningB:
      TurnToSide(rotation_b_, b_first_, b_second_);
      break;
    default:
      engine::Log::Error("Spinner: unknown mode " + std::to_string(mode_), this);
      break;
  }
}

void Spinner::RegisterType(engine::TypeBuilder<Spinner>& t) {
  using C = Spinner;
  t.Base<engine::Behaviour>()
      .Field("buttonA", &C::button_a_)
      .Field("buttonB", &C::button_b_)
      .Field("angle", &C::angle_)
      .Field("turnSpeed", &C::turn_speed_)
      .Field("bFirstSymbols", &C::b_first_)
      .Field("aFirstSymbols", &C::a_first_)
      .Field("aSecondSymbols", &C::a_second_)
      .Field("bSecondSymbols", &C::b_second_)
      .Message("StopBoth", &C::StopBoth);
}

}  // namespace cindral
