#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanel.h"

namespace cindral {

// A light panel tuned by moving a slider in step with a looping animation: while the finger
// keeps the slider near the loop's phase both values rise towards their targets, otherwise
// they fall back to their minimum.
class PuzzleItemLightPanelAnimated : public PuzzleItemLightPanel {
 public:
  static constexpr const char* kDefaultAnimationName = "Loop";

  void TurnOff() override;

  void SetSlider(PuzzleItemSlider* slider) { slider_ = slider; }
  void SetAnimationTarget(engine::Animation* animation) { animation_target_ = animation; }
  void SetAnimationName(std::string name) { animation_name_ = std::move(name); }
  void SetSyncTolerance(float tolerance) { sync_tolerance_ = tolerance; }
  void SetRates(float rise_a, float decay_a, float rise_b, float decay_b) {
    rise_rate_a_ = rise_a;
    decay_rate_a_ = decay_a;
    rise_rate_b_ = rise_b;
    decay_rate_b_ = decay_b;
  }
  // -1..1: how well the slider follows the loop; -1 while it is not touched.
  float SyncFactor();

  static void RegisterType(engine::TypeBuilder<PuzzleItemLightPanelAnimated>& t);

 protected:
  float GetValueA() override;
  float GetValueB() override;
  bool IsSolvedCondition() override;
  void ResumePower() override;

 private:
  bool SliderTouched() const;
  float Follow(float value, float target, float min, float rise, float decay);

  engine::Ref<PuzzleItemSlider> slider_;
  engine::Ref<engine::Animation> animation_target_;
  std::string animation_name_ = kDefaultAnimationName;
  float sync_tolerance_ = 0.1f;
  float rise_rate_a_ = 10.0f;
  float decay_rate_a_ = 20.0f;
  float rise_rate_b_ = 0.1f;
  float decay_rate_b_ = 0.2f;
};

}  // namespace cindral
