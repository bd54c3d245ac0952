#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/math/Vector3.h"
#include "game/mechanisms/driven/CogTrain.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Moves its object along one axis between serialised steps at a constant speed, engaging the
// cog train of the step it rests on; the step survives a save.
class LocalPositionMover : public SaveableBehaviour {
 public:
  struct Step {
    float distance = 0.0f;
    CogTrain cog_train;

    static void RegisterStruct(engine::StructBuilder<Step>& b);
  };

  void Start() override;
  void Update() override;

  // Leaves the current step (its train disengaged) and moves to the step; an index outside the
  // steps is refused with an error.
  void MoveToStep(int index);
  int CurrentStep() const { return current_step_; }
  float Offset() const { return offset_; }
  bool IsMoving() const { return Enabled(); }

  void SetDirection(const engine::Vector3& direction) { direction_ = direction; }
  void SetDistanceScale(float scale) { distance_scale_ = scale; }
  void SetSteps(std::vector<Step> steps) { steps_ = std::move(steps); }
  void SetSpeed(float units_per_second) { speed_ = units_per_second; }

  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<LocalPositionMover>& t);

 private:
  bool HasStep(int index) const;
  float TargetOf(int index) const { return steps_[index].distance * distance_scale_; }
  void Place();
  // Rests on the current step: every train disengaged, then the current one engaged.
  void SettleOnCurrentStep();

  engine::Vector3 direction_ = engine::Vector3::Down();
  float distance_scale_ = 0.0f;
  std::vector<Step> steps_;
  float speed_ = 1.0f;

  engine::Vector3 initial_position_;
  engine::Vector3 parent_direction_;
  int current_step_ = 0;
  float offset_ = 0.0f;
  bool restore_pending_ = false;
};

}  // namespace cindral
