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

bool PostEffectTransition::IsKnownType(int type) { return type >= kEaseIn && type <= kCurveIn; }

bool PostEffectTransition::IsFinished(int type, float progress) {
  return IsRising(type) ? progress >= 1.0f : progress <= 0.0f;
}

void PostEffectTransition::Start() { FindEffects(); }

bool PostEffectTransition::FindEffects() {
  if (first_.Get() == nullptr) first_ = PostFXController::GetEffect<TransitionBlurFX>();
  if (second_.Get() == nullptr) second_ = PostFXController::GetEffect<ScreenOverlayFX>();
  return HasEffects();
}

void PostEffectTransition::SetFirst(float amount) {
  if (TransitionBlurFX* first = first_.Get()) first->SetAmount(amount);
}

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
  running_ = false;
  if (!IsKnownType(type)) {
    engine::Log::Error(engine::Str(GetGameObject()->Path(), ": transition type ", type,
                                   " is not one of 0..6; no transition runs"),
                       this);
    return;
  }
  if (!FindEffects()) return;
  running_ = true;
  StartCoroutine(Transition(type, curve, first_amount, second_amount, speed));
}

engine::Coroutine PostEffectTransition::Transition(int type, engine::AnimationCurve curve,
                                                   float first_amount, float second_amount,
                                                   float speed) {
  int id = ++routine_id_;
  if (TransitionBlurFX* first = first_.Get()) first->SetEnabled(true);
  if (ScreenOverlayFX* second = second_.Get()) second->SetEnabled(true);
  t1_ = 0.0f;
  t2_ = 0.0f;
  if (type == kLinearOut || type == kQuadraticOut) {
    // Falling types measure their progress from the amounts the effects have now.
    TransitionBlurFX* first = first_.Get();
    ScreenOverlayFX* second = second_.Get();
    if (first != nullptr) {
      first->SetAmountY(first->AmountX());
      if (first_amount != 0.0f) t1_ = std::max(0.0f, first->AmountX() / first_amount);
    }
    if (second != nullptr && second_amount != 0.0f)
      t2_ = std::max(0.0f, second->Amount() / second_amount);
    if (type == kQuadraticOut) {
      t1_ = std::sqrt(t1_);
      t2_ = std::sqrt(t2_);
    }
    speed = -speed;
  }
  for (;;) {
    if (IsFinished(type, std::max(t1_, t2_))) {
      // A finished fade-in leaves the effects on at their amounts.
      if (TransitionBlurFX* first = first_.Get(); first != nullptr && t1_ <= 0.0f)
        first->SetEnabled(false);
      if (ScreenOverlayFX* second = second_.Get(); second != nullptr && t2_ <= 0.0f)
        second->SetEnabled(false);
      break;
    }
    Advance(type, curve, first_amount, second_amount, speed, engine::Time::DeltaTime());
    co_await engine::NextFrame{};
  }
  if (id == routine_id_) running_ = false;
}

void PostEffectTransition::Advance(int type, const engine::AnimationCurve& curve,
                                   float first_amount, float second_amount, float speed,
                                   float dt) {
  TransitionBlurFX* first = first_.Get();
  ScreenOverlayFX* second = second_.Get();
  if (first == nullptr || second == nullptr) {
    // An effect went away under the transition: nothing is left to drive, so it ends.
    t1_ = IsRising(type) ? 1.0f : 0.0f;
    t2_ = t1_;
    return;
  }
  float step = speed * dt;
  switch (type) {
    case kEaseIn: {
      first->SetAmount(Mathf::Lerp(first->AmountX(), first_amount, step));
      second->SetAmount(Mathf::Lerp(second->Amount(), second_amount, step));
      t1_ = Progress(first->AmountX(), first_amount);
      if (t1_ > 0.99f) {
        t1_ = 1.0f;
        first->SetAmount(first_amount);
      }
      t2_ = Progress(second->Amount(), second_amount);
      if (t2_ > 0.99f) {
        t2_ = 1.0f;
        second->SetAmount(second_amount);
      }
      break;
    }
    case kEaseOut: {
      first->SetAmount(Mathf::Lerp(first->AmountX(), 0.0f, step));
      second->SetAmount(Mathf::Lerp(second->Amount(), 0.0f, step));
      t1_ = Progress(first->AmountX(), first_amount);
      if (t1_ < 0.01f) {
        t1_ = 0.0f;
        first->SetAmount(0.0f);
      }
      t2_ = Progress(second->Amount(), second_amount);
      if (t2_ < 0.01f) {
        t2_ = 0.0f;
        second->SetAmount(0.0f);
      }
      break;
    }
    default: {
      t1_ = std::clamp(t1_ + step, 0.0f, 1.0f);
      t2_ = std::clamp(t2_ + step, 0.0f, 1.0f);
      float f1 = t1_;
      float f2 = t2_;
      if (type == kQuadraticIn || type == kQuadraticOut) {
        f1 = t1_ * t1_;
        f2 = t2_ * t2_;
      } else if (type == kCurveIn) {
        f1 = curve.Evaluate(t1_);
        f2 = curve.Evaluate(t2_);
      }
      first->SetAmount(f1 * first_amount);
      second->SetAmount(f2 * second_amount);
      break;
    }
  }
}

void PostEffectTransition::RegisterType(engine::TypeBuilder<PostEffectTransition>& t) {
  t.Base<engine::Behaviour>()
      .Field("LevelExitTransition", &PostEffectTransition::level_exit_transition_)
      .Field("PanelShowTransition", &PostEffectTransition::panel_show_transition_)
      .Field("PanelCloseTransition", &PostEffectTransition::panel_close_transition_)
      .Message("ResetEffects", &PostEffectTransition::ResetEffects);
}

}  // namespace cindral
