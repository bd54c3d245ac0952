/*
 * Turns the clip's blend weight into a cover colour for the fade manager on every update. The
 * cover is set directly, without starting a timed fade, so the manager's own fade state is not
 * used.
 */
#include "game/nodes/CutsceneFadeClip.h"

#include "engine/base/Log.h"
#include "engine/cutscene/Easing.h"
#include "game/core/FadeManager.h"
#include "game/nodes/CutsceneClipCategory.h"

namespace cindral {

CutsceneFadeClip::CutsceneFadeClip() {
  // With the default length of 4 seconds, one-second ramps leave the cover held for 2.
  SetBlendIn(1.0f);
  SetBlendOut(1.0f);
}

void CutsceneFadeClip::SetLength(float seconds) {
  // The clip keeps its own length, which Length returns, so it changes only when AcceptLength
  // agrees.
  if (AcceptLength(seconds)) fade_length_ = seconds;
}

void CutsceneFadeClip::OnEnter() { engine::Log::Info("Cutscene fade clip: driving the fade", this); }

void CutsceneFadeClip::OnUpdate(float time, float previous_time) {
  FadeManager* fade = FadeManager::Instance();
  // The fade manager's component runs only during a timed fade; that fade owns the cover.
  if (fade == nullptr || fade->Enabled()) {
    engine::Log::Error("Cutscene fade clip: no fade manager, or a timed fade is running", this);
    return;
  }
  // The weight is scaled before easing, so the maximum also passes through the curve.
  float alpha = engine::Easing::Ease(easing_, 0.0f, 1.0f, BlendWeight(time) * maximum_alpha_);
  engine::Color colour = colour_;
  // The computed alpha replaces the configured colour's own alpha.
  colour.a = alpha;
  fade->SetCoverColour(cover_texture_.Get(), colour, alpha);
}

void CutsceneFadeClip::RegisterType(engine::TypeBuilder<CutsceneFadeClip>& t) {
  t.Base<engine::CutsceneClip>()
      .Category(kCutsceneClipCategory)
      .Description("The the Fade Manager to control a fade. Only works at runtime")
      .Field("maximumAlpha", &CutsceneFadeClip::maximum_alpha_)
      .Field("colour", &CutsceneFadeClip::colour_)
      .Field("easing", &CutsceneFadeClip::easing_)
      .Field("coverTexture", &CutsceneFadeClip::cover_texture_);
}

}  // namespace cindral
