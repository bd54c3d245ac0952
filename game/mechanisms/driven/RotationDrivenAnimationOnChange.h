#pragma once

#include "game/mechanisms/driven/RotationDrivenAnimationBase.h"

namespace cindral {

// Poses a legacy clip at the time its driver's angle gives only when that time moves (or after
// each enable); between samples the state is disabled and takes no part in blending.
class RotationDrivenAnimationOnChange : public RotationDrivenAnimationBase {
 public:
  void OnEnable() override { resample_ = true; }
  void Update() override;

  static void RegisterType(engine::TypeBuilder<RotationDrivenAnimationOnChange>& t);

 private:
  bool resample_ = true;
};

}  // namespace cindral
