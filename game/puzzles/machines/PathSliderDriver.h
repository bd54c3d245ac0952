#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Coroutine.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/core/CindralController.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/items/PuzzleItemHandle.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The saved record of the driver: whether it finished, the direction, and for each junction
// the position its piece last arrived at (0 B, 1 A, 2 C, -1 none) with the direction its links
// were set for.
struct PathSliderDriverState : SavedState {
  bool finished = false;
  int direction = 0;
  std::vector<int> junction_positions;
  std::vector<int> junction_directions;

  static void RegisterFields(SavedStateBuilder<PathSliderDriverState>& b) {
    using S = PathSliderDriverState;
    b.Base<SavedState>()
        .Field("Finished", &S::finished)
        .Field("Direction", &S::direction)
        .Field("JunctionPositions", &S::junction_positions)
        .Field("JunctionDirections", &S::junction_directions);
  }
};

// Steers a body over the path network with a tilt handle and a direction button. The handle's
// direction moves the body's target along the board's axes; on reaching a junction's point the
// junction's piece slides to the side the button chose, under blocked input, and rewires the
// networks' links. Reaching the finish point disables handle and button for good.
class PathSliderDriver : public SaveableBehaviour {
 public:
  struct PathJunction {
    engine::Ref<engine::Transform> Piece;
    engine::Ref<engine::Transform> PositionA;
    engine::Ref<engine::Transform> PositionC;
    engine::Ref<engine::Transform> PositionB;
    engine::Ref<PathSliderPoint> CurrentPoint;
    engine::Ref<PathSliderPoint> PointB;
    engine::Ref<PathSliderPoint> PointC;
    engine::Ref<PathSliderPoint> PointA;
    float SlowDownFraction = 0.0f;
    bool Busy = false;
    engine::Ref<engine::Transform> CurrentPosition;
    // The direction the links were last set for.
    int LinkDirection = -1;

    // Of B, A and C (when set), the one nearest the piece; the first wins a tie.
    engine::Transform* GetNearestPosition() const;
    // False for a piece on either end (or ends in one place).
    bool IsPieceBetweenEnds() const;

    static void RegisterStruct(engine::StructBuilder<PathJunction>& b);
  };

  // Move modes.
  static constexpr int kHold = 1;
  static constexpr int kStepMinusX = 2;
  static constexpr int kStepPlusX = 3;
  static constexpr int kStepPlusY = 4;
  static constexpr int kStepMinusY = 5;

  engine::Event<engine::EventArgs> OnFinished;

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void UpdateProgress();
  bool IsGoal(const PathSliderPoint* point) const;
  void SetEnabledFlag(bool enabled) { SetEnabled(enabled); }

  void OnButtonPressed(engine::Object* sender, const engine::EventArgs& args);
  void OnPointReached(PathFollower* sender, PathSliderPoint* point);
  void OnHandleReleased(engine::Object* sender, const engine::EventArgs& args);
  void OnChainedPointReport(int tag, PathFollower* follower, PathSliderPoint* point);

  void SetLinksForFirstJunction(int direction);
  void SetLinksForSecondJunction(int direction);
  void SetLinkForThirdJunction(int direction);

  // The handle table: the move mode for a handle direction, the segment's axis, whether a goal
  // is near and the handle's horizontal and downward parts; `current` where no row applies.
  static int ChooseMoveMode(int handle_mode, bool along_y, bool along_z, bool near_goal, float h,
                            float v, int current);

  int Direction() const { return direction_; }
  int MoveMode() const { return move_mode_; }
  bool Finished() const { return finished_; }
  bool Spinning() const { return spinning_; }
  float Progress() const { return progress_; }
  float DriveSpeed() const { return drive_speed_; }
  int RunningSwitches() const { return static_cast<int>(switches_.size()); }
  std::vector<PathJunction>& Junctions() { return junctions_; }

  void SetParts(PathFollower* follower, PuzzleItemHandle* handle, PuzzleItemButton* button,
                engine::Transform* finish_spinner) {
    follower_ = follower;
    handle_ = handle;
    direction_button_ = button;
    finish_spinner_ = finish_spinner;
  }
  void SetJunctions(std::vector<PathJunction> junctions) { junctions_ = std::move(junctions); }
  void SetGoals(PathSliderPoint* a, PathSliderPoint* b, PathSliderPoint* c,
                PathSliderPoint* finish) {
    goal_point_a_ = a;
    goal_point_b_ = b;
    goal_point_c_ = c;
    finish_point_ = finish;
  }
  void SetNetworks(PathSliderNetwork* a, PathSliderNetwork* b, PathSliderNetwork* c,
                   PathSliderNetwork* d, PathSliderNetwork* e) {
    network_a_ = a;
    network_b_ = b;
    network_c_ = c;
    network_d_ = d;
    network_e_ = e;
  }
  void SetSpeeds(float move, float switch_speed, float slow_factor, float spin) {
    move_speed_ = move;
    switch_speed_ = switch_speed;
    switch_slow_factor_ = slow_factor;
    spin_speed_ = spin;
  }
  void SetTrackRange(float range) { track_range_ = range; }
  void SetSwitchClip(engine::AudioClip* clip) { switch_clip_ = clip; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PathSliderDriver>& a) {
    a.Raises("OnFinished", &PathSliderDriver::OnFinished);
  }

  static void RegisterType(engine::TypeBuilder<PathSliderDriver>& t);

 private:
  struct RunningSwitch {
    int id = 0;
    int junction = 0;
    engine::CoroutineRef routine;
    engine::Ref<CindralController> blocked;
  };

  void Spin(engine::Transform* transform, float sign, float factor);
  void UpdateHandleMode();
  void MoveByMode();
  PathSliderPoint* FindGoalAtFollower() const;
  void StartSwitch(int junction);
  engine::Coroutine SwitchRoutine(int id, int junction, int direction);
  RunningSwitch* FindSwitch(int id);
  void FinishSwitch(int id);
  // Stops every running switch: one unblock for each block it holds, and its junction is free.
  void StopSwitches();
  void CallJunctionCallback(int junction, int direction);
  void StopBody();

  engine::Ref<PathFollower> follower_;
  engine::Ref<engine::Transform> finish_spinner_;
  engine::Ref<PuzzleItemHandle> handle_;
  engine::Ref<PuzzleItemButton> direction_button_;
  std::vector<PathJunction> junctions_;
  engine::Ref<PathSliderPoint> goal_point_a_;
  engine::Ref<PathSliderNetwork> network_a_;
  engine::Ref<PathSliderNetwork> network_b_;
  engine::Ref<PathSliderNetwork> network_c_;
  engine::Ref<PathSliderNetwork> network_d_;
  engine::Ref<PathSliderPoint> goal_point_b_;
  engine::Ref<PathSliderPoint> goal_point_c_;
  engine::Ref<PathSliderNetwork> network_e_;
  engine::Ref<PathSliderPoint> finish_point_;
  float spin_speed_ = 0.0f;
  float move_speed_ = 2.0f;
  float switch_speed_ = 2.0f;
  float switch_slow_factor_ = 0.6f;
  float finish_spin_factor_ = 0.33f;
  float track_range_ = 0.25f;
  engine::Ref<engine::AudioClip> switch_clip_;

  int direction_ = 0;
  int move_mode_ = kHold;
  engine::Quaternion body_initial_rotation_ = engine::Quaternion::Identity();
  bool spinning_ = true;
  bool finish_spinner_on_ = false;
  bool finished_ = false;
  float drive_speed_ = 0.0f;
  float progress_ = 0.0f;
  std::vector<RunningSwitch> switches_;
  int next_switch_id_ = 1;
  engine::ScopedSubscription button_pressed_;
  engine::ScopedSubscription handle_released_;
};

}  // namespace cindral
