/*
 * Turns left clicks into the button's click event. Clicks and direct calls both pass through
 * Press, which holds the state checks, so neither can fire a button that is disabled or blocked by
 * a group.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  on_click_.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerEventData::InputButton::kLeft) return;
  Press();
}

void Button::RegisterType(TypeBuilder<Button>& t) {
  t.Base<Behaviour>()
      .Field("interactable", &Button::interactable_)
      .Field("targetGraphic", &Button::target_graphic_)
      .Field("onClick", &Button::on_click_);
}

}  // namespace engine
