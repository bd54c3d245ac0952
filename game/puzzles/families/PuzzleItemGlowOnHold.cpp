/*
 * Turns the number of solved items among those it watches into two glow values, eases them through
 * StepGlow and writes them to the renderers every frame. Once the hold glow reaches 1, Complete
 * solves this item, hands over the symbol and switches Update off. StartFadeOut switches it on
 * again, now on the fade branch, and loading a solved state goes straight to full glow and through
 * Complete.
 */
#include "game/puzzles/families/PuzzleItemGlowOnHold.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/GlowMaterial.h"

namespace cindral {

using engine::Mathf;

float PuzzleItemGlowOnHold::StepGlow(float old_value, float new_value) {
  const float change = new_value - old_value;
  if (change == 0.0f || std::isnan(change) || std::fabs(change) >= kMinimumStep) return new_value;
  // Easing by a share of the remaining gap would slow down more and more near its end. With the
  // least step, 0.99 heading for 0.995 lands on 1, which is what lets Update see the hold glow as
  // complete.
  return Mathf::Clamp01(old_value + (change > 0.0f ? kMinimumStep : -kMinimumStep));
}

void PuzzleItemGlowOnHold::Start() {
  PuzzleItem::Start();
  GlowMaterial::Set(progress_renderer_.Get(), emission_scale_, 0.0f);
  GlowMaterial::Set(hold_renderer_.Get(), emission_scale_, 0.0f);
}

void PuzzleItemGlowOnHold::WriteGlows() {
  GlowMaterial::Set(progress_renderer_.Get(), emission_scale_, progress_glow_);
  GlowMaterial::Set(hold_renderer_.Get(), emission_scale_, hold_glow_);
}

void PuzzleItemGlowOnHold::StartFadeOut(float duration) {
  fading_out_ = true;
  // Complete has disabled the item, and the fade needs Update to run again.
  SetEnabled(true);
  fade_duration_ = duration;
  fade_timer_ = 0.0f;
}

void PuzzleItemGlowOnHold::Complete() {
  ItemSolved();
  if (PuzzleItemSymbolPanel* panel = symbol_panel_.Get()) {
    if (SaveableMaterialState* symbol = symbol_.Get()) panel->AddSymbol(symbol);
  }
  SetEnabled(false);
  for (const engine::Ref<PuzzleItem>& ref : items_)
    if (PuzzleItem* item = ref.Get()) item->SetState(kDisabled);
}

void PuzzleItemGlowOnHold::Update() {
  if (fading_out_) {
    fade_timer_ += engine::Time::DeltaTime();
    // A fade of no length is over at once, rather than dividing by it.
    const bool instant = !(fade_duration_ > 0.0f);
    const float t = instant ? 1.0f : Mathf::Clamp01(fade_timer_ / fade_duration_);
    // The ceiling comes down over the fade; a glow already below it keeps its value until the
    // ceiling reaches it.
    const float ceiling = MathUtil::CosineEase(1.0f - t);
    if (progress_renderer_.Get() != nullptr)
      progress_glow_ = StepGlow(progress_glow_, std::fmin(progress_glow_, ceiling));
    if (hold_renderer_.Get() != nullptr)
      hold_glow_ = StepGlow(hold_glow_, std::fmin(hold_glow_, ceiling));
    WriteGlows();
    // In the frame that passes the duration t is already 1, so the dark values are written before
    // the item is disabled.
    if (instant || fade_timer_ > fade_duration_) SetEnabled(false);
    return;
  }
  int solved = 0;
  for (const engine::Ref<PuzzleItem>& ref : items_) {
    const PuzzleItem* item = ref.Get();
    if (item != nullptr && item->IsSolved()) ++solved;
  }
  // A null reference stays in this count but is never counted as solved, so it keeps the solved
  // number below it.
  const int count = static_cast<int>(items_.size());
  // Past the threshold the glow sustains itself: its target stays 1 even when items are no longer
  // solved.
  const bool held = hold_glow_ > complete_threshold_;
  if (progress_renderer_.Get() != nullptr) {
    float target = 0.0f;
    if (solved >= 2)
      target = static_cast<float>(solved) / static_cast<float>(count);
    else if (solved == 1)
      target = single_item_glow_;
    if (held || IsSolved()) target = 1.0f;
    progress_glow_ = StepGlow(progress_glow_,
                              Mathf::Lerp(progress_glow_, target, MathUtil::Damp(progress_rate_)));
  }
  // Without this renderer the hold glow does not advance, so the item does not complete by itself.
  if (hold_renderer_.Get() != nullptr) {
    const float target = held || solved == count || IsSolved() ? 1.0f : 0.0f;
    const float rate = target > hold_glow_ ? hold_rise_rate_ : hold_fall_rate_;
    hold_glow_ = StepGlow(hold_glow_, Mathf::Lerp(hold_glow_, target, MathUtil::Damp(rate)));
  }
  WriteGlows();
  if (MathUtil::ApproxEqualDefault(hold_glow_, 1.0f)) Complete();
}

void PuzzleItemGlowOnHold::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  if (!IsSolved()) return;
  progress_glow_ = 1.0f;
  hold_glow_ = 1.0f;
  WriteGlows();
  Complete();
}

void PuzzleItemGlowOnHold::RegisterType(engine::TypeBuilder<PuzzleItemGlowOnHold>& t) {
  using C = PuzzleItemGlowOnHold;
  t.Base<PuzzleItem>()
      .Field("Items", &C::items_)
      .Field("ProgressRenderer", &C::progress_renderer_)
      .Field("ProgressRate", &C::progress_rate_)
      .Field("HoldRenderer", &C::hold_renderer_)
      .Field("HoldRiseRate", &C::hold_rise_rate_)
      .Field("HoldFallRate", &C::hold_fall_rate_)
      .Field("CompleteThreshold", &C::complete_threshold_)
      .Field("EmissionScale", &C::emission_scale_)
      .Field("SingleItemGlow", &C::single_item_glow_)
      .Field("SymbolPanel", &C::symbol_panel_)
      .Field("Symbol", &C::symbol_)
      .Message("StartFadeOut", &C::StartFadeOut);
}

}  // namespace cindral
