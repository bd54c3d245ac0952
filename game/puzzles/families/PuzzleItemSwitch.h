#pragma once

#include "engine/base/Event.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

// A two-position lever turned between 0 and maxAngle. Released past half its range it drives
// itself on to the maximum, otherwise back to 0; every change of IsOn plays its audio and
// raises "Switch changed". Solved once it rests on at the maximum.
class PuzzleItemSwitch : public PuzzleItemRotatable {
 public:
  // "Switch changed", on every change of IsOn (only raised with subscribers).
  engine::Event<engine::EventArgs> SwitchChanged;

  void Update() override;
  // Limits 0 and maxAngle.
  float GetLimitCorrection() override;
  // Off and on.
  std::vector<RestPose> RestPoses() override;
  // Accelerates toward the side it is on (or the side of a requested move); no damping.
  void ApplyFreeMotion() override;
  // Saved during a requested move, the record holds the target angle.
  void SaveState(SavedState& state) override;

  bool IsOn() const { return is_on_; }
  // Requests an automatic move; takes effect the next time the switch is awake.
  void SetOn(bool on);
  // Requests a move to off, unsolves and wakes the switch.
  void ForceOff();
  // While set the switch can never turn on. Saved, so that a release by the game survives a load.
  void SetSpringBack(bool spring_back) { spring_back_ = spring_back; }

  float MaxAngle() const { return max_angle_; }
  void SetMaxAngle(float angle);
  void SetAutoRotateAcceleration(float acceleration) { auto_rotate_acceleration_ = acceleration; }
  void SetAudio(const AudioEventReference& audio) { audio_ = audio; }
  void SetUnsolveAtZero(bool unsolve) { unsolve_at_zero_ = unsolve; }
  bool IsForcedMove() const { return forced_move_; }

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemSwitch>& a) {
    a.Raises("Switch changed", &PuzzleItemSwitch::SwitchChanged).InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSwitch>& t);

 private:
  float max_angle_ = 90.0f;
  float auto_rotate_acceleration_ = 90.0f;
  AudioEventReference audio_;
  bool is_on_ = false;
  bool unsolve_at_zero_ = false;
  bool spring_back_ = false;
  bool forced_move_ = false;
  bool forced_target_ = false;
};

}  // namespace cindral
