/*
 * Turns upper-limit hits of three sliders into steps of a code and checks them against the stored
 * solution. A hit only marks its bell and restarts a timer; Update advances that timer, and once
 * it passes the settle time the marks become one step. The result drives lamp fades that run as
 * coroutines, and the last right step solves the item. Start subscribes to the sliders, so no hit
 * arrives before it has run.
 */
#include "game/puzzles/items/PuzzleItemBells.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/MathUtil.h"

namespace cindral {

void BellStep::RegisterStruct(engine::StructBuilder<BellStep>& b) {
  b.Field("Bell1", &BellStep::bell1)
      .Field("Bell2", &BellStep::bell2)
      .Field("Bell3", &BellStep::bell3)
      .Field("Lamp", &BellStep::lamp);
}

// Start subscribes to the sliders it finds at that moment, so they have to be set before it runs.
void PuzzleItemBells::SetBellSliders(PuzzleItemSlider* bell1, PuzzleItemSlider* bell2,
                                     PuzzleItemSlider* bell3) {
  bell_slider1_ = bell1;
  bell_slider2_ = bell2;
  bell_slider3_ = bell3;
}

PuzzleItemSlider* PuzzleItemBells::Bell(int i) const {
  // Any index but 0 and 1 gives the third bell; callers keep to 0..2.
  return i == 0 ? bell_slider1_.Get() : i == 1 ? bell_slider2_.Get() : bell_slider3_.Get();
}

void PuzzleItemBells::Start() {
  PuzzleItem::Start();
  // Keeps a repeated Start from handling each hit twice.
  subscriptions_.clear();
  // A code that cannot be entered, or a step with no lamp to light, would fail at its step.
  if (solution_.empty()) {
    ReportConfigurationError("Solution", "the code has no steps");
    return;
  }
  for (size_t i = 0; i < solution_.size(); ++i) {
    if (solution_[i].lamp.Get() == nullptr) {
      ReportConfigurationError("Solution", engine::Str("step ", i, " has no lamp"));
      return;
    }
  }
  for (int i = 0; i < 3; ++i) {
    PuzzleItemSlider* bell = Bell(i);
    if (bell == nullptr) {
      engine::Log::Error(engine::Str("The bells ", GetGameObject()->Path(), " have no BellSlider",
                                     i + 1, "; that bell cannot be pulled"),
                         this);
      // The other bells still work, but a step that needs the missing one cannot be matched, since
      // its mark stays false.
      continue;
    }
    subscriptions_.emplace_back(bell->UpperLimitHit.Add(this, &PuzzleItemBells::OnUpperLimitHit));
  }
}

void PuzzleItemBells::OnDestroy() {
  subscriptions_.clear();
  PuzzleItem::OnDestroy();
}

// Drops the marks only: progress, recorded steps and the timer stay.
void PuzzleItemBells::ClearPulls() { pulled_[0] = pulled_[1] = pulled_[2] = false; }

void PuzzleItemBells::OnUpperLimitHit(engine::Object* sender, const engine::EventArgs&) {
  if (!active_) return;
  // Each hit restarts the wait. With 2.5 seconds, hits at 0 and 2 form one step, taken just after
  // 4.5.
  time_since_pull_ = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // An empty bell slot gives null, so without the null test a null sender would match it.
    if (sender != nullptr && sender == Bell(i)) {
      pulled_[i] = true;
      return;
    }
  }
}

void PuzzleItemBells::Update() {
  if (!active_ || IsMisconfigured()) return;
  time_since_pull_ += engine::Time::DeltaTime();
  RecordStep();
}

void PuzzleItemBells::RecordStep() {
  // The timer is reset by a pull only.
  if (!(time_since_pull_ > step_settle_time_) || !(pulled_[0] || pulled_[1] || pulled_[2])) return;
  const int length = static_cast<int>(solution_.size());
  // Progress stays at the code's length after the solve; this guard keeps the lookup below inside
  // the solution.
  if (progress_ >= length) {
    ClearPulls();
    return;
  }
  BellStep step{pulled_[0], pulled_[1], pulled_[2], {}};
  recorded_.push_back(step);
  bool match = step.Matches(solution_[progress_]);
  StopAllCoroutines();  // a lamp fades towards one value at a time
  if (match) {
    FadeLamp(solution_[progress_], lit_value_);
    ++progress_;
    // The whole code, however long: the last step solves.
    if (progress_ == length) Solve();
  } else {
    // Say the code is 1, 2, 3 and two steps are in. A wrong 1 puts out the second and third lamps
    // and leaves progress at 1; a wrong 1 and 3 together puts out all three and leaves 0.
    bool first = step.Matches(solution_[0]);
    for (int i = first ? 1 : 0; i < length; ++i) FadeLamp(solution_[i], unlit_value_);
    progress_ = 0;
    recorded_.clear();
    if (first) {
      // A wrong step that is the code's first starts a new entry.
      recorded_.push_back(step);
      FadeLamp(solution_[0], lit_value_);
      progress_ = 1;
      if (progress_ == length) Solve();
    }
  }
  ClearPulls();
}

void PuzzleItemBells::Solve() {
  ItemSolved();
  for (int i = 0; i < 3; ++i) {
    if (PuzzleItemSlider* bell = Bell(i)) bell->SetState(kDisabled);
  }
  SetState(kDisabled);
}

void PuzzleItemBells::FadeLamp(const BellStep& step, float target) {
  StartCoroutine(LampFade(step.lamp, target));
}

// The lamp reference is taken by value because the coroutine runs on after the call that started
// it. It is looked up again each frame, so a lamp that goes away ends its fade.
engine::Coroutine PuzzleItemBells::LampFade(engine::Ref<engine::Renderer> lamp, float target) {
  const int id = engine::Shader::PropertyToID(property_name_);
  while (true) {
    engine::Renderer* renderer = lamp.Get();
    engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
    if (material == nullptr) break;
    float value = material->GetFloat(id);
    // Each frame covers a share of the remaining distance, which nears the target without landing
    // on it, so the tolerance ends the loop.
    if (MathUtil::ApproxEqual(value, target, 0.05f)) break;
    // At speed 2 and 60 frames a second t is about 0.033, so a fade from 0.5 to 1 begins with a
    // step of about 0.017. The clamp stops a long frame from overshooting.
    float t = engine::Mathf::Clamp01(glow_speed_ * engine::Time::DeltaTime());
    material->SetFloat(id, engine::Mathf::Lerp(value, target, t));
    co_await engine::NextFrame{};
  }
}

void PuzzleItemBells::RegisterType(engine::TypeBuilder<PuzzleItemBells>& t) {
  using C = PuzzleItemBells;
  t.Base<PuzzleItem>()
      .Description("Solved when correct code is input by three spring sliders.")
      .Field("BellSlider1", &C::bell_slider1_)
      .Field("BellSlider2", &C::bell_slider2_)
      .Field("BellSlider3", &C::bell_slider3_)
      .Field("PropertyName", &C::property_name_)
      .Field("StepSettleTime", &C::step_settle_time_)
      .Field("UnlitValue", &C::unlit_value_)
      .Field("LitValue", &C::lit_value_)
      .Field("GlowSpeed", &C::glow_speed_)
      .Field("Solution", &C::solution_)
      .SaveField("Active", &C::active_)
      .Message("Activate", &C::Activate)
      .Message("ClearPulls", &C::ClearPulls);
}

}  // namespace cindral
