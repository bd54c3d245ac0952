#pragma once

#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/PuzzleItemSlider.h"

namespace cindral {

// A slider that springs back once let go: without a finger it accelerates toward its initial
// position (in proportion to the offset from it) or, with SpringToInitialPosition off, at a
// constant rate toward its lower limit. A released slider hitting a limit can play a sound of
// its own.
class PuzzleItemSpringSlider : public PuzzleItemSlider {
 public:
  void Start() override;
  void Update() override;

  float SpringStrength() const { return spring_strength_; }
  void SetSpringStrength(float strength) { spring_strength_ = strength; }
  void SetSpringToInitialPosition(bool on) { spring_to_initial_position_ = on; }
  void SetForceSpringToInitialPosition(bool on) { force_spring_to_initial_position_ = on; }
  void SetReleaseHitAudio(const AudioEventReference& audio) { release_hit_audio_ = audio; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSpringSlider>& t);

 private:
  float spring_strength_ = 0.0f;
  bool spring_to_initial_position_ = true;
  bool force_spring_to_initial_position_ = true;
  AudioEventReference release_hit_audio_;

  AudioEventReference touched_hit_audio_;
};

}  // namespace cindral
