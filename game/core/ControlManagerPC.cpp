/*
 * Drives the base class from sampled touches when there is a sampler, and from the left mouse
 * button as finger 0 in frames without a sampled touch.
 */
#include "game/core/ControlManagerPC.h"

#include "engine/input/Input.h"

namespace cindral {

void ControlManagerPC::Start() {
  if (!sampler_ && TouchSampler::CheckOperatingSystem())
    sampler_ = std::make_unique<TouchSampler>();
}

void ControlManagerPC::PollInput() {
  int n = 0;
  if (sampler_) {
    sampler_->Sample();
    // Copied: a handler may replace the sampler.
    std::vector<TouchState> sampled = sampler_->Touches();
    for (const TouchState& t : sampled) {
      switch (t.phase) {
        case TouchState::kBegan:
          TouchBegan(t.id, t.position.x, t.position.y);
          if (TouchDetected.HasHandlers()) TouchDetected.Invoke(this);
          using_mouse_ = false;
          touch_screen_seen_ = true;
          break;
        case TouchState::kStillDown:
          TouchMoved(t.id, t.position.x, t.position.y);
          break;
        case TouchState::kEnded:
          TouchEnded(t.id);
          break;
      }
    }
    // Tested again because a handler may have removed the sampler during the loop.
    if (sampler_) n = sampler_->TouchCount();
  }
  Vector3 mouse = engine::Input::MousePosition();
  if (n == 0 && mouse != last_mouse_position_ && MouseDetected.HasHandlers()) {
    MouseDetected.Invoke(this);
    using_mouse_ = true;
  }
  if (n == 0) {
    // Release goes before press: when both fall in one frame, the old touch ends first. The other
    // way round, TouchEnded would remove the touch just begun.
    if (engine::Input::GetMouseButtonUp(0)) TouchEnded(0);
    if (engine::Input::GetMouseButtonDown(0)) TouchBegan(0, mouse.x, mouse.y);
    if (engine::Input::GetMouseButton(0)) TouchMoved(0, mouse.x, mouse.y);
  }
  // Stored even while touches are down, so mouse drift in that time does not count as new movement
  // afterwards.
  last_mouse_position_ = mouse;
}

void ControlManagerPC::RegisterType(engine::TypeBuilder<ControlManagerPC>& t) {
  t.Base<ControlManagerBase>();
}

}  // namespace cindral
