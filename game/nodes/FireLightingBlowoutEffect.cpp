/*
 * Plays the controller's flash effect with the graph's colour and timings and raises OnFlash when
 * the effect reports back. The report may come after the node has gone, so the callback tests a
 * lifetime token before it touches the node.
 */
#include "game/nodes/FireLightingBlowoutEffect.h"

#include "engine/base/Log.h"
#include "game/core/CindralController.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral {

void FireLightingBlowoutEffect::In(const engine::Color& colour, float fade_in_time,
                                   float fade_out_time) {
  CindralController* controller = CindralController::Instance();
  auto* source =
      controller != nullptr ? controller->LightingEffect() : nullptr;
  // A missing controller and a controller without a source both end here; OnFlash is then not
  // raised for this trigger.
  if (source == nullptr) {
    engine::Log::Error("FireLightingBlowoutEffect: the game controller has no flash source");
    return;
  }
  // Held weakly because a shared copy in the callback would keep the token alive and the check
  // below would pass even after the node had gone.
  std::weak_ptr<int> alive = alive_token_;
  // This node as the caller: triggered again before the flash, it still reports once.
  source->PlayWithTimings(
      [this, alive] {
        if (alive.lock() && OnFlash.HasHandlers()) OnFlash.Invoke(this);
      },
      fade_in_time, fade_out_time, colour, this);
}

void FireLightingBlowoutEffect::DescribeSockets(
    engine::NodeAdapter<FireLightingBlowoutEffect>& a) {
  // Each channel defaults to 1, so setting Red alone to 0.5 gives (0.5, 1, 1, 1).
  int red = a.Socket("Red", 1.0f);
  int green = a.Socket("Green", 1.0f);
  int blue = a.Socket("Blue", 1.0f);
  int alpha = a.Socket("Alpha", 1.0f);
  int fade_in = a.Socket("Fade In Time", 0.1f);
  int fade_out = a.Socket("Fade Out Time", 0.1f);
  a.Input("In",
          [=](FireLightingBlowoutEffect& n, const engine::SocketValues& s) {
            n.In(engine::Color(s.Float(red), s.Float(green), s.Float(blue), s.Float(alpha)),
                 s.Float(fade_in), s.Float(fade_out));
          })
      .Output("Out", &FireLightingBlowoutEffect::Out)
      .Raises("OnFlash", &FireLightingBlowoutEffect::OnFlash);
}

void FireLightingBlowoutEffect::RegisterType(engine::TypeBuilder<FireLightingBlowoutEffect>& t) {
  t.Base<engine::GraphLogic>();
}

}  // namespace cindral
