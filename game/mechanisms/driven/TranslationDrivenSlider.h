#pragma once

#include "game/mechanisms/driven/DrivenRelayGroup.h"

namespace cindral {

class PuzzleItemSlider;

// Keeps a group of sliders in step with the slider last touched: a touch makes this slider the
// leader (relay disabled) and every linked slider a follower (relay enabled) that takes the
// leader's displacement each frame.
class TranslationDrivenSlider : public DrivenRelayGroup<PuzzleItemSlider> {
 public:
  static void RegisterType(engine::TypeBuilder<TranslationDrivenSlider>& t);

 protected:
  PuzzleItemSlider* FindItem() const override;
  DrivenRelayGroup* RelayOn(engine::GameObject* object) const override;
  void Follow(PuzzleItemSlider& driver, PuzzleItemSlider& item) override;
};

}  // namespace cindral
