/*
 * Turns a crank's motion into cog steps and runs a push test on three pairs of points. Start
 * records the rest positions from which a press works out its targets. The press compares the
 * pairs and picks those targets; Update then moves the pusher through pushing and returning back
 * to idle, or solves and disables the item. Update also locks crank, selector and button against
 * one another and passes the crank's change of angle to the mover, whose driven cog is swapped
 * when the selector settles.
 */
#include "game/puzzles/machines/PuzzleItemSegmentFollower.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"

namespace cindral {

using engine::Vector3;

namespace {

// Gives null for a negative index, one past the end or an empty reference. Callers test for null,
// so lists shorter than kSegments can be used: index 2 in a list of one entry is simply absent.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].Get();
}

}  // namespace

// The caller's flag decides what counts as the same fault. Segments 3 and -1 share one flag, so
// only the first of them is logged.
void PuzzleItemSegmentFollower::ReportOnce(bool& logged, const std::string& what) {
  if (logged) return;
  logged = true;
  engine::Log::Error(
      engine::Str("Configuration error in the crank pusher ", GetGameObject()->Name(), ": ", what),
      this);
}

DrivenCog* PuzzleItemSegmentFollower::SegmentObject(int segment) {
  DrivenCog* cog = At(segment_objects_, segment);
  if (cog == nullptr)
    ReportOnce(segment_logged_, engine::Str("SegmentObjects has no cog for segment ", segment,
                                            "; the selection is left as it was"));
  return cog;
}

// Accepts null, so callers can pass parts that were never set.
void PuzzleItemSegmentFollower::SetItemState(PuzzleItem* item, int state) {
  if (item != nullptr) item->SetState(state);
}

void PuzzleItemSegmentFollower::Start() {
  PuzzleItem::Start();
  DrivenCog* mover = mover_.Get();
  // The dial may not have settled yet, so the cog of segment 0 goes into the train to give the
  // crank something to drive.
  if (DrivenCog* first = SegmentObject(0)) {
    if (mover != nullptr) mover->Driven().emplace_back(first);
  }
  if (mover == nullptr || crank_.Get() == nullptr || pusher_.Get() == nullptr)
    ReportOnce(parts_logged_,
               "Mover, Crank and Pusher are all needed; the missing parts do nothing");
  if (PuzzleItemButton* button = push_button_.Get())
    pressed_ = button->ButtonPressed.Add(this, &PuzzleItemSegmentFollower::OnButtonPressed);
  if (PuzzleItemRotateBetweenPointsWithSegments* selector = selector_.Get())
    settled_ = selector->SettledOnSegment.Add(this, &PuzzleItemSegmentFollower::OnSegmentSettled);
  if (engine::Transform* pusher = pusher_.Get()) {
    rest_position_ = pusher->LocalPosition();
    // The setting is overwritten with the transformed direction, so this must run just once.
    push_direction_ = pusher->TransformDirection(push_direction_);
  }
  current_target_ = rest_position_;
  // Every pushed object moves between the positions taken from the first one.
  if (engine::Transform* first = At(pushed_objects_, 0)) {
    // Objects move against object_direction_. With direction (0, 1, 0), distance 0.5 and rest at
    // the origin, the pushed position is (0, -0.5, 0).
    object_pushed_ = first->LocalPosition() - object_direction_ * object_push_distance_;
    object_rest_ = first->LocalPosition();
  }
  // The pusher first travels to the objects and then along with them: contact 1.0 and object push
  // 0.5 give 1.5.
  full_distance_ = contact_distance_ + object_push_distance_;
  // A restored item keeps the enabled flag it was saved with.
  if (!IsRestored()) SetEnabled(false);
}

// The subscriptions are dropped first, so a later press or settled segment cannot call into a
// destroyed item.
void PuzzleItemSegmentFollower::OnDestroy() {
  pressed_.Reset();
  settled_.Reset();
  PuzzleItem::OnDestroy();
}

void PuzzleItemSegmentFollower::OnSegmentSettled(
    engine::Object*, const PuzzleItemRotateBetweenPointsWithSegments::SegmentEventArgs& args) {
  DrivenCog* mover = mover_.Get();
  DrivenCog* cog = SegmentObject(args.new_segment);
  // Checked before the list is cleared, so a segment without a cog leaves the present one in the
  // train.
  if (mover == nullptr || cog == nullptr) return;
  mover->Driven().clear();
  mover->Driven().emplace_back(cog);
}

// Only decides the outcome and sets the targets; Update does the moving. All three pairs are
// looked at even after one fails, because each failing pair adds its object to misplaced_.
void PuzzleItemSegmentFollower::OnButtonPressed(engine::Object*, const engine::EventArgs&) {
  phase_ = kPushing;
  misplaced_.clear();
  correct_ = true;
  for (int i = 0; i < kSegments; ++i) {
    engine::Transform* check = At(check_points_, i);
    engine::Transform* target = At(target_points_, i);
    if (check == nullptr || target == nullptr) {
      // A pair that cannot be compared never passes.
      ReportOnce(pairs_logged_, "CheckPoints and TargetPoints need three entries each");
      correct_ = false;
      continue;
    }
    if (!MathUtil::ApproxEqualVector3(check->Position(), target->Position(), tolerance_)) {
      // The object shares its index with the pair. If there is none, the test still fails but
      // nothing is pushed for that pair.
      if (engine::Transform* pushed = At(pushed_objects_, i)) misplaced_.emplace_back(pushed);
      correct_ = false;
    }
  }
  push_target_ = rest_position_ + push_direction_ * (correct_ ? correct_distance_ : full_distance_);
  contact_target_ = rest_position_ + push_direction_ * contact_distance_;
  if (correct_) {
    current_target_ = push_target_;
    Correct.Invoke(this);
  } else {
    // On a wrong test the pusher stops at the contact point first, since the objects may start
    // only once it has reached them.
    current_target_ = contact_target_;
    Wrong.Invoke(this);
  }
  SetItemState(crank_.Get(), kDisabled);
}

bool PuzzleItemSegmentFollower::PusherAt(const Vector3& target) const {
  const engine::Transform* pusher = pusher_.Get();
  return pusher != nullptr &&
         MathUtil::ApproxEqualVector3(pusher->LocalPosition(), target, tolerance_);
}

// MoveTowards stops at the target, so a long frame cannot carry the pusher past it.
void PuzzleItemSegmentFollower::MovePusher(float step) {
  if (engine::Transform* pusher = pusher_.Get())
    pusher->SetLocalPosition(Vector3::MoveTowards(pusher->LocalPosition(), current_target_, step));
}

void PuzzleItemSegmentFollower::MoveObjects(const Vector3& towards, float step) {
  for (const auto& ref : misplaced_)
    if (engine::Transform* object = ref.Get())
      object->SetLocalPosition(Vector3::MoveTowards(object->LocalPosition(), towards, step));
}

// The sign gives the direction: from 90 to 67.5 degrees with a step angle of 45 is -0.5 steps.
float PuzzleItemSegmentFollower::CrankSteps(float from, float to) const {
  if (step_angle_ == 0.0f) return 0.0f;
  return (to - from) / step_angle_;
}

void PuzzleItemSegmentFollower::Update() {
  PuzzleItemRotatable* crank = crank_.Get();
  PuzzleItemRotateBetweenPointsWithSegments* selector = selector_.Get();
  bool crank_moving = crank != nullptr && crank->IsMoving();
  bool selector_moving = selector != nullptr && selector->IsMoving();
  // The locks are set anew each frame before the phases run, so a phase that ends in this frame
  // frees the button in the next.
  SetItemState(push_button_.Get(), !crank_moving && phase_ == kIdle ? kActive : kDisabled);
  SetItemState(selector, crank_moving ? kDisabled : kActive);
  SetItemState(crank, selector_moving ? kDisabled : kActive);

  float step = push_speed_ * engine::Time::DeltaTime();
  if (phase_ == kReturning) {
    MovePusher(step);
    if (objects_moving_) {
      MoveObjects(object_rest_, step);
      // The objects travel back only over the stretch they were pushed. Once the pusher is at the
      // contact point it leaves them and goes on to rest alone.
      if (PusherAt(contact_target_)) {
        objects_moving_ = false;
        current_target_ = rest_position_;
      }
    }
    if (PusherAt(rest_position_)) {
      phase_ = kIdle;
      SetItemState(crank, kActive);
    }
  } else if (phase_ == kPushing) {
    MovePusher(step);
    if (!correct_ && !objects_moving_ && PusherAt(contact_target_)) {
      current_target_ = push_target_;
      objects_moving_ = true;
      // The first move ended at the contact point. Without this second one the objects, which move
      // a full step below, would get ahead of the pusher.
      MovePusher(step);
    }
    if (objects_moving_) MoveObjects(object_pushed_, step);
    if (PusherAt(push_target_)) {
      if (correct_) {
        phase_ = kIdle;
        ItemSolved();
        // With Update switched off, nothing sets the three parts active again, so the locks that
        // follow stay.
        SetEnabled(false);
        SetItemState(push_button_.Get(), kDisabled);
        SetItemState(crank, kDisabled);
        SetItemState(selector, kDisabled);
      } else {
        phase_ = kReturning;
        current_target_ = contact_target_;
      }
    }
  }

  if (crank == nullptr) return;
  if (step_angle_ == 0.0f) {
    ReportOnce(step_logged_, "StepAngle is 0; the crank turns no cogs");
    // The angle is followed even when no cog turns, so a later nonzero step angle does not release
    // the whole turn at once.
    last_crank_angle_ = crank->TotalAngle();
    return;
  }
  float steps = CrankSteps(last_crank_angle_, crank->TotalAngle());
  // No turn, no cog events.
  if (steps != 0.0f) {
    if (DrivenCog* mover = mover_.Get()) mover->Turn(steps);
  }
  last_crank_angle_ = crank->TotalAngle();
}

std::unique_ptr<SavedState> PuzzleItemSegmentFollower::CreateSavedState() {
  return std::make_unique<SegmentFollowerState>();
}

void PuzzleItemSegmentFollower::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<SegmentFollowerState*>(&state);
  if (record == nullptr) return;
  record->rotations.clear();
  for (int i = 0; i < kSegments; ++i) {
    DrivenCog* cog = At(segment_objects_, i);
    // A missing cog is stored as the identity, which keeps each rotation at the index of its
    // segment.
    record->rotations.push_back(cog != nullptr ? cog->GetTransform()->LocalRotation()
                                               : engine::Quaternion::Identity());
  }
  record->last_crank_angle = last_crank_angle_;
}

void PuzzleItemSegmentFollower::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const SegmentFollowerState*>(&state);
  if (record == nullptr) return;
  for (int i = 0; i < kSegments && i < static_cast<int>(record->rotations.size()); ++i) {
    if (DrivenCog* cog = At(segment_objects_, i))
      cog->GetTransform()->SetLocalRotation(record->rotations[static_cast<size_t>(i)]);
  }
  // The angle has to match the restored crank, or the next Update would take the difference for a
  // new turn and drive the train. NaN or infinity would spread into the steps, so such a value is
  // not taken over.
  if (std::isfinite(record->last_crank_angle)) {
    last_crank_angle_ = record->last_crank_angle;
  } else {
    engine::Log::Error("A saved crank angle is not finite; the crank pusher keeps 0", this);
  }
}

// Only settings are registered here; the phase, the targets and the other running values are not.
void PuzzleItemSegmentFollower::RegisterType(engine::TypeBuilder<PuzzleItemSegmentFollower>& t) {
  using C = PuzzleItemSegmentFollower;
  t.Base<PuzzleItem>()
      .Field("Mover", &C::mover_)
      .Field("Crank", &C::crank_)
      .Field("PushButton", &C::push_button_)
      .Field("Selector", &C::selector_)
      .Field("SegmentObjects", &C::segment_objects_)
      .Field("CheckPoints", &C::check_points_)
      .Field("TargetPoints", &C::target_points_)
      .Field("Pusher", &C::pusher_)
      .Field("PushedObjects", &C::pushed_objects_)
      .Field("PushDirection", &C::push_direction_)
      .Field("ObjectDirection", &C::object_direction_)
      .Field("ContactDistance", &C::contact_distance_)
      .Field("CorrectDistance", &C::correct_distance_)
      .Field("ObjectPushDistance", &C::object_push_distance_)
      .Field("PushSpeed", &C::push_speed_)
      .Field("StepAngle", &C::step_angle_)
      .Field("Tolerance", &C::tolerance_);
}

}  // namespace cindral
