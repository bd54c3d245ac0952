#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanel.h"

namespace cindral {

// A light panel tuned with two hold buttons: holding one sweeps its value up and down between
// its range's ends; released near its target the value takes the target exactly.
class PuzzleItemLightPanelSampled : public PuzzleItemLightPanel {
 public:
  void OnStateChanged(int state) override;

  void SetButtons(PuzzleItemButton* a, PuzzleItemButton* b) {
    button_a_ = a;
    button_b_ = b;
  }
  void SetSweepHalfTimes(float a, float b) {
    sweep_half_time_a_ = a;
    sweep_half_time_b_ = b;
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemLightPanelSampled>& t);

 protected:
  float GetValueA() override;
  float GetValueB() override;
  bool IsSolvedCondition() override;
  void UpdateRigAnimation() override;
  bool ShowsGlow() override { return !Pressed(button_a_) && !Pressed(button_b_); }

 private:
  static bool Pressed(const engine::Ref<PuzzleItemButton>& button);
  // The swept value of a channel; its timer runs while the button is held.
  float Sweep(const engine::Ref<PuzzleItemButton>& button, float& timer, float half_time, float min,
              float max, float target, float tolerance, float& last_released, bool smooth);

  float sweep_half_time_a_ = 0.5f;
  float sweep_half_time_b_ = 0.4f;
  engine::Ref<PuzzleItemButton> button_a_;
  engine::Ref<PuzzleItemButton> button_b_;
  float timer_a_ = 0.0f;
  float timer_b_ = 0.0f;
  float last_released_b_ = 0.0f;
  float last_released_a_ = 0.0f;
};

}  // namespace cindral
