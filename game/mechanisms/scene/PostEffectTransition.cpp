/*
 * Fades the two effects by moving one progress value for each, t1_ and t2_, between 0 and 1.
 * StartTransition prepares the effects and PlayTransition takes them as they are; both go through
 * RunTransition, which stores the settings in members and starts the coroutine. Each frame the
 * coroutine tests Finished and, if there is more to do, calls Advance. Since speed and direction
 * are read from the members every frame, SetSpeed can turn a running fade round, or restart an
 * ended one.
 */
#include "game/mechanisms/scene/PostEffectTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/rendering/PostFXController.h"

namespace cindral {

using engine::Mathf;

namespace {

// The settings carry the type as a plain int that may lie outside the enum, so the comparisons are
// made on ints.
constexpr int kEaseIn = static_cast<int>(TransitionType::kEaseIn);
constexpr int kEaseOut = static_cast<int>(TransitionType::kEaseOut);
constexpr int kQuadraticIn = static_cast<int>(TransitionType::kQuadraticIn);
constexpr int kQuadraticOut = static_cast<int>(TransitionType::kQuadraticOut);
constexpr int kLinearIn = static_cast<int>(TransitionType::kLinearIn);
constexpr int kLinearOut = static_cast<int>(TransitionType::kLinearOut);
constexpr int kCurveIn = static_cast<int>(TransitionType::kCurveIn);

// Where an amount stands towards its target; 0 while the target is 0.
float Progress(float amount, float target) { return Mathf::InverseLerp(0.0f, target, amount); }

}  // namespace

void TransitionSettings::RegisterStruct(engine::StructBuilder<TransitionSettings>& b) {
  b.Field("FirstAmount", &TransitionSettings::first_amount)
      .Field("SecondAmount", &TransitionSettings::second_amount)
      .Field("Speed", &TransitionSettings::speed)
      .Field("Type", &TransitionSettings::type)
      .Field("Curve", &TransitionSettings::curve);
}

bool PostEffectTransition::IsRising(int type) {
  return type != kEaseOut && type != kQuadraticOut && type != kLinearOut;
}

// Relies on the enum being contiguous with these two as its first and last values; a type added at
// the end must also move this bound.
bool PostEffectTransition::IsKnownType(int type) { return type >= kEaseIn && type <= kCurveIn; }

// Looks at the type alone. The coroutine uses Finished instead, which also takes the sign of the
// speed into account.
bool PostEffectTransition::IsFinished(int type, float progress) {
  return IsRising(type) ? progress >= 1.0f : progress <= 0.0f;
}

void PostEffectTransition::Start() { FindEffects(); }

// Looks up only what is missing, so an effect that was not there at Start can still be found by a
// later call.
bool PostEffectTransition::FindEffects() {
  if (first_.Get() == nullptr) first_ = PostFXController::GetEffect<TransitionBlurFX>();
  if (second_.Get() == nullptr) second_ = PostFXController::GetEffect<ScreenOverlayFX>();
  return HasEffects();
}

void PostEffectTransition::SetFirst(float amount) {
  if (TransitionBlurFX* first = first_.Get()) first->SetAmount(amount);
}

// Falling types measure their progress against the target amounts, so they need the effects at
// those amounts first to begin from 1.
void PostEffectTransition::StartTransition(const TransitionSettings& settings) {
  if (IsRising(settings.type)) {
    ResetEffects();
  } else {
    SetAmounts(settings);
  }
  RunTransition(settings.type, settings.curve, settings.first_amount, settings.second_amount,
                settings.speed);
}

void PostEffectTransition::PlayTransition(const TransitionSettings& settings) {
  RunTransition(settings.type, settings.curve, settings.first_amount, settings.second_amount,
                settings.speed);
}

void PostEffectTransition::SetAmounts(const TransitionSettings& settings) {
  if (!FindEffects()) return;
  TransitionBlurFX* first = first_.Get();
  ScreenOverlayFX* second = second_.Get();
  first->SetAmount(settings.first_amount);
  first->SetEnabled(true);
  second->SetEnabled(true);
  second->SetAmount(settings.second_amount);
}

// The progress values are not touched: a running linear type writes its next amount from them,
// while an ease type carries on from the zeroed amounts.
void PostEffectTransition::ResetEffects() {
  if (!FindEffects()) return;
  TransitionBlurFX* first = first_.Get();
  ScreenOverlayFX* second = second_.Get();
  first->SetAmount(0.0f);
  second->SetAmount(0.0f);
  first->SetEnabled(false);
  second->SetEnabled(false);
}

void PostEffectTransition::RunTransition(int type, const engine::AnimationCurve& curve,
                                         float first_amount, float second_amount, float speed) {
  StopAllCoroutines();
  // A stopped coroutine never reaches its own last line, so the flag is cleared here. This comes
  // before the checks below, so a rejected call also ends the old transition.
  running_ = false;
  if (!IsKnownType(type)) {
    engine::Log::Error(engine::Str(GetGameObject()->Path(), ": transition type ", type,
                                   " is not one of 0..6; no transition runs"),
                       this);
    return;
  }
  if (!FindEffects()) return;
  type_ = type;
  curve_ = curve;
  first_amount_ = first_amount;
  second_amount_ = second_amount;
  speed_ = speed;
  has_run_ = true;
  // Must be set before the coroutine starts: its first pass runs at once and may already finish
  // and clear the flag, as a linear fade-out over effects at 0 does.
  running_ = true;
  StartCoroutine(Transition(true));
}

void PostEffectTransition::SetSpeed(float speed) {
  speed_ = speed;
  // A running coroutine picks the new speed up by itself. Before any run the members hold no
  // transition to resume.
  if (running_ || !has_run_ || !FindEffects()) return;
  // Ended with the effects on (a finished fade-in): the new speed takes it up from there.
  if (!first_.Get()->Enabled() && !second_.Get()->Enabled()) return;
  // After a completed linear fade-in the progress is 1: speed 5 has nowhere to go and stops here,
  // while -4 heads down and goes on.
  if (Finished()) return;
  running_ = true;
  // Not fresh, so the progress values are kept and the motion continues from them.
  StartCoroutine(Transition(false));
}

bool PostEffectTransition::MovesUp() const {
  // A speed of 0 counts as forward, so the transition stays running and holds still until the
  // speed changes.
  return IsRising(type_) ? !(speed_ < 0.0f) : speed_ < 0.0f;
}

bool PostEffectTransition::Finished() const {
  // Taking the larger value means a rise ends as soon as either effect is at 1, but a fall only
  // when both are at 0.
  float progress = std::max(t1_, t2_);
  return MovesUp() ? progress >= 1.0f : progress <= 0.0f;
}

engine::Coroutine PostEffectTransition::Transition(bool fresh) {
  // Lets the end of this routine see whether a later one has started, whose running flag it must
  // not clear.
  int id = ++routine_id_;
  if (fresh) {
    if (TransitionBlurFX* first = first_.Get()) first->SetEnabled(true);
    if (ScreenOverlayFX* second = second_.Get()) second->SetEnabled(true);
    t1_ = 0.0f;
    t2_ = 0.0f;
    if (type_ == kLinearOut || type_ == kQuadraticOut) {
      // Falling types measure their progress from the amounts the effects have now.
      TransitionBlurFX* first = first_.Get();
      ScreenOverlayFX* second = second_.Get();
      if (first != nullptr) {
        first->SetAmountY(first->AmountX());
        // An amount of 0.4 against a target of 0.8 starts at 0.5. A target of 0 can't be divided
        // by and leaves the progress at 0.
        if (first_amount_ != 0.0f) t1_ = std::max(0.0f, first->AmountX() / first_amount_);
      }
      if (second != nullptr && second_amount_ != 0.0f)
        t2_ = std::max(0.0f, second->Amount() / second_amount_);
      if (type_ == kQuadraticOut) {
        // Undoes the squaring in Advance: a ratio of 0.25 becomes a progress of 0.5, which squares
        // back to 0.25, so the fade starts without a jump.
        t1_ = std::sqrt(t1_);
        t2_ = std::sqrt(t2_);
      }
    }
  }
  for (;;) {
    // Tested before the step, so a transition already at its end moves nothing, and one that
    // reaches it in a step ends on the following frame.
    if (Finished()) {
      // A finished fade-in leaves the effects on at their amounts.
      if (TransitionBlurFX* first = first_.Get(); first != nullptr && t1_ <= 0.0f)
        first->SetEnabled(false);
      // Each effect is judged by its own progress: in an ease type with a target of 0 it stays 0,
      // so that effect goes off even if the other stays on.
      if (ScreenOverlayFX* second = second_.Get(); second != nullptr && t2_ <= 0.0f)
        second->SetEnabled(false);
      break;
    }
    Advance(engine::Time::DeltaTime());
    co_await engine::NextFrame{};
  }
  if (id == routine_id_) running_ = false;
}

void PostEffectTransition::Advance(float dt) {
  TransitionBlurFX* first = first_.Get();
  ScreenOverlayFX* second = second_.Get();
  const bool up = MovesUp();
  if (first == nullptr || second == nullptr) {
    // An effect went away under the transition: nothing is left to drive, so it ends.
    t1_ = up ? 1.0f : 0.0f;
    // Both at the end value make the next Finished test true; on the way down the 0 also switches
    // off whichever effect is left.
    t2_ = t1_;
    return;
  }
  const float step = std::abs(speed_) * dt;
  if (type_ == kEaseIn || type_ == kEaseOut) {
    if (up) {
      // Covers a share of the remaining distance: speed 6 at 60 frames per second takes a tenth,
      // giving 0.1, then 0.19 of the target. Such steps keep shrinking, so the last hundredth is
      // closed by setting the target outright.
      first->SetAmount(Mathf::Lerp(first->AmountX(), first_amount_, step));
      second->SetAmount(Mathf::Lerp(second->Amount(), second_amount_, step));
      t1_ = Progress(first->AmountX(), first_amount_);
      if (t1_ > 0.99f) {
        t1_ = 1.0f;
        first->SetAmount(first_amount_);
      }
      t2_ = Progress(second->Amount(), second_amount_);
      if (t2_ > 0.99f) {
        t2_ = 1.0f;
        second->SetAmount(second_amount_);
      }
    } else {
      first->SetAmount(Mathf::Lerp(first->AmountX(), 0.0f, step));
      second->SetAmount(Mathf::Lerp(second->Amount(), 0.0f, step));
      // Progress is still measured against the full amount, so the fall is cut to 0 once under one
      // percent of it remains.
      t1_ = Progress(first->AmountX(), first_amount_);
      if (t1_ < 0.01f) {
        t1_ = 0.0f;
        first->SetAmount(0.0f);
      }
      t2_ = Progress(second->Amount(), second_amount_);
      if (t2_ < 0.01f) {
        t2_ = 0.0f;
        second->SetAmount(0.0f);
      }
    }
    return;
  }
  const float signed_step = up ? step : -step;
  // Clamping lands exactly on 0 or 1, the values Finished tests for. At speed 2 and 60 frames per
  // second a step is 1/30, so a full fade takes half a second.
  t1_ = std::clamp(t1_ + signed_step, 0.0f, 1.0f);
  t2_ = std::clamp(t2_ + signed_step, 0.0f, 1.0f);
  float f1 = t1_;
  float f2 = t2_;
  if (type_ == kQuadraticIn || type_ == kQuadraticOut) {
    // Both quadratic types use the same square; the falling one merely runs the progress down,
    // passing 0.25 of the amount at 0.5.
    f1 = t1_ * t1_;
    f2 = t2_ * t2_;
  } else if (type_ == kCurveIn) {
    // The curve shapes only the amount, not the ending: one that reaches 2 at progress 1 leaves
    // the effects at twice their settings.
    f1 = curve_.Evaluate(t1_);
    f2 = curve_.Evaluate(t2_);
  }
  first->SetAmount(f1 * first_amount_);
  second->SetAmount(f2 * second_amount_);
}

void PostEffectTransition::RegisterType(engine::TypeBuilder<PostEffectTransition>& t) {
  t.Base<engine::Behaviour>()
      .Field("LevelExitTransition", &PostEffectTransition::level_exit_transition_)
      .Field("PanelShowTransition", &PostEffectTransition::panel_show_transition_)
      .Field("PanelCloseTransition", &PostEffectTransition::panel_close_transition_)
      .Message("ResetEffects", &PostEffectTransition::ResetEffects);
}

}  // namespace cindral
