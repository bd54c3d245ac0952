/*
 * Keeps a ring of captured frames and blends the active ones over the live picture. Update ages
 * the slots and, once the current one is older than capture_interval_, moves current_ on and
 * requests a capture; Render carries the request out, as it is the one handed the source frame.
 * Restart zeroes timer_, and when that has passed duration_ the effect switches itself off at the
 * ring's next advance.
 */
#include "game/scenefx/posteffects/ScreenTextureEffect.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "game/rendering/EffectMaterial.h"

namespace cindral {

namespace {

// age / span, where a span of nothing is already over (no NaN for a zero authored time).
float Progress(float age, float span) {
  if (span <= 0.0f) return 1.0f;
  return engine::Mathf::Clamp01(age / span);
}

}  // namespace

void ScreenTextureEffect::Start() {
  frames_.clear();
  if (frame_count_ < 0) {
    engine::Log::Error(engine::Str("Screen echo: a frame count of ", frame_count_,
                                   " is taken as none"),
                       this);
  }
  for (int i = 0; i < frame_count_; ++i) {
    Slot slot;
    slot.texture = std::make_unique<engine::RenderTexture>(
        engine::Screen::Width(), engine::Screen::Height(), 0, engine::kRenderTextureDefault);
    slot.texture->SetName(engine::Str("Screen echo ", i + 1));
    slot.texture->Create();
    // An unfilled slot counts as infinitely old, so Update steps past it at once. That is why the
    // first capture of a fresh ring of three goes to index 1, not 0.
    slot.age = engine::Mathf::Infinity;
    std::string n = std::to_string(i + 1);
    // The ids are looked up once here, so Render builds no strings. Index 0 writes the names
    // ending in 1.
    slot.flash_id = engine::Shader::PropertyToID(kFlashPrefix + n);
    slot.trail_id = engine::Shader::PropertyToID(kTrailPrefix + n);
    slot.texture_id = engine::Shader::PropertyToID(kTexturePrefix + n);
    frames_.push_back(std::move(slot));
  }
  EnsureMaterial();
}

void ScreenTextureEffect::OnEnable() {
  PostFXEffect::OnEnable();
  Restart();
}

void ScreenTextureEffect::OnDestroy() {
  PostFXEffect::OnDestroy();
  for (Slot& slot : frames_) {
    if (slot.texture) slot.texture->Release();
  }
  frames_.clear();
  material_.reset();
}

bool ScreenTextureEffect::EnsureMaterial() {
  if (!material_) material_ = EffectMaterial::FromShader(shader_);
  return material_ != nullptr;
}

void ScreenTextureEffect::Restart() {
  timer_ = 0.0f;
  // current_ and the slots are left alone, so earlier snapshots go on trailing into the new run.
  RequestCapture();
}

void ScreenTextureEffect::Play() {
  SetEnabled(true);
  // Switching on already restarts through OnEnable; this call serves an effect that was on before,
  // and a second Restart in a row changes nothing.
  Restart();
}

void ScreenTextureEffect::Update() {
  float dt = engine::Time::DeltaTime();
  timer_ += dt;
  for (Slot& slot : frames_) {
    if (!slot.active) continue;
    slot.age += dt;
    if (slot.age > lifetime_) {
      slot.texture->DiscardContents();
      slot.active = false;
      // If this is the current slot, the infinite age lets the check below pass even when
      // lifetime_ is shorter than capture_interval_.
      slot.age = engine::Mathf::Infinity;
    }
  }
  // At 0.06 s a frame the age goes 0, 0.06, 0.12, so an interval of 0.1 advances the ring every
  // second frame. The end of the run is tested only after this, so it can come somewhat later than
  // duration_.
  if (frames_.empty() || frames_[current_].age <= capture_interval_) return;
  current_ = (current_ + 1) % static_cast<int>(frames_.size());
  if (timer_ > duration_) {
    timer_ = engine::Mathf::Infinity;
    SetEnabled(false);
  } else {
    RequestCapture();
  }
}

void ScreenTextureEffect::Render(engine::RenderTexture* source,
                                 engine::RenderTexture* destination, bool& flip) {
  flip = false;
  if (!Enabled() || !EnsureMaterial()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // Capturing before the loop puts the new snapshot into this same composite at age 0, with full
  // flash and no trail.
  if (capture_requested_ && !frames_.empty()) {
    Slot& slot = frames_[current_];
    engine::Graphics::Blit(source, slot.texture.get());
    slot.active = true;
    slot.age = 0.0f;
    capture_requested_ = false;
  }
  for (const Slot& slot : frames_) {
    if (!slot.active) continue;
    // The flash fades while the trail grows. With the default values, a slot aged 0.5 s has no
    // flash left and a trail of 0.25 * 0.33 = 0.0825.
    float flash = engine::Mathf::Lerp(flash_level_, 0.0f, Progress(slot.age, flash_time_));
    float trail =
        engine::Mathf::Lerp(trail_level_, 0.0f, 1.0f - Progress(slot.age, lifetime_)) *
        kTrailFactor;
    material_->SetFloat(slot.flash_id, flash);
    material_->SetFloat(slot.trail_id, trail);
    material_->SetTexture(slot.texture_id, slot.texture.get());
  }
  engine::Graphics::Blit(source, destination, material_.get());
}

void ScreenTextureEffect::RegisterType(engine::TypeBuilder<ScreenTextureEffect>& t) {
  using C = ScreenTextureEffect;
  t.Base<PostFXEffect>()
      .Field("shader", &C::shader_)
      .Field("flashLevel", &C::flash_level_)
      .Field("flashTime", &C::flash_time_)
      .Field("trailLevel", &C::trail_level_)
      .Field("lifetime", &C::lifetime_)
      .Field("captureInterval", &C::capture_interval_)
      .Field("frameCount", &C::frame_count_)
      .Field("duration", &C::duration_)
      .Message("Play", &C::Play)
      .Message("RequestCapture", &C::RequestCapture);
}

}  // namespace cindral
