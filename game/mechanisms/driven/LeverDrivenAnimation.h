#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventSource.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class PuzzleItemRotateBetweenPoints;

// Only the direction travels in a save; the position follows from it.
struct LeverDrivenAnimationState : SavedState {
  bool direction = false;

  static void RegisterFields(SavedStateBuilder<LeverDrivenAnimationState>& b) {
    b.Base<SavedState>().Field("direction", &LeverDrivenAnimationState::direction);
  }
};

// Runs the default clip of a legacy animation between its two ends like a small lift: a lever
// at one limit sends it toward the far end, at the other limit back. The travel is 10 units;
// the speed eases up, falls off over the slow zone before each end and stops at the end.
// Departed is raised when it leaves an end, Arrived when it reaches one.
class LeverDrivenAnimation : public SaveableBehaviour {
 public:
  static constexpr float kTravel = 10.0f;

  engine::Event<engine::EventArgs> Departed;
  engine::Event<engine::EventArgs> Arrived;

  void Start() override;
  void Update() override;

  bool IsAtStart() const { return direction_ == 0; }
  int Direction() const { return direction_; }
  float Position() const { return position_; }
  float Speed() const { return speed_; }
  bool Resting() const { return resting_; }
  PuzzleItemRotateBetweenPoints* Lever() const { return lever_.Get(); }
  engine::AnimationState* State() const { return state_.Get(); }

  void SetStartAtFarEnd(int start) { start_at_far_end_ = start; }
  void SetAnimation(engine::Animation* animation) { animation_ = animation; }
  void SetLeverName(const std::string& name) { lever_name_ = name; }
  void SetInvert(bool invert) { invert_ = invert; }
  void SetMaxSpeed(float speed) { max_speed_ = speed; }
  void SetSounds(AudioEventSource* end_start, AudioEventSource* moving, AudioEventSource* reverse,
                 AudioEventSource* arrival) {
    end_start_sound_ = end_start;
    moving_sound_ = moving;
    reverse_sound_ = reverse;
    arrival_sound_ = arrival;
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<LeverDrivenAnimation>& a) {
    a.Raises("Departed", &LeverDrivenAnimation::Departed)
        .Raises("Arrived", &LeverDrivenAnimation::Arrived);
  }

  static void RegisterType(engine::TypeBuilder<LeverDrivenAnimation>& t);

 private:
  void ReadLever();
  void Travel(float dt);
  void ArriveAtEnd();
  void LeaveEnd();
  void UpdateMovingSound();
  void Pose();

  int start_at_far_end_ = 0;
  engine::Ref<engine::Animation> animation_;
  std::string lever_name_;
  bool invert_ = false;
  float max_speed_ = 1.5f;
  float speed_up_rate_ = 5.92f;
  float slow_down_rate_ = 0.12f;
  float end_speed_ = 0.1f;
  float slow_zone_ = 0.85f;
  float min_pitch_ = 0.9f;
  float max_pitch_ = 1.0f;
  engine::Ref<AudioEventSource> end_start_sound_;
  engine::Ref<AudioEventSource> moving_sound_;
  engine::Ref<AudioEventSource> reverse_sound_;
  engine::Ref<AudioEventSource> arrival_sound_;

  engine::Ref<PuzzleItemRotateBetweenPoints> lever_;
  engine::Ref<engine::AnimationState> state_;
  float position_ = 0.0f;
  float speed_ = 0.0f;
  int direction_ = 0;
  bool resting_ = true;
  bool warned_animation_ = false;
};

}  // namespace cindral
