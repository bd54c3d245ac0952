#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/scenefx/setpieces/SwitchIndicator.h"

namespace cindral {

class AudioEventSource;
class PuzzleItemPathMarker;

// A switch indicator that spins up while on, with a looping sound whose volume follows the
// spin, tells its path marker of every switch, and reports its first switch-on once.
class RotatingSwitchIndicator : public SwitchIndicator {
 public:
  // Raised the first time the indicator is switched on, and never again in its life.
  engine::Event<engine::EventArgs> Activated;

  void Update() override;
  void SetOn(bool on) override;

  float SpinSpeed() const { return spin_speed_; }
  bool ActivatedRaised() const { return activated_raised_; }
  void SetPathMarker(PuzzleItemPathMarker* marker);
  void SetLoopSource(AudioEventSource* source);
  void SetMaxSpeed(float degrees_per_frame) { max_speed_ = degrees_per_frame; }
  void SetAcceleration(float per_second) { acceleration_ = per_second; }
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }

  static void DescribeSockets(engine::NodeAdapter<RotatingSwitchIndicator>& a) {
    a.Raises("Activated", &RotatingSwitchIndicator::Activated);
  }

  static void RegisterType(engine::TypeBuilder<RotatingSwitchIndicator>& t);

 private:
  engine::Ref<PuzzleItemPathMarker> path_marker_;
  float max_speed_ = 2.0f;
  float acceleration_ = 1.0f;
  engine::Vector3 axis_{0, 0, 1};
  int degrees_factor_ = 1;
  engine::Ref<AudioEventSource> loop_source_;
  float spin_speed_ = 0.0f;
  bool activated_raised_ = false;
};

}  // namespace cindral
