#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventSource.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/scenefx/motion/LocalSpringMover.h"

namespace cindral {

// The saved record of the drive: its mode, the armed flag and whether the gauge has settled.
struct DriveState : PuzzleItemState {
  int mode = 1;
  bool armed = false;
  bool gauge_settled = false;
  bool graph_flag = false;

  static void RegisterFields(SavedStateBuilder<DriveState>& b) {
    b.Base<PuzzleItemState>()
        .Field("Mode", &DriveState::mode)
        .Field("Armed", &DriveState::armed)
        .Field("GaugeSettled", &DriveState::gauge_settled)
        .Field("GraphFlag", &DriveState::graph_flag);
  }
};

// The engine of a room-sized machine. Segment dials choose a speed level (each dial on segment
// 1 one level forwards, on segment 3 one backwards); while running the controller spins about
// its up axis at that level's speed, scrubs a rotation animation by its angle, drives a spring
// gauge and a pressure animation from its speed and plays its loops. Stopped or free, it
// follows the drive wheel, which the player may turn by hand. The level graph switches the
// modes and completes the machine.
class PuzzleDriveController : public PuzzleItem {
 public:
  static constexpr int kStopped = 0;
  static constexpr int kFree = 1;
  static constexpr int kRunning = 2;

  using DriveEventHandler = engine::Event<engine::EventArgs>::Handler;

  engine::Event<engine::EventArgs> Stopped;
  engine::Event<engine::EventArgs> ReachedTopSpeed;
  engine::Event<engine::EventArgs> StateRestored;

  void Start() override;
  void Update() override;

  void SetMode(int mode);
  bool IsDriving() const { return count_ != 0 && mode_ == kRunning; }
  // Level graphs ask this by the name they know.
  bool IsInModeTwoWithDials() const { return IsDriving(); }
  // A flag the drive never reads; a level graph keeps it in the drive's saved state.
  bool GraphFlag() const { return graph_flag_; }
  void SetGraphFlag(bool flag) { graph_flag_ = flag; }
  void Complete();

  // For animation events and level messages.
  void EnableRotationState();
  void DisableRotationState();
  void Arm() { armed_ = true; }
  bool IsArmedAndNeutral() const;
  void SetLevel(int level) { level_ = level; }

  int Mode() const { return mode_; }
  int Level() const { return level_; }
  int Count() const { return count_; }
  float Speed() const { return speed_; }
  bool Armed() const { return armed_; }
  bool ReachedTop() const { return reached_top_speed_; }
  bool GaugeSettled() const { return gauge_settled_; }
  float DelayTimer() const { return delay_timer_; }
  float RampTimer() const { return ramp_timer_; }

  void SetDriveWheel(PuzzleItemRotatable* wheel) { drive_wheel_ = wheel; }
  void SetDials(std::vector<engine::Ref<PuzzleItemRotateSegments>> dials) {
    dials_ = std::move(dials);
  }
  void SetPressureGauge(LocalSpringMover* gauge) { pressure_gauge_ = gauge; }
  void SetLinkedItem(PuzzleItem* item) { linked_item_ = item; }
  void SetObjectGroup(ObjectGroupToggle* group) { object_group_ = group; }
  void SetLoops(AudioEventSource* top_speed, AudioEventSource* running) {
    top_speed_loop_ = top_speed;
    running_loop_ = running;
  }
  void SetSpeedLevels(std::vector<float> levels) { speed_levels_ = std::move(levels); }
  void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
  void SetRotationAnimation(engine::Animation* animation, std::string state) {
    rotation_animation_ = animation;
    rotation_state_name_ = std::move(state);
  }
  void SetPressureAnimation(engine::Animation* animation, std::string state) {
    pressure_animation_ = animation;
    pressure_state_name_ = std::move(state);
  }
  void SetPressure(float scale, float limit, float delay, float ramp_time) {
    pressure_scale_ = scale;
    pressure_limit_ = limit;
    pressure_delay_ = delay;
    pressure_ramp_time_ = ramp_time;
  }
  void SetDegreesPerCycle(float degrees) { degrees_per_cycle_ = degrees; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleDriveController>& a) {
    a.Raises("Stopped", &PuzzleDriveController::Stopped)
        .Raises("ReachedTopSpeed", &PuzzleDriveController::ReachedTopSpeed)
        .Raises("StateRestored", &PuzzleDriveController::StateRestored)
        .InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleDriveController>& t);

 private:
  // A load restores the mode: the stop its graph heard before the save is not reported again.
  void SetMode(int mode, bool restoring);
  void CountDials();
  void SetDialStates(int state);
  // The speed of a level; false (logged once) when the table has no such level.
  bool LevelSpeed(int level, float& speed);
  void FadeOutTopSpeedLoop();
  void StepRotationAnimation();
  void StepGauge(float dt);
  void StepRunningLoop();

  engine::Ref<PuzzleItemRotatable> drive_wheel_;
  std::vector<engine::Ref<PuzzleItemRotateSegments>> dials_;
  engine::Ref<LocalSpringMover> pressure_gauge_;
  engine::Ref<PuzzleItem> linked_item_;
  engine::Ref<ObjectGroupToggle> object_group_;
  engine::Ref<AudioEventSource> top_speed_loop_;
  engine::Ref<AudioEventSource> running_loop_;
  float running_loop_damping_ = 0.2f;
  std::vector<float> speed_levels_;
  float acceleration_ = 1.0f;
  engine::Ref<engine::Animation> rotation_animation_;
  std::string rotation_state_name_;
  engine::Ref<engine::Animation> pressure_animation_;
  std::string pressure_state_name_;
  float pressure_scale_ = 1.2f;
  float pressure_limit_ = 7.0f;
  float pressure_delay_ = 3.0f;
  float pressure_ramp_time_ = 4.0f;
  float degrees_per_cycle_ = 360.0f;

  int mode_ = kFree;
  int level_ = 0;
  int count_ = 0;
  float speed_ = 0.0f;
  engine::Quaternion initial_local_rotation_ = engine::Quaternion::Identity();
  engine::Ref<engine::AnimationState> rotation_state_;
  engine::Ref<engine::AnimationState> pressure_state_;
  float gauge_initial_drive_ = 0.0f;
  // Neither timer is ever reset: a second run at top speed finds the gauge's delay over.
  float delay_timer_ = 0.0f;
  float ramp_timer_ = 0.0f;
  bool reached_top_speed_ = false;
  bool gauge_settled_ = false;
  bool armed_ = false;
  bool graph_flag_ = false;
  int restored_mode_ = -1;
  bool level_table_logged_ = false;
  bool cycle_logged_ = false;
};

}  // namespace cindral
