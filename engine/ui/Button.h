#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A pressable interface element: a click (left button or a finger) raises its click event
// while it is active, enabled and interactable, and every canvas group above allows
// interaction.
class Button : public Behaviour, public IPointerClickHandler {
 public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  // Interactable itself and allowed by its groups.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return target_graphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic) { target_graphic_ = graphic; }

  UiEvent& OnClick() { return on_click_; }
  const UiEvent& OnClick() const { return on_click_; }
  // What a click does, also callable directly (and by the interface's submit).
  void Press();

  void OnPointerClick(PointerEventData& data) override;

  static void RegisterType(TypeBuilder<Button>& t);

 private:
  bool interactable_ = true;
  Ref<Graphic> target_graphic_;
  UiEvent on_click_;
};

}  // namespace engine
