/*
 * Runs a pull machine by reacting to events. A button press engages the rail groups and plays the
 * pull animation from its start; the animation's events call the Start methods, and the rails
 * report back on arrival. The first object's arrival moves the machine on, the second's solves the
 * item. Starts and arrivals both write machine_state_, which a load uses to set an interrupted
 * journey going again. Rest poses are taken in Awake and subscriptions in Start, so objects and
 * rails have to be assigned before those run.
 */
#include "game/puzzles/machines/PuzzleItemRailPull.h"

#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/scenefx/setpieces/CircleFollower.h"
#include "game/scenefx/setpieces/RailFollower.h"

namespace cindral {

void PuzzleItemRailPull::Awake() {
  PuzzleItem::Awake();
  // Before any restore, which may come ahead of Start.
  if (const engine::Transform* first = first_object_.Get()) {
    // LoadState puts an object that has not arrived back to this pose, so it has to be read before
    // anything moves the object.
    first_rest_position_ = first->LocalPosition();
    first_rest_rotation_ = first->LocalRotation();
  }
  if (const engine::Transform* second = second_object_.Get()) {
    second_rest_position_ = second->LocalPosition();
    second_rest_rotation_ = second->LocalRotation();
  }
}

void PuzzleItemRailPull::Start() {
  PuzzleItem::Start();
  // Dropping the old subscriptions first keeps a second Start from handling each arrival twice.
  subscriptions_.clear();
  for (const auto& group_ref : rail_groups_) {
    const CircleFollower* group = group_ref.Get();
    if (group == nullptr) continue;
    for (const CircleFollower::Station& station : group->Stations()) {
      RailFollower* rail = station.Rail.Get();
      if (rail == nullptr) continue;
      // The two events serve different ends: Arrived decides whether the button comes back, while
      // ArrivedWithObject carries the transform that advances the machine.
      subscriptions_.emplace_back(rail->Arrived.Add(this, &PuzzleItemRailPull::OnFollowerArrived));
      subscriptions_.emplace_back(
          rail->ArrivedWithObject.Add(this, &PuzzleItemRailPull::OnObjectArrived));
    }
  }
  if (PuzzleItemButton* button = pull_button_.Get()) {
    subscriptions_.emplace_back(
        button->ButtonPressed.Add(this, &PuzzleItemRailPull::OnButtonPressed));
  }
}

void PuzzleItemRailPull::OnDestroy() {
  subscriptions_.clear();
  PuzzleItem::OnDestroy();
}

// Time and speed go together: (0, 1) plays forwards from the start, (1, -1) plays backwards from
// the end. Without an animation it does nothing, so the machine can run without one.
void PuzzleItemRailPull::PlayPull(float normalized_time, float speed) {
  engine::Animation* animation = pull_animation_.Get();
  if (animation == nullptr) return;
  engine::AnimationState* state = animation->GetState(pull_state_name_);
  if (state == nullptr) {
    engine::Log::Error(engine::Str(GetGameObject()->Path(),
                                   "#PuzzleItemRailPull: the pull "
                                   "animation has no state '",
                                   pull_state_name_, "'"),
                       this);
    return;
  }
  state->SetNormalizedTime(normalized_time);
  state->SetSpeed(speed);
  state->SetEnabled(true);
  state->SetWeight(1.0f);
}

// The button stays kDisabled after a press until ReversePull, or OnFollowerArrived with a
// disengaged group, sets it to kActive.
void PuzzleItemRailPull::OnButtonPressed(engine::Object*, const engine::EventArgs&) {
  for (const auto& ref : rail_groups_) {
    if (CircleFollower* group = ref.Get()) group->SetEngaged(true);
  }
  if (PuzzleItemButton* button = pull_button_.Get()) button->SetState(kDisabled);
  PlayPull(0.0f, 1.0f);
}

void PuzzleItemRailPull::ReversePull() {
  for (const auto& ref : rail_groups_) {
    if (CircleFollower* group = ref.Get()) group->SetEngaged(false);
  }
  if (PuzzleItemButton* button = pull_button_.Get()) {
    button->SetState(kActive);
    button->Release();
  }
  PlayPull(1.0f, -1.0f);
}

// One disengaged group is enough to give the button back: with two groups, one engaged and one
// not, it becomes active; with both engaged, as during a forward pull, it stays as it is. Null
// entries are skipped.
void PuzzleItemRailPull::OnFollowerArrived(engine::Object*, const engine::EventArgs&) {
  for (const auto& ref : rail_groups_) {
    const CircleFollower* group = ref.Get();
    if (group != nullptr && !group->Engaged()) {
      if (PuzzleItemButton* button = pull_button_.Get()) button->SetState(kActive);
      return;
    }
  }
}

void PuzzleItemRailPull::OnObjectArrived(engine::Object*, const RailDeliveredEventArgs& args) {
  engine::Transform* object = args.target;
  // Without this check a null target would equal an unset first_object_ and count as its arrival.
  if (object == nullptr) return;
  if (object == first_object_.Get()) {
    // State and flag are written before the event, so a handler that reads MachineState() or calls
    // StartSecondObject() works from the new state and is not overwritten afterwards.
    machine_state_ = kFirstArrived;
    first_arrived_ = true;
    FirstObjectArrived.Invoke(this);
  } else if (object == second_object_.Get()) {
    machine_state_ = kSecondArrived;
    second_arrived_ = true;
    ItemSolved();
  }
}

void PuzzleItemRailPull::StartFirstObject() {
  // Recorded at the start of the journey, so that a save taken on the way is recognised by
  // LoadState and the journey is started anew.
  machine_state_ = kFirstMoving;
  RailFollower* follower = first_follower_.Get();
  if (follower == nullptr) {
    engine::Log::Error(
        engine::Str(GetGameObject()->Path(), "#PuzzleItemRailPull has no FirstFollower to start"),
        this);
    return;
  }
  follower->StartFollowing(first_object_.Get());
}

void PuzzleItemRailPull::StartSecondObject() {
  machine_state_ = kSecondMoving;
  CircleFollower* mover = second_mover_.Get();
  if (mover == nullptr) {
    engine::Log::Error(
        engine::Str(GetGameObject()->Path(), "#PuzzleItemRailPull has no SecondMover to start"),
        this);
    return;
  }
  // The speed goes where the mover takes its start angle, as the machine was tuned with.
  mover->MoveTo(second_object_.Get(), move_speed_);
}

// Stops each group and the rails at its stations, but leaves machine_state_ and the arrival flags
// alone. LoadState relies on that, since it calls this after restoring the state.
void PuzzleItemRailPull::StopAll() {
  for (const auto& ref : rail_groups_) {
    CircleFollower* group = ref.Get();
    if (group == nullptr) continue;
    group->StopFollowing();
    for (const CircleFollower::Station& station : group->Stations()) {
      if (RailFollower* rail = station.Rail.Get()) rail->Stop();
    }
  }
}

void PuzzleItemRailPull::SetLocalPose(engine::Transform* object, const engine::Vector3& position,
                                      const engine::Quaternion& rotation) {
  if (object == nullptr) return;
  // A position holding NaN is dropped and the object stays where it is; the rotation is still
  // applied.
  if (!MathUtil::HasNaN(position)) object->SetLocalPosition(position);
  object->SetLocalRotation(rotation);
}

std::unique_ptr<SavedState> PuzzleItemRailPull::CreateSavedState() {
  return std::make_unique<RailPullState>();
}

void PuzzleItemRailPull::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<RailPullState*>(&state);
  if (record == nullptr) return;
  record->machine_state = machine_state_;
  // An unset object leaves the record's default pose, zero and identity.
  if (const engine::Transform* first = first_object_.Get()) {
    record->first_position = first->LocalPosition();
    record->first_rotation = first->LocalRotation();
  }
  if (const engine::Transform* second = second_object_.Get()) {
    record->second_position = second->LocalPosition();
    record->second_rotation = second->LocalRotation();
  }
  record->first_arrived = first_arrived_;
  record->second_arrived = second_arrived_;
}

// Restores without raising FirstObjectArrived or calling ItemSolved from here. For example, a save
// in kSecondMoving with the first object arrived starts the second object again, puts the first at
// its saved pose and the second at its rest pose.
void PuzzleItemRailPull::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const RailPullState*>(&state);
  if (record == nullptr) return;
  machine_state_ = record->machine_state;
  // Has to come before the restart below, or it could stop the journey just begun. It also ends
  // journeys that were under way before the load.
  StopAll();
  if (machine_state_ == kSecondMoving) {
    StartSecondObject();
  } else if (machine_state_ == kFirstMoving) {
    StartFirstObject();
  }
  first_arrived_ = record->first_arrived;
  second_arrived_ = record->second_arrived;
  if (first_arrived_) {
    SetLocalPose(first_object_.Get(), record->first_position, record->first_rotation);
  } else {
    // The record's pose of an object caught on its way is ignored: the record holds no progress
    // along the rail, so the object goes back to its rest pose.
    SetLocalPose(first_object_.Get(), first_rest_position_, first_rest_rotation_);
  }
  if (second_arrived_) {
    SetLocalPose(second_object_.Get(), record->second_position, record->second_rotation);
  } else {
    SetLocalPose(second_object_.Get(), second_rest_position_, second_rest_rotation_);
  }
}

// The Message strings are the names the animation's events call, so renaming a method must leave
// its string unchanged or the events no longer find it.
void PuzzleItemRailPull::RegisterType(engine::TypeBuilder<PuzzleItemRailPull>& t) {
  using C = PuzzleItemRailPull;
  t.Base<PuzzleItem>()
      .Field("FirstObject", &C::first_object_)
      .Field("SecondObject", &C::second_object_)
      .Field("PullButton", &C::pull_button_)
      .Field("RailGroups", &C::rail_groups_)
      .Field("FirstFollower", &C::first_follower_)
      .Field("SecondMover", &C::second_mover_)
      .Field("MoveSpeed", &C::move_speed_)
      .Field("PullAnimation", &C::pull_animation_)
      .Field("PullStateName", &C::pull_state_name_)
      .Message("StartFirstObject", &C::StartFirstObject)
      .Message("StartSecondObject", &C::StartSecondObject)
      .Message("ReversePull", &C::ReversePull)
      .Message("StopAll", &C::StopAll);
}

}  // namespace cindral
