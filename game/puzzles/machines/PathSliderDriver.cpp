/*
 * Drives a body along a network of path points with a tilting handle, and moves track pieces at
 * junctions when the body arrives at them. Each frame the handle and the current segment give a
 * move mode, which shifts the follower's target; the follower reports reached points back through
 * the chained handler. A reached point either ends the puzzle, stops the body or starts a
 * coroutine that slides a junction's piece and then resets the links of the path networks. Input
 * is blocked while a piece slides, so every way out of a switch has to pass through FinishSwitch
 * or StopSwitches, which release it. Saving keeps each junction's last settled position and link
 * direction, and loading applies them through the same link code.
 */
#include "game/puzzles/machines/PathSliderDriver.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/ChainedPointHandler.h"

namespace cindral {

using engine::Transform;
using engine::Vector3;

namespace {

using Handler = ChainedPointHandler<PathSliderDriver>;

// Squared, so the fractions built from it are ratios of squares and not of lengths.
float SqrDistance(const Transform* a, const Transform* b) {
  return (a->Position() - b->Position()).SqrMagnitude();
}

bool Held(const TouchInterface* touch) { return touch != nullptr && touch->TouchCount() > 0; }

}  // namespace

// ---- junctions ----

void PathSliderDriver::PathJunction::RegisterStruct(engine::StructBuilder<PathJunction>& b) {
  // CurrentPosition, LinkDirection and Busy are left out: they are run-time state, written by a
  // switch or by loading a save.
  b.Field("Piece", &PathJunction::Piece)
      .Field("PositionA", &PathJunction::PositionA)
      .Field("PositionC", &PathJunction::PositionC)
      .Field("PositionB", &PathJunction::PositionB)
      .Field("CurrentPoint", &PathJunction::CurrentPoint)
      .Field("PointB", &PathJunction::PointB)
      .Field("PointC", &PathJunction::PointC)
      .Field("PointA", &PathJunction::PointA)
      .Field("SlowDownFraction", &PathJunction::SlowDownFraction);
}

// Unset positions are skipped, and the result is null without a piece or without any position. On
// a tie the earlier candidate wins, in the order B, A, C, because the comparison is strict.
Transform* PathSliderDriver::PathJunction::GetNearestPosition() const {
  const Transform* piece = Piece.Get();
  if (piece == nullptr) return nullptr;
  Transform* best = nullptr;
  float best_d = 0.0f;
  for (Transform* candidate : {PositionB.Get(), PositionA.Get(), PositionC.Get()}) {
    if (candidate == nullptr) continue;
    const float d = SqrDistance(candidate, piece);
    if (best == nullptr || d < best_d) {
      best = candidate;
      best_d = d;
    }
  }
  return best;
}

// f is 0 at A and 1 at B: with the ends 4 apart and the piece 3 from B it is 1 - 9/16 = 0.4375.
// The comparisons are exact, so a piece a hair short of an end still counts as between, and so
// does one resting at C unless C is as far from B as A is. Missing parts or coinciding ends give
// false.
bool PathSliderDriver::PathJunction::IsPieceBetweenEnds() const {
  const Transform* piece = Piece.Get();
  const Transform* a = PositionA.Get();
  const Transform* b = PositionB.Get();
  if (piece == nullptr || a == nullptr || b == nullptr) return false;
  const float span = SqrDistance(b, a);
  if (span <= 0.0f) return false;
  const float f = 1.0f - SqrDistance(b, piece) / span;
  return f != 0.0f && f != 1.0f;
}

// ---- lifecycle ----

void PathSliderDriver::Start() {
  SaveableBehaviour::Start();
  if (PathFollower* follower = follower_.Get()) {
    // Spin rebuilds the rotation from this one on every frame, so it has to be taken before the
    // first Update.
    body_initial_rotation_ = follower->GetTransform()->LocalRotation();
    Handler::Attach(follower, this, 0);
  } else {
    engine::Log::Error(engine::Str(GetGameObject()->Path(), "#PathSliderDriver has no Follower"),
                       this);
  }
  // The returned handle keeps the subscription and is reset in OnDestroy, as is the one for the
  // touch release.
  if (PuzzleItemButton* button = direction_button_.Get())
    button_pressed_ = button->ButtonPressed.Add(this, &PathSliderDriver::OnButtonPressed);
  if (PuzzleItemHandle* handle = handle_.Get()) {
    if (TouchInterface* touch = handle->GetTouchInterface())
      handle_released_ = touch->TouchEnded.Add(this, &PathSliderDriver::OnHandleReleased);
  }
  // The first driven step is a third of the normal length; MoveByMode raises the speed to full
  // right after it.
  drive_speed_ = move_speed_ / 3.0f;
}

void PathSliderDriver::OnDisable() {
  // A switch cut short must not leave the input blocked for good.
  StopSwitches();
  SaveableBehaviour::OnDisable();
}

// The switches go first, while the controller can still be unblocked; then the button, touch and
// follower lose their way back to this object.
void PathSliderDriver::OnDestroy() {
  StopSwitches();
  button_pressed_.Reset();
  handle_released_.Reset();
  Handler::Detach(follower_.Get(), this);
  SaveableBehaviour::OnDestroy();
}

void PathSliderDriver::OnChainedPointReport(int, PathFollower* follower, PathSliderPoint* point) {
  OnPointReached(follower, point);
}

// The null check matters because unset goals are null too, and a missing point would otherwise
// match one of them.
bool PathSliderDriver::IsGoal(const PathSliderPoint* point) const {
  return point != nullptr && (point == goal_point_a_.Get() || point == goal_point_b_.Get() ||
                              point == goal_point_c_.Get());
}

// Returns the first goal, in the order A, B, C, that is an end of the follower's current segment.
// It says nothing about distance, so callers measure that themselves.
PathSliderPoint* PathSliderDriver::FindGoalAtFollower() const {
  const PathFollower* follower = follower_.Get();
  if (follower == nullptr) return nullptr;
  for (PathSliderPoint* goal : {goal_point_a_.Get(), goal_point_b_.Get(), goal_point_c_.Get()}) {
    if (goal != nullptr && (goal == follower->FromPoint() || goal == follower->ToPoint()))
      return goal;
  }
  return nullptr;
}

// The root turns the squared fraction into a share of the segment's length: 0.25 becomes 0.5.
// Without a follower the progress is 0.
void PathSliderDriver::UpdateProgress() {
  const PathFollower* follower = follower_.Get();
  progress_ = follower != nullptr ? std::sqrt(follower->GetSquaredFraction()) : 0.0f;
}

// ---- per frame ----

void PathSliderDriver::Update() {
  if (spinning_) {
    if (PathFollower* follower = follower_.Get())
      Spin(follower->GetTransform(), direction_ == 0 ? 1.0f : -1.0f, 1.0f);
  }
  if (finish_spinner_on_) {
    if (Transform* spinner = finish_spinner_.Get())
      Spin(spinner, direction_ == 0 ? -1.0f : 1.0f, finish_spin_factor_);
  }
  // The mode has to be chosen before the move that uses it. Progress is refreshed last, so
  // MoveByMode works with the value from the frame before.
  UpdateHandleMode();
  MoveByMode();
  // The button reads where the body stands on its segment.
  UpdateProgress();
}

// The current z angle is read before the rotation is reset, as the reset would lose the turn made
// so far. At a spin speed of 90 and a factor of 1, a frame of 0.02 s adds 1.8 degrees.
void PathSliderDriver::Spin(Transform* transform, float sign, float factor) {
  const float z = transform->LocalEulerAngles().z;
  transform->SetLocalRotation(body_initial_rotation_);
  transform->Rotate(Vector3::Forward(), z + engine::Time::DeltaTime() * sign * spin_speed_ * factor,
                    engine::Space::kSelf);
}

// On a segment that runs with the handle's own axis, or close to a goal, the handle mode alone
// sets the step. On the crossing axis the sideways tilt picks the sign: mode 0 along z with h =
// -0.3 gives kStepPlusY. On a slanted segment the current mode is kept, so the body carries on as
// before. Handle modes other than 0, 2, 4 and 6 hold.
int PathSliderDriver::ChooseMoveMode(int handle_mode, bool along_y, bool along_z, bool near_goal,
                                     float h, float v, int current) {
  switch (handle_mode) {
    case 0:
    case 4: {
      const int vertical = handle_mode == 0 ? kStepMinusX : kStepPlusX;
      if (along_y || near_goal) return vertical;
      if (along_z) return h <= 0.0f ? kStepPlusY : kStepMinusY;
      return current;
    }
    case 6:
    case 2: {
      const int horizontal = handle_mode == 6 ? kStepPlusY : kStepMinusY;
      // The goal test comes before the crossing axis, so near a goal the tilt sign no longer
      // matters and the body can leave the segment's line.
      if (along_z || near_goal) return horizontal;
      if (along_y) return v > 0.0f ? kStepMinusX : kStepPlusX;
      return current;
    }
    default:
      return kHold;
  }
}

void PathSliderDriver::UpdateHandleMode() {
  PathFollower* follower = follower_.Get();
  PuzzleItemHandle* handle = handle_.Get();
  if (follower == nullptr || handle == nullptr) {
    move_mode_ = kHold;
    return;
  }
  // Unlocked afresh each frame; MoveByMode locks it again if it makes a step, so the lock does not
  // outlast the driving.
  follower->SetInputLocked(false);
  if (!Held(handle->GetTouchInterface())) {
    move_mode_ = kHold;
    return;
  }
  // Both stay false when the follower lacks a point at either end. The segment then counts as
  // slanted and the former mode is kept, unless a goal is near.
  bool along_y = false;
  bool along_z = false;
  if (const PathSliderPoint* from = follower->FromPoint(); from != nullptr) {
    if (const PathSliderPoint* to = follower->ToPoint(); to != nullptr) {
      const Vector3 s =
          (to->GetTransform()->Position() - from->GetTransform()->Position()).Normalized();
      // The absolute value makes the test independent of which end the body started from.
      along_z = MathUtil::ApproxEqual(std::abs(Vector3::Dot(s, Vector3::Forward())), 1.0f, 0.1f);
      if (!along_z)
        along_y = MathUtil::ApproxEqual(std::abs(Vector3::Dot(s, Vector3::Up())), 1.0f, 0.1f);
    }
  }
  const engine::Vector2 d = handle->GetTiltDirection();
  const float h = d.x;
  const float v = -d.y;
  const PathSliderPoint* goal = FindGoalAtFollower();
  const bool near_goal =
      goal != nullptr && Vector3::Distance(follower->GetTransform()->Position(),
                                           goal->GetTransform()->Position()) < 0.5f;
  move_mode_ = ChooseMoveMode(handle->Mode(), along_y, along_z, near_goal, h, v, move_mode_);
}

// Shifts the follower's target by one step on a local axis and leaves the following of it to the
// follower.
void PathSliderDriver::MoveByMode() {
  PathFollower* follower = follower_.Get();
  if (follower == nullptr) return;
  const float p = progress_;
  const Vector3 local = follower->GetTransform()->LocalPosition();
  // If the target has run too far ahead, for instance because the body is stuck, it is pulled back
  // to the body. This comes before the mode is looked at, so it also happens while holding.
  if ((follower->TargetLocalPosition() - local).Magnitude() > follower->MaxTargetLead())
    follower->SetTargetLocalPosition(local);
  const float s = drive_speed_ * engine::Time::DeltaTime();
  Vector3 step;
  switch (move_mode_) {
    case kStepMinusX:
      step = Vector3(-s, 0, 0);
      break;
    case kStepPlusX:
      step = Vector3(s, 0, 0);
      break;
    case kStepPlusY:
      step = Vector3(0, s, 0);
      break;
    case kStepMinusY:
      step = Vector3(0, -s, 0);
      break;
    default:
      return;
  }
  follower->ClampToTargetRadius(step);
  // Changed after s was computed, so the full speed applies from the next frame on.
  drive_speed_ = move_speed_;
  follower->SetInputLocked(true);
  follower->FindNewPath();
  follower->CancelMoveToPoint();
  // Spinning starts once the body has left the first twentieth of its segment. It then stays on,
  // also while holding, until StopBody or a finished switch clears it.
  if (p > 0.05f) spinning_ = true;
}

// ---- button, points, release ----

void PathSliderDriver::OnButtonPressed(engine::Object*, const engine::EventArgs&) {
  // Swaps 0 and 1, even if there is no follower to act on. A running switch is not affected, as it
  // was given its direction when it started.
  direction_ = 1 - direction_;
  const PathFollower* follower = follower_.Get();
  if (follower == nullptr) return;
  // Picks the nearer end of the segment. If the body stands within 0.1 of it, the point is handled
  // as if just reached, so a waiting body sees its junction switch without having to leave and
  // return. The null follower is fine, as OnPointReached ignores that argument.
  PathSliderPoint* point = progress_ >= 0.5f ? follower->ToPoint() : follower->FromPoint();
  if (point != nullptr && Vector3::Distance(follower->GetTransform()->Position(),
                                            point->GetTransform()->Position()) < 0.1f)
    OnPointReached(nullptr, point);
}

// Placing the target on the body itself removes the pull that would otherwise keep it moving.
void PathSliderDriver::StopBody() {
  PathFollower* follower = follower_.Get();
  if (follower == nullptr) return;
  follower->SetTargetLocalPosition(follower->GetTransform()->LocalPosition());
  spinning_ = false;
  follower->CancelMoveToPoint();
}

void PathSliderDriver::OnPointReached(PathFollower*, PathSliderPoint* point) {
  if (point == nullptr) return;
  if (point == finish_point_.Get()) {
    // The finish can be reported again, for example by a button press beside it, but it must
    // disable the controls and raise OnFinished once.
    if (finished_) return;
    finished_ = true;
    finish_spinner_on_ = true;
    if (PuzzleItemHandle* handle = handle_.Get()) {
      handle->CancelTouches();
      handle->SetState(PuzzleItem::kDisabled);
    }
    if (PuzzleItemButton* button = direction_button_.Get()) button->SetState(PuzzleItem::kDisabled);
    // Raised after the flags and control states are set, so listeners find the puzzle already
    // finished.
    OnFinished.Invoke(this);
    return;
  }
  for (size_t j = 0; j < junctions_.size(); ++j) {
    PathJunction& junction = junctions_[j];
    // The first junction waiting at this point handles the report, and the loop returns after it.
    // A junction without a current point cannot match, as point is not null here.
    if (junction.CurrentPoint.Get() != point) continue;
    const PathSliderPoint* current = junction.CurrentPoint.Get();
    // Direction 1 belongs to point A and 0 to point B, as in SwitchRoutine. Point C matches
    // neither, so a body arriving there starts a switch unless C shares its point with the end
    // that is set.
    const bool set_already = (current == junction.PointA.Get() && direction_ == 1) ||
                             (current == junction.PointB.Get() && direction_ == 0);
    // The point alone does not prove that the piece has arrived, because a switch changes
    // CurrentPoint before the piece moves. A piece caught between its ends is therefore sent on
    // its way again.
    if (!junction.IsPieceBetweenEnds() && set_already) {
      StopBody();
    } else {
      StartSwitch(static_cast<int>(j));
    }
    return;
  }
}

void PathSliderDriver::OnHandleReleased(engine::Object*, const engine::EventArgs&) {
  PathFollower* follower = follower_.Get();
  if (follower == nullptr || follower->IsMovingToPoint()) return;
  PathSliderPoint* goal = FindGoalAtFollower();
  if (goal == nullptr) return;
  const float d =
      Vector3::Distance(follower->GetTransform()->Position(), goal->GetTransform()->Position());
  // Under 0.01 the body is as good as on the goal, and beyond the track range it stays where it
  // was let go.
  if (d > 0.01f && d < track_range_) follower->MoveToPoint(goal);
}

// ---- switching ----

PathSliderDriver::RunningSwitch* PathSliderDriver::FindSwitch(int id) {
  for (RunningSwitch& s : switches_) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

void PathSliderDriver::StartSwitch(int junction) {
  spinning_ = true;
  // Stops every running switch, not just the one at this junction, and releases the input that
  // each had blocked.
  if (junctions_[static_cast<size_t>(junction)].Busy) StopSwitches();
  const int id = next_switch_id_++;
  // The record must exist before the coroutine starts, because the routine looks it up by id to
  // note which controller it blocked.
  switches_.push_back(RunningSwitch{id, junction, {}, {}});
  engine::CoroutineRef routine = StartCoroutine(SwitchRoutine(id, junction, direction_));
  // Looked up again because a piece already at its target can end the switch within the start
  // call, which removes the record.
  if (RunningSwitch* s = FindSwitch(id)) s->routine = routine;
}

// Releases the input block of one switch, frees its junction and drops its record. An unknown id
// changes nothing, so a block cannot be released twice.
void PathSliderDriver::FinishSwitch(int id) {
  for (size_t i = 0; i < switches_.size(); ++i) {
    if (switches_[i].id != id) continue;
    if (CindralController* controller = switches_[i].blocked.Get()) controller->UnblockInput();
    const int junction = switches_[i].junction;
    if (junction >= 0 && junction < static_cast<int>(junctions_.size()))
      junctions_[static_cast<size_t>(junction)].Busy = false;
    switches_.erase(switches_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void PathSliderDriver::StopSwitches() {
  std::vector<RunningSwitch> stopping;
  // Emptied before anything is stopped, so a repeated call finds no records and does not unblock a
  // second time.
  stopping.swap(switches_);
  for (RunningSwitch& s : stopping) {
    StopCoroutine(s.routine);
    if (CindralController* controller = s.blocked.Get()) controller->UnblockInput();
    if (s.junction >= 0 && s.junction < static_cast<int>(junctions_.size()))
      junctions_[static_cast<size_t>(s.junction)].Busy = false;
  }
}

// Moves one junction's piece to its next position over several frames, then sets the links. The
// direction is a copy, so a button press on the way does not turn the piece around.
engine::Coroutine PathSliderDriver::SwitchRoutine(int id, int junction_index, int direction) {
  if (CindralController* controller = CindralController::Instance()) {
    controller->BlockInput();
    // The controller is kept with the switch so that the release goes to the same one that was
    // blocked. If none exists, the reference stays empty and nothing is unblocked later.
    if (RunningSwitch* s = FindSwitch(id)) s->blocked = controller;
  }
  if (PuzzleItemHandle* handle = handle_.Get()) handle->CancelTouches();
  if (PathFollower* follower = follower_.Get()) {
    // The body is brought to rest so that it does not run on while the piece is moving under way.
    follower->SetTargetLocalPosition(follower->GetTransform()->LocalPosition());
    follower->SetInputLocked(false);
    follower->CancelMoveToPoint();
  }
  PathJunction* junction = &junctions_[static_cast<size_t>(junction_index)];
  junction->Busy = true;
  // Held across frames, so by reference that reads as none once destroyed.
  engine::Ref<Transform> target_ref;
  // With a position C, the piece visits it between the ends: from A it goes to C whatever the
  // direction, and from C the direction sends it to A (1) or B (0). Without C it goes straight to
  // the end for the direction.
  Transform* nearest = junction->GetNearestPosition();
  if (junction->PositionC.Get() != nullptr && nearest != junction->PositionC.Get()) {
    target_ref = junction->PositionC;
    junction->CurrentPoint = junction->PointC;
  } else if (direction == 1) {
    target_ref = junction->PositionA;
    junction->CurrentPoint = junction->PointA;
  } else {
    target_ref = junction->PositionB;
    junction->CurrentPoint = junction->PointB;
  }
  const float span = junction->PositionA.Get() != nullptr && junction->PositionB.Get() != nullptr
                         ? SqrDistance(junction->PositionB.Get(), junction->PositionA.Get())
                         : 0.0f;
  float speed = switch_speed_;
  // Read before the first move, since the piece sits exactly on its target by the time the answer
  // is needed.
  const bool started_between = junction->IsPieceBetweenEnds();
  while (true) {
    // The junction list is not resized while running, but read it afresh after every wait.
    junction = &junctions_[static_cast<size_t>(junction_index)];
    Transform* piece = junction->Piece.Get();
    Transform* target = target_ref.Get();
    // Giving up still has to go through FinishSwitch, or the input would stay blocked. The links
    // are left as they were.
    if (piece == nullptr || target == nullptr) {
      engine::Log::Error(engine::Str(GetGameObject()->Path(), "#PathSliderDriver: junction ",
                                     junction_index, " lacks its piece or target; not switched"),
                         this);
      FinishSwitch(id);
      co_return;
    }
    const float gap = Vector3::Distance(piece->Position(), target->Position());
    // Within 0.1 the piece is put exactly on the target, which lets IsPieceBetweenEnds see it as
    // settled. A piece that starts this close finishes without waiting a frame.
    if (MathUtil::ApproxEqual(gap, 0.0f, 0.1f)) {
      piece->SetPosition(target->Position());
      junction->CurrentPosition = target;
      if (junction_index == 1 && started_between && direction == 0) spinning_ = false;
      if (engine::AudioClip* clip = switch_clip_.Get())
        GameUtils::PlayOneShotWithGroup(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
      // Called after the piece is in place, because the third junction's link is decided by where
      // its piece stands.
      CallJunctionCallback(junction_index, direction);
      FinishSwitch(id);
      co_return;
    }
    // With the ends 4 apart, a piece 2 from its target already has a fraction of 0.75, and one 1
    // away has 0.9375. A slow-down fraction of 0.75 thus begins at half the way. Without both ends
    // the fraction stays 0.
    const float fraction =
        span > 0.0f ? 1.0f - (target->Position() - piece->Position()).SqrMagnitude() / span : 0.0f;
    const float dt = engine::Time::DeltaTime();
    if (fraction > junction->SlowDownFraction)
      speed = engine::Mathf::Lerp(speed, switch_speed_ * switch_slow_factor_, dt);
    piece->SetPosition(Vector3::MoveTowards(piece->Position(), target->Position(), speed * dt));
    co_await engine::NextFrame{};
  }
}

// Shared by a finished switch and by loading. The direction is noted for the next save even at
// junctions past the third, which have no links to set.
void PathSliderDriver::CallJunctionCallback(int junction, int direction) {
  if (junction < 0 || junction >= static_cast<int>(junctions_.size())) return;
  junctions_[static_cast<size_t>(junction)].LinkDirection = direction;
  switch (junction) {
    case 0:
      SetLinksForFirstJunction(direction);
      break;
    case 1:
      SetLinksForSecondJunction(direction);
      break;
    case 2:
      SetLinkForThirdJunction(direction);
      break;
    default:
      break;
  }
}

// The two links are opposites: direction 1 sets the one in network C and clears the one in network
// D, and 0 does the reverse. A network that is not assigned is skipped.
void PathSliderDriver::SetLinksForFirstJunction(int d) {
  if (PathSliderNetwork* c = network_c_.Get()) c->SetLink(0, d != 0);
  if (PathSliderNetwork* n = network_d_.Get()) n->SetLink(0, d == 0);
}

// The other way round from the first junction: direction 0 sets the link in network B, and 1 the
// link in network E.
void PathSliderDriver::SetLinksForSecondJunction(int d) {
  if (PathSliderNetwork* b = network_b_.Get()) b->SetLink(1, d == 0);
  if (PathSliderNetwork* e = network_e_.Get()) e->SetLink(1, d != 0);
}

// Ignores the direction and goes by the piece, so the piece must be in place before the call. The
// null check on PositionB keeps a missing piece and a missing position from comparing as equal.
void PathSliderDriver::SetLinkForThirdJunction(int) {
  if (junctions_.size() < 3) return;
  const PathJunction& third = junctions_[2];
  if (PathSliderNetwork* a = network_a_.Get())
    a->SetLink(
        0, third.PositionB.Get() != nullptr && third.GetNearestPosition() == third.PositionB.Get());
}

// ---- saving ----

std::unique_ptr<SavedState> PathSliderDriver::CreateSavedState() {
  return std::make_unique<PathSliderDriverState>();
}

void PathSliderDriver::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  auto* record = dynamic_cast<PathSliderDriverState*>(&state);
  if (record == nullptr) return;
  record->finished = finished_;
  record->direction = direction_;
  record->junction_positions.clear();
  record->junction_directions.clear();
  for (const PathJunction& j : junctions_) {
    // CurrentPosition changes when a switch ends, so a save made during one records the position
    // the piece came from, or -1 if it has not settled anywhere yet.
    const Transform* at = j.CurrentPosition.Get();
    int index = -1;
    // The stored codes are 0 for B, 1 for A and 2 for C, and LoadState reads the same ones.
    // Changing them would misplace pieces in existing saves.
    if (at != nullptr && at == j.PositionB.Get()) index = 0;
    if (at != nullptr && at == j.PositionA.Get()) index = 1;
    if (at != nullptr && at == j.PositionC.Get()) index = 2;
    record->junction_positions.push_back(index);
    record->junction_directions.push_back(j.LinkDirection);
  }
}

void PathSliderDriver::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* record = dynamic_cast<const PathSliderDriverState*>(&state);
  if (record == nullptr) return;
  // Comes first, so that no coroutine goes on moving a piece after it has been placed, and no
  // input block survives the load.
  StopSwitches();
  finished_ = record->finished;
  finish_spinner_on_ = finished_;
  // Any stored value other than 1 counts as 0, which keeps the flip in OnButtonPressed between 0
  // and 1.
  direction_ = record->direction == 1 ? 1 : 0;
  if (record->junction_positions.size() > junctions_.size()) {
    engine::Log::Warning(
        engine::Str("The saved path driver has ", record->junction_positions.size(),
                    " junctions, the scene ", junctions_.size(), "; the extra ones are ignored"),
        this);
  }
  for (size_t j = 0; j < junctions_.size() && j < record->junction_positions.size(); ++j) {
    PathJunction& junction = junctions_[j];
    junction.Busy = false;
    Transform* at = nullptr;
    switch (record->junction_positions[j]) {
      case 0:
        at = junction.PositionB.Get();
        junction.CurrentPoint = junction.PointB;
        break;
      case 1:
        at = junction.PositionA.Get();
        junction.CurrentPoint = junction.PointA;
        break;
      case 2:
        at = junction.PositionC.Get();
        junction.CurrentPoint = junction.PointC;
        break;
      default:
        break;
    }
    // A code of -1, or one whose position is unset, leaves the piece and the links untouched.
    if (at == nullptr) continue;
    junction.CurrentPosition = at;
    // Placed before the links are set, as the third junction reads its piece's position.
    if (Transform* piece = junction.Piece.Get()) piece->SetPosition(at->Position());
    // A shorter direction list yields -1, which leaves the links of the remaining junctions alone.
    const int d = j < record->junction_directions.size() ? record->junction_directions[j] : -1;
    if (d == 0 || d == 1) CallJunctionCallback(static_cast<int>(j), d);
  }
}

// The direction and the finished flag are not registered as fields; they travel through the saved
// state instead, while progress is worked out anew each frame.
void PathSliderDriver::RegisterType(engine::TypeBuilder<PathSliderDriver>& t) {
  using C = PathSliderDriver;
  t.Base<SaveableBehaviour>()
      .Field("Follower", &C::follower_)
      .Field("FinishSpinner", &C::finish_spinner_)
      .Field("Handle", &C::handle_)
      .Field("DirectionButton", &C::direction_button_)
      .Field("Junctions", &C::junctions_)
      .Field("GoalPointA", &C::goal_point_a_)
      .Field("NetworkA", &C::network_a_)
      .Field("NetworkB", &C::network_b_)
      .Field("NetworkC", &C::network_c_)
      .Field("NetworkD", &C::network_d_)
      .Field("GoalPointB", &C::goal_point_b_)
      .Field("GoalPointC", &C::goal_point_c_)
      .Field("NetworkE", &C::network_e_)
      .Field("FinishPoint", &C::finish_point_)
      .Field("SpinSpeed", &C::spin_speed_)
      .Field("MoveSpeed", &C::move_speed_)
      .Field("SwitchSpeed", &C::switch_speed_)
      .Field("SwitchSlowFactor", &C::switch_slow_factor_)
      .Field("FinishSpinFactor", &C::finish_spin_factor_)
      .Field("TrackRange", &C::track_range_)
      .Field("SwitchClip", &C::switch_clip_)
      .Message("UpdateProgress", &C::UpdateProgress)
      .Message("SetEnabled", &C::SetEnabledFlag);
}

}  // namespace cindral
