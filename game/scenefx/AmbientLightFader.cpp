/*
 * Sets the scene's ambient light to a mix of a captured colour and black. Awake publishes the
 * instance and takes the first capture; each later write starts from that colour, not from the
 * current light, so repeated fades do not add up.
 */
#include "game/scenefx/AmbientLightFader.h"

#include "engine/base/Ref.h"
#include "engine/render/RenderSettings.h"

namespace cindral {

namespace {
engine::Ref<AmbientLightFader> g_instance;
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

AmbientLightFader* AmbientLightFader::Instance() { return g_instance.Get(); }

void AmbientLightFader::Awake() {
  g_instance = this;
  captured_ = engine::RenderSettings::AmbientLight();
}

void AmbientLightFader::OnDestroy() {
  // A fader that woke later may hold the instance by now and must keep it.
  if (g_instance.Get() == this) g_instance.Reset();
}

// Calling this in mid-fade would make the dimmed colour the new base.
void AmbientLightFader::CaptureAmbient() { captured_ = engine::RenderSettings::AmbientLight(); }

// A captured channel of 0.8 at fraction 0.25 becomes 0.6.
void AmbientLightFader::FadeTo(float fraction) {
  engine::RenderSettings::SetAmbientLight(engine::Color::Lerp(captured_, kBlack, fraction));
}

void AmbientLightFader::SetFlash(bool on) {
  engine::RenderSettings::SetAmbientLight(on ? kBlack : captured_);
}

void AmbientLightFader::RegisterType(engine::TypeBuilder<AmbientLightFader>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
