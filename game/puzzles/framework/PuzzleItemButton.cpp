/*
 * Moves a button in and out by its press offset and turns touches into sounds, events and solving.
 * OnTouchStart runs Press and OnTouchEnd may run Release, with the option flags choosing which of
 * them solves or unsolves the item. Press adds the offset to the current position but Release puts
 * back rest_position_, so Start and the pop-up moves have to keep that field right. LoadState may
 * run before Start, and is_pressed_ tells Start that the button has already been pushed.
 */
#include "game/puzzles/framework/PuzzleItemButton.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Vector3;

namespace {
bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

void PuzzleItemButton::Start() {
  PuzzleItem::Start();
  // If LoadState has already pushed the button from z = 5 to 5.5, this reads 5.5 and the
  // correction below brings the rest back to 5.
  rest_position_ = GetTransform()->LocalPosition();
  // Restored as pressed before its first frame: the rest is one push back out.
  if (is_pressed_) rest_position_ -= PressOffset();
}

void PuzzleItemButton::OnTouchStart(TouchRecord& touch) {
  Press();
  if (solve_on_touch_) ItemSolved();
}

void PuzzleItemButton::OnTouchEnd(TouchRecord& touch) {
  // Release comes before solving: with unsolve_on_release_ set, the opposite order would leave the
  // button unsolved.
  if (!stays_pressed_) Release();
  if (solves_button_ && !solve_on_touch_) ItemSolved();
}

void PuzzleItemButton::Press() {
  if (is_pressed_) {
    Release();
    return;
  }
  engine::Transform* transform = GetTransform();
  transform->SetLocalPosition(transform->LocalPosition() + PressOffset());
  if (press_sound_.IsValid()) press_sound_.PlayAttached(transform);
  ButtonPressed.Invoke(this);
  is_pressed_ = true;
}

void PuzzleItemButton::Release() {
  if (!is_pressed_) return;
  engine::Transform* transform = GetTransform();
  // Setting the stored rest, rather than subtracting the offset, brings the button home even if
  // its rotation or distance changed while it was pressed.
  transform->SetLocalPosition(rest_position_);
  if (release_sound_.IsValid()) release_sound_.PlayAttached(transform);
  ButtonReleased.Invoke(this);
  if (unsolve_on_release_) Unsolve();
  // Cleared last, so handlers of ButtonReleased still see IsPressed as true.
  is_pressed_ = false;
}

void PuzzleItemButton::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  if (!pop_up_when_active_) return;
  engine::Transform* transform = GetTransform();
  if (state == kActive) {
    transform->SetLocalPosition(transform->LocalPosition() - PressOffset());
  } else if (state == kDisabled) {
    transform->SetLocalPosition(transform->LocalPosition() + PressOffset());
  } else {
    return;
  }
  // The moved position becomes the rest, so a later Release returns to the popped-up place, such
  // as 5 - 0.5 = 4.5.
  rest_position_ = transform->LocalPosition();
}

Vector3 PuzzleItemButton::PressOffset() const {
  // The direction is not normalized, so its length scales the travel: (0, 0, 2) with a distance of
  // 0.5 moves 1 unit.
  return GetTransform()->LocalRotation() * press_direction_ * press_distance_;
}

void PuzzleItemButton::SetRestPosition(const Vector3& local_position) {
  if (!IsFinite(local_position)) {
    ReportNonFinite("rest position");
    return;
  }
  // Only stores the value: the button does not move until a Release, and Start overwrites it with
  // the current position.
  rest_position_ = local_position;
}

void PuzzleItemButton::SetPressDirection(const Vector3& direction) {
  if (!IsFinite(direction)) {
    ReportNonFinite("press direction");
    return;
  }
  press_direction_ = direction;
}

void PuzzleItemButton::SetPressDistance(float distance) {
  if (!std::isfinite(distance)) {
    ReportNonFinite("press distance");
    return;
  }
  press_distance_ = distance;
}

std::unique_ptr<SavedState> PuzzleItemButton::CreateSavedState() {
  return std::make_unique<ButtonState>();
}

void PuzzleItemButton::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  if (auto* record = dynamic_cast<ButtonState*>(&state)) record->pressed = is_pressed_;
}

void PuzzleItemButton::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const ButtonState*>(&state);
  // Only a button that stays pressed comes back pressed; one already pressed is not pushed
  // twice.
  if (record == nullptr || !record->pressed || !stays_pressed_ || is_pressed_) return;
  // Set here rather than through Press, so a restore plays no sound and raises no event.
  is_pressed_ = true;
  engine::Transform* transform = GetTransform();
  transform->SetLocalPosition(transform->LocalPosition() + PressOffset());
}

void PuzzleItemButton::RegisterType(engine::TypeBuilder<PuzzleItemButton>& t) {
  t.Base<PuzzleItem>()
      .Description("A button.  Solves when released.")
      .Field("PressDirection", &PuzzleItemButton::press_direction_)
      .Field("PressDistance", &PuzzleItemButton::press_distance_)
      .Field("PressSound", &PuzzleItemButton::press_sound_)
      .Field("ReleaseSound", &PuzzleItemButton::release_sound_)
      .Field("SolvesButton", &PuzzleItemButton::solves_button_)
      .Field("StaysPressed", &PuzzleItemButton::stays_pressed_)
      .Field("PopUpWhenActive", &PuzzleItemButton::pop_up_when_active_)
      .Field("SolveOnTouch", &PuzzleItemButton::solve_on_touch_)
      .Field("UnsolveOnRelease", &PuzzleItemButton::unsolve_on_release_)
      .Message("OnTouchStart", &PuzzleItemButton::OnTouchStart)
      .Message("OnTouchEnd", &PuzzleItemButton::OnTouchEnd)
      .Message("Press", &PuzzleItemButton::Press)
      .Message("Release", &PuzzleItemButton::Release);
}

}  // namespace cindral
