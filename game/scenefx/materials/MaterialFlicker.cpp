/*
 * Makes a material flicker, glitch and shimmer at random. Start takes the renderer's material and
 * writes the resting values. Each Update advances two independent countdowns through RunTimer, one
 * for the flicker value and one for the glitch offsets, and then writes the flicker and noise
 * values. While the effect is forced on, fixed flicker and noise values replace the usual ones,
 * but the countdowns keep running.
 */
#include "game/scenefx/materials/MaterialFlicker.h"

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"

namespace cindral {

namespace {

struct FlickerIds {
  int base = engine::Shader::PropertyToID(MaterialFlicker::kBaseProperty);
  int flicker = engine::Shader::PropertyToID(MaterialFlicker::kFlickerProperty);
  int glitch_x = engine::Shader::PropertyToID(MaterialFlicker::kGlitchXProperty);
  int glitch_y = engine::Shader::PropertyToID(MaterialFlicker::kGlitchYProperty);
  int noise_amount = engine::Shader::PropertyToID(MaterialFlicker::kNoiseAmountProperty);
  int noise_scale = engine::Shader::PropertyToID(MaterialFlicker::kNoiseScaleProperty);
  int noise_speed = engine::Shader::PropertyToID(MaterialFlicker::kNoiseSpeedProperty);
};

// The static is built on the first call, so the property ids are looked up when first needed and
// not while the program's globals are initialised.
const FlickerIds& Ids() {
  static const FlickerIds ids;
  return ids;
}

}  // namespace

void MaterialFlicker::Start() {
  current_value_ = low_value_;
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  material_ = renderer != nullptr ? renderer->Material() : nullptr;
  engine::Material* material = material_.Get();
  if (material == nullptr) {
    engine::Log::Warning("MaterialFlicker: there is no renderer material to flicker", this);
    return;
  }
  material->SetFloat(Ids().base, base_value_);
  material->SetFloat(Ids().flicker, current_value_);
  material->SetFloat(Ids().glitch_x, 0.0f);
  material->SetFloat(Ids().glitch_y, 0.0f);
}

// The value is kept even when there is no material yet, so a call made before Start takes effect
// when Start writes it.
void MaterialFlicker::SetBaseValue(float value) {
  base_value_ = value;
  if (engine::Material* material = material_.Get()) material->SetFloat(Ids().base, value);
}

// One float holds both phases: above 0 it is the wait that remains, and from 0 down to -length the
// effect is running. With length 0.2, a timer of 0.05 and frames of 0.1, it goes to -0.05 (returns
// true), to -0.15, and then to -0.25, which sets ended and draws a new wait from the interval.
bool MaterialFlicker::RunTimer(float& timer, float length, float interval_min, float interval_max,
                               bool& ended) {
  float t = timer - engine::Time::DeltaTime();
  bool started = false;
  ended = false;
  if (t < 0.0f) {
    started = timer > 0.0f;
    // A single long frame can start and end the effect: from 0.05 a frame of 0.3 gives -0.25,
    // which is past a length of 0.2, so both results are true.
    if (t < -length) {
      ended = true;
      t = engine::Random::Range(interval_min, interval_max);
    }
  }
  timer = t;
  return started;
}

void MaterialFlicker::Update() {
  engine::Material* material = material_.Get();
  if (material == nullptr) return;
  bool ended = false;
  if (RunTimer(flicker_timer_, flicker_length_, flicker_interval_min_, flicker_interval_max_,
               ended))
    current_value_ = high_value_;
  // Checked after the start, so when both happen in one frame the low value wins. It also has to
  // come before the next RunTimer call, which overwrites the flag.
  if (ended) current_value_ = low_value_;
  if (RunTimer(glitch_timer_, glitch_length_, glitch_interval_min_, glitch_interval_max_, ended)) {
    // The offsets are drawn once when a glitch starts and hold until it ends; x can go either way,
    // while y is never negative.
    material->SetFloat(Ids().glitch_x, engine::Random::Range(-1.0f, 1.0f));
    material->SetFloat(Ids().glitch_y, engine::Random::Range(0.0f, 1.0f));
  }
  if (ended) {
    material->SetFloat(Ids().glitch_x, 0.0f);
    material->SetFloat(Ids().glitch_y, 0.0f);
  }
  // The timers above have already run, so once the force is lifted the flicker carries on from its
  // current phase. The glitch offsets are written either way.
  if (forced_on_) {
    material->SetFloat(Ids().flicker, 1.0f);
    material->SetFloat(Ids().noise_amount, 5.0f);
    material->SetFloat(Ids().noise_scale, 7.0f);
    material->SetFloat(Ids().noise_speed, 0.0f);
  } else {
    material->SetFloat(Ids().flicker, current_value_);
    // A new random factor every frame makes the noise vary between none and the full configured
    // amount.
    material->SetFloat(Ids().noise_amount, noise_amount_ * engine::Random::Range(0.0f, 1.0f));
    material->SetFloat(Ids().noise_scale, noise_scale_);
    material->SetFloat(Ids().noise_speed, noise_speed_);
  }
}

void MaterialFlicker::RegisterType(engine::TypeBuilder<MaterialFlicker>& t) {
  using C = MaterialFlicker;
  // Only the settings are registered as fields; the countdowns, the current value and the forced
  // state are not.
  t.Base<engine::Behaviour>()
      .Field("LowValue", &C::low_value_)
      .Field("HighValue", &C::high_value_)
      .Field("FlickerIntervalMin", &C::flicker_interval_min_)
      .Field("FlickerIntervalMax", &C::flicker_interval_max_)
      .Field("FlickerLength", &C::flicker_length_)
      .Field("GlitchIntervalMin", &C::glitch_interval_min_)
      .Field("GlitchIntervalMax", &C::glitch_interval_max_)
      .Field("GlitchLength", &C::glitch_length_)
      .Field("BaseValue", &C::base_value_)
      .Field("NoiseAmount", &C::noise_amount_)
      .Field("NoiseScale", &C::noise_scale_)
      .Field("NoiseSpeed", &C::noise_speed_)
      .Message("SetHigh", &C::SetHigh)
      .Message("SetLow", &C::SetLow)
      .Message("ForceOn", &C::ForceOn)
      .Message("Release", &C::Release);
}

}  // namespace cindral
