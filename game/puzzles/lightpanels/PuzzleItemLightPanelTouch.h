#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanel.h"

namespace cindral {

// A light panel tuned with two dials: value A from dial A's share of its travel, squared;
// value B from dial B's, linearly. It solves once both are on target and neither dial is held.
class PuzzleItemLightPanelTouch : public PuzzleItemLightPanel {
 public:
  void OnStateChanged(int state) override;

  void SetDials(PuzzleItemRotateBetweenPoints* a, PuzzleItemRotateBetweenPoints* b) {
    dial_a_ = a;
    dial_b_ = b;
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemLightPanelTouch>& t);

 protected:
  float GetValueA() override;
  float GetValueB() override;
  bool IsSolvedCondition() override;

 private:
  // The dial's share of its travel; 0 for a dial without travel.
  static float Share(const PuzzleItemRotateBetweenPoints* dial);
  static bool Held(const engine::Ref<PuzzleItemRotateBetweenPoints>& dial);

  engine::Ref<PuzzleItemRotateBetweenPoints> dial_a_;
  engine::Ref<PuzzleItemRotateBetweenPoints> dial_b_;
};

}  // namespace cindral
