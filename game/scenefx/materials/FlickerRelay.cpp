/*
 * Forwards scene messages to a flicker that lives on another object. Each message handler asks
 * Target for the flicker and calls the matching method on it. The relay keeps no on or off state,
 * only the reference.
 */
#include "game/scenefx/materials/FlickerRelay.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// The reference is resolved on every call, so a flicker that goes away later is noticed too. The
// error is logged for each ignored call, not just the first.
RandomMaterialFlicker* FlickerRelay::Target() {
  RandomMaterialFlicker* flicker = flicker_.Get();
  if (flicker == nullptr)
    engine::Log::Error(engine::Str("The flicker relay on ", GetGameObject()->Name(),
                                   " has no flicker; the call is ignored"),
                       this);
  return flicker;
}

void FlickerRelay::FlickerOn() {
  if (RandomMaterialFlicker* flicker = Target()) flicker->StartFlicker();
}

void FlickerRelay::FlickerOff() {
  if (RandomMaterialFlicker* flicker = Target()) flicker->StopFlicker();
}

void FlickerRelay::FlickerOnAgain() {
  if (RandomMaterialFlicker* flicker = Target()) flicker->StartFlickerAgain();
}

void FlickerRelay::RegisterType(engine::TypeBuilder<FlickerRelay>& t) {
  t.Base<engine::Behaviour>()
      .Field("flicker", &FlickerRelay::flicker_)
      .Message("FlickerOn", &FlickerRelay::FlickerOn)
      .Message("FlickerOff", &FlickerRelay::FlickerOff)
      .Message("FlickerOnAgain", &FlickerRelay::FlickerOnAgain);
}

}  // namespace cindral
