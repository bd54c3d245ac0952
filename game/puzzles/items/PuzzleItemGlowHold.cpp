/*
 * Runs a press-and-hold item as a small state machine stepped once per frame. A touch starts the
 * holding state, and Update moves on from there: back to draining when the finger is gone, or
 * through a flash into the final state once progress is full. Each state sets a level and a
 * colour, which are written to the glow materials at the end of the same Update. The loop sound is
 * spawned in Start and released in OnDestroy.
 */
#include "game/puzzles/items/PuzzleItemGlowHold.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Color;
using engine::Mathf;

void PuzzleItemGlowHold::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
  loop_source_.Spawn(loop_sound_, GetTransform());
}

void PuzzleItemGlowHold::OnDestroy() {
  loop_source_.ReleaseFrom(this);
  PuzzleItem::OnDestroy();
}

void PuzzleItemGlowHold::OnTouchStart(TouchRecord&) {
  state_ = kHolding;
  touch_time_ = engine::Time::CurrentTime();
  if (touch_sound_.IsValid()) touch_sound_.PlayAttached(GetTransform());
  // A loop still fading out is left playing, so a quick second press picks up the fade where it
  // stands. A stopped one starts silent.
  if (loop_source_.Exists() && !loop_source_.IsPlaying()) {
    loop_source_.SetVolume(0.0f);
    loop_source_.Play();
  }
}

float PuzzleItemGlowHold::Advance(float value, float sign, float seconds, const char* field) {
  // Written as a negated test so that NaN is caught too; infinity is refused by the second check.
  // One flag serves all durations, so only the first bad field met is logged. Normally a fill time
  // of 2.5 adds 0.008 in a frame of 0.02 seconds.
  if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
    if (!zero_time_logged_) {
      zero_time_logged_ = true;
      engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(), "#",
                                     TypeName(), ", field ", field, ": ", seconds,
                                     " seconds is no duration; it completes at once"),
                         this);
    }
    return sign > 0.0f ? 1.0f : 0.0f;
  }
  return Mathf::Clamp01(value + sign * engine::Time::DeltaTime() / seconds);
}

void PuzzleItemGlowHold::ApplyLoopVolume() {
  // loop_volume_ itself stays linear, so a fade can reverse at any point; only the volume sent out
  // is shaped.
  loop_source_.SetVolume(MathUtil::SmoothStepTerms(loop_volume_));
}

void PuzzleItemGlowHold::Update() {
  const Color dim = Color::Lerp(Color::Black(), glow_colour_, dim_factor_);
  float level = 0.0f;
  switch (state_) {
    case kDraining:
      progress_ = Advance(progress_, -1.0f, drain_time_, "DrainTime");
      current_colour_ = dim;
      if (loop_source_.Exists()) {
        loop_volume_ = Advance(loop_volume_, -1.0f, volume_fall_time_, "VolumeFallTime");
        ApplyLoopVolume();
        if (loop_volume_ <= 0.0f) loop_source_.Stop();
      }
      level = progress_;
      break;
    case kHolding:
      // The grace runs from the touch, not from the release. With 0.2 seconds, a tap of 0.05 still
      // fills until 0.2 has passed, while a longer hold ends as soon as the finger lifts. Draining
      // itself begins in the next Update.
      if (!IsTouched() && engine::Time::CurrentTime() - touch_time_ > release_grace_) {
        state_ = kDraining;
        level = progress_;
        break;
      }
      progress_ = Advance(progress_, 1.0f, fill_time_, "FillTime");
      if (loop_source_.Exists()) {
        loop_volume_ = Advance(loop_volume_, 1.0f, volume_rise_time_, "VolumeRiseTime");
        ApplyLoopVolume();
      }
      current_colour_ = dim;
      // The solving frame still shows the dim colour at full level; the flash begins one Update
      // later.
      if (progress_ >= 1.0f) {
        ItemSolved();
        state_ = kFlashing;
      }
      level = progress_;
      break;
    case kFlashing:
      // The colour is read before the progress advances, so the flash starts exactly at the
      // curve's value for 0.
      current_colour_ =
          Color::Lerp(glow_colour_, Color::White(), flash_curve_.Evaluate(flash_progress_));
      flash_progress_ = Advance(flash_progress_, 1.0f, flash_time_, "FlashTime");
      if (flash_progress_ >= 1.0f) state_ = kFinal;
      // This comes after the state change, so the sound plays even when the flash lasts a single
      // frame.
      if (flash_sound_.IsValid() && !flash_played_) {
        flash_sound_.PlayAttached(GetTransform());
        flash_played_ = true;
      }
      if (loop_source_.Exists()) {
        loop_source_.SetVolume(0.0f);
        loop_source_.Stop();
      }
      level = 1.0f;
      break;
    case kFinal:
      current_colour_ =
          Color::Lerp(Color::Black(), Color::White(), final_curve_.Evaluate(final_progress_));
      // Progress clamps at 1, so this state goes on writing the end colour each frame while the
      // level stays full.
      final_progress_ = Advance(final_progress_, 1.0f, final_time_, "FinalTime");
      level = 1.0f;
      break;
    default:
      break;
  }
  // The curve shapes only what the materials receive; solving depends on the raw progress.
  const float driven = level_curve_.Evaluate(level);
  for (const engine::Ref<engine::Renderer>& ref : glow_renderers_) {
    engine::Renderer* renderer = ref.Get();
    if (renderer == nullptr) continue;
    engine::Material* material = renderer->Material();
    if (material == nullptr) continue;
    material->SetFloat(kLevelProperty, driven);
    material->SetColor(kColourProperty, current_colour_);
  }
}

void PuzzleItemGlowHold::RegisterType(engine::TypeBuilder<PuzzleItemGlowHold>& t) {
  using C = PuzzleItemGlowHold;
  t.Base<PuzzleItem>()
      .Field("GlowColour", &C::glow_colour_)
      .Field("FillTime", &C::fill_time_)
      .Field("DrainTime", &C::drain_time_)
      .Field("ReleaseGrace", &C::release_grace_)
      .Field("FlashTime", &C::flash_time_)
      .Field("FlashCurve", &C::flash_curve_)
      .Field("FinalTime", &C::final_time_)
      .Field("FinalCurve", &C::final_curve_)
      .Field("DimFactor", &C::dim_factor_)
      .Field("LevelCurve", &C::level_curve_)
      .Field("GlowRenderers", &C::glow_renderers_)
      .Field("TouchSound", &C::touch_sound_)
      .Field("LoopSound", &C::loop_sound_)
      .Field("FlashSound", &C::flash_sound_)
      .Field("VolumeRiseTime", &C::volume_rise_time_)
      .Field("VolumeFallTime", &C::volume_fall_time_)
      .Message("OnTouchStart", &C::OnTouchStart);
}

}  // namespace cindral
