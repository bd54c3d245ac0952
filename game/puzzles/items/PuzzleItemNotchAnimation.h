#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// Scrubs a legacy animation by the eased average progress of two sliders and a notched slider,
// and is solved once all three are solved and none is held. It never unsolves.
class PuzzleItemNotchAnimation : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;

  // The eased progress the animation shows (twice its normalised time).
  float ShownProgress() const { return shown_; }

  void SetSliders(PuzzleItemSlider* a, PuzzleItemNotchedSlider* notched, PuzzleItemSlider* b);
  void SetAnimation(engine::Animation* animation) { animation_ = animation; }
  void SetSmoothTime(float seconds) { smooth_time_ = seconds; }
  void SetUnsolvedBias(float bias) { unsolved_bias_ = bias; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemNotchAnimation>& t);

 private:
  // The notched slider's share: twice its offset over its travel, 0 for a slider with none.
  float NotchedTerm(const PuzzleItemNotchedSlider& notched);

  engine::Ref<PuzzleItemSlider> slider_a_;
  engine::Ref<PuzzleItemNotchedSlider> notched_slider_;
  engine::Ref<PuzzleItemSlider> slider_b_;
  engine::Ref<engine::Animation> animation_;
  float smooth_time_ = 0.5f;
  float unsolved_bias_ = 0.2f;

  engine::Ref<engine::AnimationState> state_;
  float shown_ = 0.0f;
  float shown_velocity_ = 0.0f;
  bool travel_logged_ = false;
};

}  // namespace cindral
