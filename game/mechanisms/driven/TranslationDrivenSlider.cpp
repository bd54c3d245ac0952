/*
 * Supplies the relay group with its slider parts: the slider on this object, the relay on another
 * object, and how an item follows its driver.
 */
#include "game/mechanisms/driven/TranslationDrivenSlider.h"

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemSlider.h"

namespace cindral {

PuzzleItemSlider* TranslationDrivenSlider::FindItem() const {
  return GetComponent<PuzzleItemSlider>();
}

DrivenRelayGroup<PuzzleItemSlider>* TranslationDrivenSlider::RelayOn(
    engine::GameObject* object) const {
  return object->GetComponent<TranslationDrivenSlider>();
}

void TranslationDrivenSlider::Follow(PuzzleItemSlider& driver, PuzzleItemSlider& item) {
  // The driver's displacement is passed on unscaled and becomes the item's position.
  item.SetPosition(driver.GetDisplacement());
}

void TranslationDrivenSlider::RegisterType(engine::TypeBuilder<TranslationDrivenSlider>& t) {
  using C = TranslationDrivenSlider;
  t.Base<engine::Behaviour>().Field("LinkedSliders", &C::linked_).Field("Driver", &C::driver_);
}

}  // namespace cindral
