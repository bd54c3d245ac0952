#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// A spring-loaded lever turning between 0 and TargetAngle: released past PullThreshold it is
// pulled on to the target, otherwise back to 0. It clicks each time it passes the threshold on
// the way to the target and is solved once it rests near the target; nothing unsolves it.
class PuzzleItemLiftLever : public PuzzleItemRotatable {
 public:
  void Start() override;
  void Update() override;

  // The lever lives in TargetAngle..0.
  float GetLimitCorrection() override;
  // The spring pull toward the side of the threshold it is on, then FreeDamping.
  void ApplyFreeMotion() override;
  // Not while the spring still pulls toward the target.
  bool CanStop() const override;

  float TargetAngle() const { return target_angle_; }
  void SetTargetAngle(float angle) { target_angle_ = angle; }
  void SetSolveTolerance(float degrees) { solve_tolerance_ = degrees; }
  void SetUseCustomThreshold(bool custom) { use_custom_threshold_ = custom; }
  float PullThreshold() const { return pull_threshold_; }
  void SetPullThreshold(float angle) { pull_threshold_ = angle; }
  void SetAutoMove(bool auto_move) { auto_move_ = auto_move; }
  void SetAutoMoveAcceleration(float acceleration) { auto_move_acceleration_ = acceleration; }
  void SetFreeDamping(float damping) { free_damping_ = damping; }
  void SetThresholdClip(engine::AudioClip* clip) { threshold_clip_ = clip; }
  void SetSolveOnRelease(bool on_release) { solve_on_release_ = on_release; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemLiftLever>& t);

 private:
  float target_angle_ = -90.0f;
  float solve_tolerance_ = 2.0f;
  bool use_custom_threshold_ = false;
  float pull_threshold_ = -45.0f;
  bool auto_move_ = true;
  float auto_move_acceleration_ = 90.0f;
  float free_damping_ = 0.0f;
  engine::Ref<engine::AudioClip> threshold_clip_;
  bool solve_on_release_ = true;
};

}  // namespace cindral
