/*
 * Passes each change of a switch on to the operation toggle beside it. Awake finds both components
 * and subscribes only if both exist; the subscription then drives the toggle, while SetItemState
 * goes the other way and sets the switch.
 */
#include "game/scenefx/setpieces/MathOperationSwitchLink.h"

#include "engine/base/Log.h"

namespace cindral {

void MathOperationSwitchLink::Awake() {
  toggle_ = GetComponent<MathOperationToggle>();
  switch_ = GetComponent<PuzzleItemSwitch>();
  if (toggle_.Get() == nullptr || switch_.Get() == nullptr) {
    engine::Log::Error(std::string("MathOperationSwitchLink: no ") +
                           (toggle_.Get() == nullptr ? "operation toggle" : "switch") +
                           " on the object; the link does nothing",
                       this);
    return;
  }
  changed_ = switch_->SwitchChanged.Add(this, &MathOperationSwitchLink::OnSwitchChanged);
}

void MathOperationSwitchLink::OnSwitchChanged(engine::Object*, const engine::EventArgs&) {
  MathOperationToggle* toggle = toggle_.Get();
  if (toggle == nullptr) return;
  // Flips before raising, so listeners to the change see the new operation.
  toggle->Toggle();
  toggle->RaiseChanged();
}

void MathOperationSwitchLink::SetItemState(int state) {
  // Does nothing when Awake found no switch.
  if (PuzzleItemSwitch* item = switch_.Get()) item->SetState(state);
}

void MathOperationSwitchLink::RegisterType(engine::TypeBuilder<MathOperationSwitchLink>& t) {
  t.Base<engine::Behaviour>().Message("SetItemState", &MathOperationSwitchLink::SetItemState);
}

}  // namespace cindral
