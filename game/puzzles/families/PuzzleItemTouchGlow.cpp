/*
 * Touch and press events only flip the solved state; Update reads it and eases the glow towards 1
 * or 0, then the loop's volume towards the glow's share of the maximum, and writes the glow to the
 * material. Start must come first, as it looks up the renderer and the optional audio source that
 * Update works on.
 */
#include "game/puzzles/families/PuzzleItemTouchGlow.h"

#include "engine/math/Mathf.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/families/GlowMaterial.h"

namespace cindral {

void PuzzleItemTouchGlow::Start() {
  PuzzleItem::Start();
  renderer_ = GetComponent<engine::Renderer>();
  GlowMaterial::Set(renderer_.Get(), glow_scale_, 0.0f);
  source_ = GetComponent<engine::AudioSource>();
  if (engine::AudioSource* source = source_.Get()) source->SetVolume(0.0f);
}

void PuzzleItemTouchGlow::OnTouchStart(TouchRecord&) { ItemSolved(); }

void PuzzleItemTouchGlow::OnTouchEnd(TouchRecord&) { Unsolve(); }

void PuzzleItemTouchGlow::OnPress(bool pressed) {
  if (!pressed) Unsolve();
}

void PuzzleItemTouchGlow::Update() {
  const float target = IsSolved() ? 1.0f : 0.0f;
  glow_ = engine::Mathf::Lerp(glow_, target, MathUtil::Damp(glow_rate_));
  engine::AudioSource* source = source_.Get();
  // A loop still playing holds off the sleep, because only Update fades its volume and stops it.
  if (!IsSolved() && GetState() == kDisabled && glow_ < 0.001f &&
      (source == nullptr || !source->IsPlaying())) {
    glow_ = 0.0f;
    // The rest of this call still runs, so the material gets the exact 0.
    SetEnabled(false);
  }
  if (source != nullptr) {
    if (IsSolved() && !source->IsPlaying()) source->Play();
    if (source->IsPlaying()) {
      const float wanted = glow_ * max_volume_;
      source->SetVolume(
          engine::Mathf::Lerp(source->Volume(), wanted, MathUtil::Damp(volume_rate_)));
      // The volume trails its target, so both are checked; going by the target alone would cut off
      // a loop still heard.
      if (wanted < 0.001f && source->Volume() < 0.001f) source->Stop();
    }
  }
  GlowMaterial::Set(renderer_.Get(), glow_scale_, glow_);
}

void PuzzleItemTouchGlow::RegisterType(engine::TypeBuilder<PuzzleItemTouchGlow>& t) {
  using C = PuzzleItemTouchGlow;
  t.Base<PuzzleItem>()
      .Field("glowRate", &C::glow_rate_)
      .Field("glowScale", &C::glow_scale_)
      .Field("volumeRate", &C::volume_rate_)
      .Field("maxVolume", &C::max_volume_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchEnd", &C::OnTouchEnd)
      .Message("OnPress", &C::OnPress);
}

}  // namespace cindral
