/*
 * Holds the wiring, progress and saved form of a two-object pull machine. The setters or the
 * registered fields supply the references, Awake and Start read them, and the handlers then work
 * from them, skipping or logging those left null. Progress lives in machine_state_ plus one
 * arrival flag per object, and RailPullState carries these and both local poses through a save.
 * The rest poses are not saved but read from the objects in Awake.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/scenefx/setpieces/CircleFollower.h"
#include "game/scenefx/setpieces/RailFollower.h"

namespace cindral {

// The saved record of the rail pull: the machine state, both objects' local poses and whether
// each has arrived.
struct RailPullState : PuzzleItemState {
  int machine_state = 0;
  // Written whether or not the object has arrived, but a load applies it only when first_arrived
  // is true; the second pose follows second_arrived in the same way.
  engine::Vector3 first_position;
  engine::Quaternion first_rotation = engine::Quaternion::Identity();
  engine::Vector3 second_position;
  engine::Quaternion second_rotation = engine::Quaternion::Identity();
  // Kept beside machine_state because the state alone cannot tell: kSecondMoving does not say
  // whether the first object has arrived.
  bool first_arrived = false;
  bool second_arrived = false;

  static void RegisterFields(SavedStateBuilder<RailPullState>& b) {
    using S = RailPullState;
    b.Base<PuzzleItemState>()
        .Field("MachineState", &S::machine_state)
        .Field("FirstPosition", &S::first_position)
        .Field("FirstRotation", &S::first_rotation)
        .Field("SecondPosition", &S::second_position)
        .Field("SecondRotation", &S::second_rotation)
        .Field("FirstArrived", &S::first_arrived)
        .Field("SecondArrived", &S::second_arrived);
  }
};

// A machine worked by a push button: the button plays a pull animation whose events start two
// objects along rails. The first object's arrival raises FirstObjectArrived; the second's
// solves the item. The reverse pull plays the animation back and gives the button back.
class PuzzleItemRailPull : public PuzzleItem {
 public:
  // These numbers are written to saves as MachineState, so renumbering them would change what
  // existing saves mean. No method sets kIdle again; after a start or an arrival, only a load can
  // bring it back.
  static constexpr int kIdle = 0;
  static constexpr int kFirstMoving = 1;
  static constexpr int kFirstArrived = 2;
  static constexpr int kSecondMoving = 3;
  static constexpr int kSecondArrived = 4;

  engine::Event<engine::EventArgs> FirstObjectArrived;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnButtonPressed(engine::Object* sender, const engine::EventArgs& args);
  void OnFollowerArrived(engine::Object* sender, const engine::EventArgs& args);
  void OnObjectArrived(engine::Object* sender, const RailDeliveredEventArgs& args);

  // Called by name from the pull animation's events.
  void StartFirstObject();
  void StartSecondObject();
  // Turns back the groups, button and animation only; the objects, machine_state_ and the arrival
  // flags keep their values.
  void ReversePull();
  void StopAll();

  int MachineState() const { return machine_state_; }
  bool FirstArrived() const { return first_arrived_; }
  bool SecondArrived() const { return second_arrived_; }

  // Call before Awake, which reads the rest poses; objects set later would be sent to a zero
  // position and identity rotation when a load finds them not arrived.
  void SetObjects(engine::Transform* first, engine::Transform* second) {
    first_object_ = first;
    second_object_ = second;
  }
  void SetPullButton(PuzzleItemButton* button) { pull_button_ = button; }
  // Call before Start, which subscribes to the rails at the groups' stations. The first follower
  // and second mover are only started through these references; their arrivals are heard only if
  // the rails concerned belong to the groups.
  void SetRails(std::vector<engine::Ref<CircleFollower>> groups, RailFollower* first_follower,
                CircleFollower* second_mover) {
    rail_groups_ = std::move(groups);
    first_follower_ = first_follower;
    second_mover_ = second_mover;
  }
  void SetMoveSpeed(float speed) { move_speed_ = speed; }
  void SetPullAnimation(engine::Animation* animation, std::string state) {
    pull_animation_ = animation;
    pull_state_name_ = std::move(state);
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemRailPull>& a) {
    a.Raises("FirstObjectArrived", &PuzzleItemRailPull::FirstObjectArrived)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRailPull>& t);

 private:
  void PlayPull(float normalized_time, float speed);
  static void SetLocalPose(engine::Transform* object, const engine::Vector3& position,
                           const engine::Quaternion& rotation);

  engine::Ref<engine::Transform> first_object_;
  engine::Ref<engine::Transform> second_object_;
  engine::Ref<PuzzleItemButton> pull_button_;
  std::vector<engine::Ref<CircleFollower>> rail_groups_;
  engine::Ref<RailFollower> first_follower_;
  engine::Ref<CircleFollower> second_mover_;
  float move_speed_ = 18.8f;
  engine::Ref<engine::Animation> pull_animation_;
  std::string pull_state_name_;

  int machine_state_ = kIdle;
  // Set on arrival and cleared only by a load, so a reversed pull does not undo it.
  bool first_arrived_ = false;
  bool second_arrived_ = false;
  engine::Vector3 first_rest_position_;
  engine::Quaternion first_rest_rotation_ = engine::Quaternion::Identity();
  engine::Vector3 second_rest_position_;
  engine::Quaternion second_rest_rotation_ = engine::Quaternion::Identity();
  // Keeps the rail and button handlers connected; Start refills it and OnDestroy empties it, so no
  // event reaches a destroyed item.
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
