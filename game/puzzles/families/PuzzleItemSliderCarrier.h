#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemCollidingSlider.h"
#include "game/puzzles/families/PuzzleItemRotateButton.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

// The carrier's saved record: the puzzle item's flags only.
struct SliderCarrierState : PuzzleItemState {
  static void RegisterFields(SavedStateBuilder<SliderCarrierState>& b) {
    b.Base<PuzzleItemState>();
  }
};

// Colliding sliders on a part that a rotate button turns: a slider pushed out beyond a quarter
// unit from the carrier's centre is parented to the carrier and rides with the turning part, one
// at the centre is parented back and stays behind. The button may turn only while every slider
// is untouched and still, and the sliders are frozen while it turns. Solved when every slider
// rests on its target pose.
class PuzzleItemSliderCarrier : public PuzzleItem {
 public:
  static constexpr float kAwayDistance = 0.25f;

  void Start() override;
  void Update() override;

  void OnStateChanged(int state) override;
  std::unique_ptr<SavedState> CreateSavedState() override;
  void LoadState(const SavedState& state, int version) override;

  // The sliders' events (the slider is the sender).
  void OnUpperLimitHit(engine::Object* sender, const engine::EventArgs& args);
  void OnLowerLimitHit(engine::Object* sender, const engine::EventArgs& args);
  void OnUpperLimitReleased(engine::Object* sender, const engine::EventArgs& args);

  // Whether slider i counts as pushed away from the centre.
  bool IsAway(size_t i) const { return i < away_.size() && away_[i] != 0; }
  void SetRotateButton(PuzzleItemRotateButton* button) { rotate_button_ = button; }
  void SetSliders(std::vector<engine::Ref<PuzzleItemCollidingSlider>> sliders) {
    sliders_ = std::move(sliders);
  }
  void SetTargets(std::vector<engine::Ref<engine::Transform>> targets) {
    targets_ = std::move(targets);
  }
  void SetClip(engine::AudioClip* clip) { clip_ = clip; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSliderCarrier>& t);

 private:
  // The index of the slider that raised an event; -1 when it is none of this carrier's.
  int IndexOf(const engine::Object* sender) const;
  bool IsCarried(const PuzzleItemCollidingSlider& slider) const;
  // Every slider with a target stands on it.
  bool AllOnTargets() const;

  engine::Ref<PuzzleItemRotateButton> rotate_button_;
  std::vector<engine::Ref<PuzzleItemCollidingSlider>> sliders_;
  std::vector<engine::Ref<engine::Transform>> targets_;
  engine::Ref<engine::AudioClip> clip_;

  std::vector<char> away_;
};

}  // namespace cindral
