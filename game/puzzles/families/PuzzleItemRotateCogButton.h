#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

class DrivenCog;

// A push button whose every press turns a driven cog (and what it drives) forward by a number
// of teeth at a constant rate, with a looping sound and a random stop sound. A press while a
// step runs is ignored.
class PuzzleItemRotateCogButton : public PuzzleItemButton {
 public:
  void Start() override;
  void Update() override;

  void TurnCog(engine::Object* sender, const engine::EventArgs& args);

  // In teeth.
  float CurrentAngle() const { return current_angle_; }
  float TargetAngle() const { return target_angle_; }
  bool IsMoving() const;
  engine::AudioSource* LoopSource() const { return loop_source_.Get(); }

  void SetCog(DrivenCog* cog);
  void SetCogStep(int teeth) { cog_step_ = teeth; }
  void SetCogStepTime(float seconds) { cog_step_time_ = seconds; }
  void SetTurnLoopClip(engine::AudioClip* clip) { turn_loop_clip_ = clip; }
  void SetStopClips(std::vector<engine::Ref<engine::AudioClip>> clips) {
    stop_clips_ = std::move(clips);
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateCogButton>& t);

 private:
  engine::Ref<DrivenCog> cog_;
  int cog_step_ = 6;
  float cog_step_time_ = 1.0f;
  engine::Ref<engine::AudioClip> turn_loop_clip_;
  std::vector<engine::Ref<engine::AudioClip>> stop_clips_;

  float current_angle_ = 0.0f;
  float target_angle_ = 0.0f;
  engine::Ref<engine::AudioSource> loop_source_;
  bool cog_missing_logged_ = false;
};

}  // namespace cindral
