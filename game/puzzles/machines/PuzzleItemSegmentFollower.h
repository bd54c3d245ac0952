#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/mechanisms/driven/DrivenCog.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPointsWithSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

// The poses of the three selectable cogs and the crank angle they were driven to.
struct SegmentFollowerState : PuzzleItemState {
  std::vector<engine::Quaternion> rotations;
  float last_crank_angle = 0.0f;

  static void RegisterFields(SavedStateBuilder<SegmentFollowerState>& b) {
    b.Base<PuzzleItemState>()
        .Field("rotations", &SegmentFollowerState::rotations)
        .Field("lastCrankAngle", &SegmentFollowerState::last_crank_angle);
  }
};

// A crank drives a cog train whose first cog meshes with the cog of the segment a selector
// dial settled on; a button makes a pusher test the arrangement. With every check point on its
// target the pusher pushes through and the item is solved; otherwise it pushes the misplaced
// objects out and everything comes back. Crank, selector and button lock one another while
// one of them moves. It runs only once something enables it after its start.
class PuzzleItemSegmentFollower : public PuzzleItem {
 public:
  static constexpr int kSegments = 3;
  static constexpr int kIdle = 0;
  static constexpr int kPushing = 1;
  static constexpr int kReturning = 2;

  engine::Event<engine::EventArgs> Correct;
  engine::Event<engine::EventArgs> Wrong;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnButtonPressed(engine::Object* sender, const engine::EventArgs& args);
  void OnSegmentSettled(engine::Object* sender,
                        const PuzzleItemRotateBetweenPointsWithSegments::SegmentEventArgs& args);

  // Cog steps for a crank turn from one total angle to another; 0 when StepAngle is 0.
  float CrankSteps(float from, float to) const;

  int Phase() const { return phase_; }
  bool LastTestCorrect() const { return correct_; }
  bool ObjectsMoving() const { return objects_moving_; }
  float LastCrankAngle() const { return last_crank_angle_; }
  const engine::Vector3& ObjectRest() const { return object_rest_; }
  const engine::Vector3& ObjectPushed() const { return object_pushed_; }

  void SetMover(DrivenCog* mover) { mover_ = mover; }
  void SetCrank(PuzzleItemRotatable* crank) { crank_ = crank; }
  void SetPushButton(PuzzleItemButton* button) { push_button_ = button; }
  void SetSelector(PuzzleItemRotateBetweenPointsWithSegments* selector) { selector_ = selector; }
  void SetSegmentObjects(std::vector<engine::Ref<DrivenCog>> cogs) {
    segment_objects_ = std::move(cogs);
  }
  void SetPoints(std::vector<engine::Ref<engine::Transform>> checks,
                 std::vector<engine::Ref<engine::Transform>> targets) {
    check_points_ = std::move(checks);
    target_points_ = std::move(targets);
  }
  void SetPusher(engine::Transform* pusher) { pusher_ = pusher; }
  void SetPushedObjects(std::vector<engine::Ref<engine::Transform>> objects) {
    pushed_objects_ = std::move(objects);
  }
  void SetDirections(const engine::Vector3& push, const engine::Vector3& object) {
    push_direction_ = push;
    object_direction_ = object;
  }
  void SetDistances(float contact, float correct, float object_push) {
    contact_distance_ = contact;
    correct_distance_ = correct;
    object_push_distance_ = object_push;
  }
  void SetPushSpeed(float speed) { push_speed_ = speed; }
  void SetStepAngle(float degrees) { step_angle_ = degrees; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSegmentFollower>& a) {
    a.Raises("Correct", &PuzzleItemSegmentFollower::Correct)
        .Raises("Wrong", &PuzzleItemSegmentFollower::Wrong)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSegmentFollower>& t);

 private:
  // Logs a configuration error once per kind of fault.
  void ReportOnce(bool& logged, const std::string& what);
  DrivenCog* SegmentObject(int segment);
  bool PusherAt(const engine::Vector3& target) const;
  void MovePusher(float step);
  void MoveObjects(const engine::Vector3& towards, float step);
  static void SetItemState(PuzzleItem* item, int state);

  engine::Ref<DrivenCog> mover_;
  engine::Ref<PuzzleItemRotatable> crank_;
  engine::Ref<PuzzleItemButton> push_button_;
  engine::Ref<PuzzleItemRotateBetweenPointsWithSegments> selector_;
  std::vector<engine::Ref<DrivenCog>> segment_objects_;
  std::vector<engine::Ref<engine::Transform>> check_points_;
  std::vector<engine::Ref<engine::Transform>> target_points_;
  engine::Ref<engine::Transform> pusher_;
  std::vector<engine::Ref<engine::Transform>> pushed_objects_;
  engine::Vector3 push_direction_{1.0f, 0.0f, 0.0f};
  engine::Vector3 object_direction_{1.0f, 0.0f, 0.0f};
  float contact_distance_ = 1.0f;
  float correct_distance_ = 1.0f;
  float object_push_distance_ = 1.0f;
  float push_speed_ = 1.0f;
  float step_angle_ = 45.0f;
  float tolerance_ = 0.005f;

  float last_crank_angle_ = 0.0f;
  engine::Vector3 rest_position_;
  engine::Vector3 current_target_;
  engine::Vector3 push_target_;
  engine::Vector3 contact_target_;
  engine::Vector3 object_rest_;
  engine::Vector3 object_pushed_;
  int phase_ = kIdle;
  std::vector<engine::Ref<engine::Transform>> misplaced_;
  float full_distance_ = 0.0f;
  bool correct_ = false;
  bool objects_moving_ = false;

  bool segment_logged_ = false;
  bool pairs_logged_ = false;
  bool step_logged_ = false;
  bool parts_logged_ = false;
  engine::ScopedSubscription pressed_;
  engine::ScopedSubscription settled_;
};

}  // namespace cindral
