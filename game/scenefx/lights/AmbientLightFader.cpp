/*
 * Moves the scene's ambient light between black and a remembered colour. The current colour lives
 * in the render settings, not here, so a fade reads it back each frame, goes part of the way to
 * the target and writes it again. Start takes the colour to return to and then switches the
 * component off; FadeToBlack switches it on, and Update switches it off on arrival.
 */
#include "game/scenefx/lights/AmbientLightFader.h"

#include "engine/base/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"

namespace cindral {

namespace {
engine::Ref<AmbientLightFader> g_ambient_light_fader;
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr float kArrived = 0.001f;
}  // namespace

AmbientLightFader* AmbientLightFader::Instance() { return g_ambient_light_fader.Get(); }

void AmbientLightFader::Awake() { g_ambient_light_fader = this; }

void AmbientLightFader::Start() {
  Capture();
  SetEnabled(false);
}

void AmbientLightFader::OnDestroy() {
  // A fader that woke later may have taken the slot, and it must stay reachable.
  if (g_ambient_light_fader.Get() == this) g_ambient_light_fader.Reset();
}

void AmbientLightFader::Capture() { captured_ = engine::RenderSettings::AmbientLight(); }

void AmbientLightFader::FadeToBlack(bool to_black) {
  if (to_black == to_black_) return;
  to_black_ = to_black;
  SetEnabled(true);
}

void AmbientLightFader::SetBlack(bool black) {
  // Setting the direction too lets a later FadeToBlack(false) count as a change after
  // SetBlack(true).
  to_black_ = black;
  engine::RenderSettings::SetAmbientLight(black ? kBlack : captured_);
  SetEnabled(false);
}

void AmbientLightFader::SetBlend(float t) {
  engine::RenderSettings::SetAmbientLight(
      engine::Color::Lerp(captured_, kBlack, engine::Mathf::Clamp01(t)));
  SetEnabled(false);
}

void AmbientLightFader::Update() {
  const engine::Color target = to_black_ ? kBlack : captured_;
  engine::Color now = engine::Color::Lerp(engine::RenderSettings::AmbientLight(), target,
                                          fade_speed_ * engine::Time::DeltaTime());
  // Alpha is left out of the arrival test: a fade back may differ only there.
  if (MathUtil::ApproxEqual(now.r, target.r, kArrived) &&
      MathUtil::ApproxEqual(now.g, target.g, kArrived) &&
      MathUtil::ApproxEqual(now.b, target.b, kArrived)) {
    // Easing only nears the target, so the last step lands on it exactly, alpha included.
    now = target;
    SetEnabled(false);
  }
  engine::RenderSettings::SetAmbientLight(now);
}

void AmbientLightFader::RegisterType(engine::TypeBuilder<AmbientLightFader>& t) {
  using C = AmbientLightFader;
  t.Base<engine::Behaviour>()
      .Field("CapturedColour", &C::captured_)
      .Field("FadeSpeed", &C::fade_speed_)
      .Field("ToBlack", &C::to_black_)
      .Message("Capture", &C::Capture)
      .Message("FadeToBlack", &C::FadeToBlack)
      .Message("SetBlack", &C::SetBlack)
      .Message("SetBlend", &C::SetBlend)
      .Message("SetFadeSpeed", &C::SetFadeSpeed);
}

}  // namespace cindral
