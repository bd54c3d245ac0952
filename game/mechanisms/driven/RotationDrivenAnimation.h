#pragma once

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/mechanisms/driven/RotationDrivenAnimationBase.h"

namespace cindral {

// Holds a legacy clip at the time its driver's angle gives and poses it at once; Changed is
// raised on every update that has a driver and a state, moved or not (listeners step from it).
class RotationDrivenAnimation : public RotationDrivenAnimationBase {
 public:
  engine::Event<> Changed;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetInvert(bool invert) { invert_ = invert; }
  void SetUseWrappedAngle(bool wrapped) { use_wrapped_angle_ = wrapped; }

  static void DescribeSockets(engine::NodeAdapter<RotationDrivenAnimation>& a) {
    a.Raises("Changed", &RotationDrivenAnimation::Changed);
  }

  static void RegisterType(engine::TypeBuilder<RotationDrivenAnimation>& t);

 private:
  bool invert_ = false;
  bool use_wrapped_angle_ = false;
};

}  // namespace cindral
