/*
 * Turns touches on a miniature entrance into a short peek or a full entry. A touch start only sets
 * the peek's start time; Update derives the elapsed time from it each frame and samples an opening
 * and then a closing curve for two animated parts. A touch end records a quick tap, and the next
 * touch start within the double-tap time enters instead. Entering sets activated_, which halts
 * Update and further touches until OnEntryDone clears it, reached from the cutscene's end or
 * directly when none runs. Curves and timings come from the target's settings if there is one,
 * otherwise from the item's own fields.
 */
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/audio/AudioEventReference.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/HintManager.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/views/MaterialRenderEffectSettings.h"

namespace cindral {

namespace {

// An empty curve gives 0, so its phase takes no time. The last key is taken as the latest.
float LastKeyTime(const engine::AnimationCurve& curve) {
  return curve.Length() > 0 ? curve.Keys().back().time : 0.0f;
}

// Compares squares to avoid a root: with a limit of 0.03, a move of 0.02 gives 0.0004 against
// 0.0009 and is still a tap.
bool IsTap(const TouchRecord& touch, float max_distance) {
  return (touch.Position() - touch.StartPosition()).SqrMagnitude() < max_distance * max_distance;
}

}  // namespace

void PuzzleItemEnterSubLevel::SetPeekCurves(engine::AnimationCurve a, engine::AnimationCurve b,
                                            engine::AnimationCurve c, engine::AnimationCurve d) {
  curve_a_ = std::move(a);
  curve_b_ = std::move(b);
  curve_c_ = std::move(c);
  curve_d_ = std::move(d);
}

void PuzzleItemEnterSubLevel::SetTarget(MaterialRenderEffectSettings* settings) {
  target_ = settings;
}

MaterialRenderEffectSettings* PuzzleItemEnterSubLevel::Target() const { return target_.Get(); }

float PuzzleItemEnterSubLevel::EndTimeA() const {
  if (MaterialRenderEffectSettings* target = target_.Get())
    return target->EnterCurves().GetEndTime();
  return LastKeyTime(curve_a_);
}

// The length of the closing phase, counted from the end of the opening; the whole peek lasts
// EndTimeA() + EndTimeB().
float PuzzleItemEnterSubLevel::EndTimeB() const {
  if (MaterialRenderEffectSettings* target = target_.Get())
    return target->EnterCurves().GetEndTime2();
  return LastKeyTime(curve_b_);
}

// The letters differ between the two sources. In the target's names the suffix is the part and the
// phase is spelled out, so A, B, C and D here are first_phase_a, second_phase_a, first_phase_b and
// second_phase_b.
const engine::AnimationCurve& PuzzleItemEnterSubLevel::CurveA() const {
  MaterialRenderEffectSettings* target = target_.Get();
  return target != nullptr ? target->EnterCurves().first_phase_a : curve_a_;
}

const engine::AnimationCurve& PuzzleItemEnterSubLevel::CurveB() const {
  MaterialRenderEffectSettings* target = target_.Get();
  return target != nullptr ? target->EnterCurves().second_phase_a : curve_b_;
}

const engine::AnimationCurve& PuzzleItemEnterSubLevel::CurveC() const {
  MaterialRenderEffectSettings* target = target_.Get();
  return target != nullptr ? target->EnterCurves().first_phase_b : curve_c_;
}

const engine::AnimationCurve& PuzzleItemEnterSubLevel::CurveD() const {
  MaterialRenderEffectSettings* target = target_.Get();
  return target != nullptr ? target->EnterCurves().second_phase_b : curve_d_;
}

float PuzzleItemEnterSubLevel::EnableWindow() const {
  MaterialRenderEffectSettings* target = target_.Get();
  return target != nullptr ? target->EnterCurves().enable_lead : enable_window_;
}

float PuzzleItemEnterSubLevel::ClosingSoundTime() const {
  MaterialRenderEffectSettings* target = target_.Get();
  return target != nullptr ? target->EnterCurves().sound_time : closing_sound_time_;
}

// With an opening of 0.5 s, a closing of 0.5 s and the default timings, 0.6 s after the start the
// closing curves are read at 0.1, the sound has become due at 0.525, and the late behaviours are
// off; they come on after 0.9. Without an opening curve nothing is touched, the late behaviours
// included.
void PuzzleItemEnterSubLevel::Update() {
  if (CurveA().Length() == 0 || activated_) return;
  // Before the first peek the start time is hugely negative, so the elapsed time is past both
  // phases and the parts rest.
  float e = engine::Time::CurrentTime() - peek_start_time_;
  float ta = EndTimeA();
  float tb = EndTimeB();
  if (e < ta) {
    primary_time_ = CurveA().Evaluate(e);
    secondary_time_ = CurveC().Evaluate(e);
  } else if (e < ta + tb) {
    // The sound time counts from the start of the peek but is looked at only while closing, so a
    // value below ta sounds on the first closing frame. The flag is set before the controller is
    // looked up, which gives one attempt per peek.
    if (e > ClosingSoundTime() && !closing_sound_played_) {
      closing_sound_played_ = true;
      if (CindralController* controller = CindralController::Instance()) {
        AudioEventReference sound = controller->GetSubLevelSoundD();
        if (sound.IsValid()) sound.PlayAttached(GetTransform());
      }
    }
    primary_time_ = CurveB().Evaluate(e - ta);
    secondary_time_ = CurveD().Evaluate(e - ta);
  } else {
    primary_time_ = 0.0001f;
    secondary_time_ = 0.0001f;
  }
  // After the end the remaining time is negative, so the late behaviours stay on at rest and go
  // off when a new peek starts.
  bool late = (ta + tb - e) < EnableWindow();
  for (auto& ref : late_behaviours_)
    if (engine::Behaviour* b = ref.Get()) b->SetEnabled(late);
}

// An item without a visibility controller is always offered.
bool PuzzleItemEnterSubLevel::IsOffered() const {
  const auto* visibility = GetComponent<VisibilityController>();
  return visibility == nullptr || visibility->IsVisible();
}

bool PuzzleItemEnterSubLevel::CanBeTouched(const engine::Ray& ray, int pick_mode) {
  return IsOffered() && PuzzleItem::CanBeTouched(ray, pick_mode);
}

void PuzzleItemEnterSubLevel::OnTouchStart(TouchRecord& touch) {
  CindralController* controller = CindralController::Instance();
  TouchInterface* receiver = GetComponent<TouchInterface>();
  // CancelTouch needs the shared pointer, while the message brings only a reference, so the record
  // is found by address among the receiver's touches. Null means the receiver does not hold it and
  // there is nothing to cancel.
  auto held = [&]() -> std::shared_ptr<TouchRecord> {
    for (int i = 0; receiver != nullptr && i < receiver->TouchCount(); ++i)
      if (receiver->GetTouch(i).get() == &touch) return receiver->GetTouch(i);
    return nullptr;
  };
  // A touch handed over by another route still finds no way into an area not yet opened.
  if (!IsOffered() || (controller != nullptr && controller->IsSubLevelPending())) {
    if (auto shared = held()) receiver->CancelTouch(shared);
    return;
  }
  if (activated_) return;
  // The time runs from the release of the first tap to the start of the second touch, on the
  // real-time clock: released at 10.0, a touch at 10.3 enters and one at 10.5 peeks. A negative
  // tap time means that no tap is waiting.
  if (engine::Time::RealtimeSinceStartup() - last_tap_time_ < kDoubleTapSeconds &&
      last_tap_time_ >= 0.0f) {
    Enter();
    if (auto shared = held()) receiver->CancelTouch(shared);
    return;
  }
  if (controller != nullptr) {
    AudioEventReference sound = controller->GetSubLevelSoundC();
    if (sound.IsValid()) sound.PlayAttached(GetTransform());
  }
  // Cleared also when a running peek is resumed, so that its new closing sounds again.
  closing_sound_played_ = false;
  float now = engine::Time::CurrentTime();
  float s = peek_start_time_;
  float ta = EndTimeA();
  float tb = EndTimeB();
  float e = now - s;
  // Never started or already over: the peek begins now. A touch during the opening fits neither
  // branch and leaves the start time alone, so the door goes on opening without a jump.
  if (s <= 0.0f || e >= ta + tb) {
    s = now;
  } else if (e >= ta) {
    // Closing: the opening resumes from the matching point.
    const engine::AnimationCurve& opening = CurveA();
    float top = opening.Length() > 0 ? opening.Keys().back().value : 0.0f;
    // If the opening takes 0.5 s and ends at 1, and the closing is at 0.4, then f is 0.4 and the
    // start moves to 0.2 s ago. The match is exact for a straight opening curve, and only the
    // primary part is matched; the secondary follows at the same time on its own curve.
    float f = engine::Mathf::InverseLerp(0.0f, top, CurveB().Evaluate(e - ta));
    s = now - ta * f;
  }
  peek_start_time_ = s;
}

// Distance is measured from where the touch began, so a slow drift also ends up with the camera.
void PuzzleItemEnterSubLevel::OnTouchMove(TouchRecord& touch) {
  if (IsTap(touch, kTapDistance)) return;
  HandTouchToCamera(touch);
}

// The peek began at touch start, so a long press still peeks; it just does not count as the first
// tap of an entry.
void PuzzleItemEnterSubLevel::OnTouchEnd(TouchRecord& touch) {
  if (IsTap(touch, kTapDistance) && touch.Age() < kTapSeconds)
    last_tap_time_ = engine::Time::RealtimeSinceStartup();
}

void PuzzleItemEnterSubLevel::Enter() {
  CindralController* controller = CindralController::Instance();
  // Returns before activated_ is set, so the entrance stays usable.
  if (controller == nullptr) {
    engine::Log::Error("An area entrance was used without a game controller", this);
    return;
  }
  engine::Log::Info(sub_level_name_.empty()
                        ? std::string("An entrance that loads no area opened")
                        : engine::Str("Entrance to ", sub_level_name_, " opened"),
                    this);
  // Loading starts ahead of the cutscene, so the two run together.
  if (!sub_level_name_.empty()) controller->LoadSubLevel(sub_level_name_);
  // Has to be set before any path to OnEntryDone, which does nothing while it is false.
  activated_ = true;
  if (HintLink* link = GetComponent<HintLink>()) {
    if (HintManager* hints = HintManager::Instance()) hints->SetHintAvailable(link, false);
  }
  AudioEventReference sound = controller->GetSubLevelSoundA();
  if (sound.IsValid()) sound.PlayAttached(nullptr);
  engine::Cutscene* cutscene = transition_cutscene_.Get();
  if (cutscene == nullptr) {
    // Nothing else would ever complete the entry: it completes at once.
    OnEntryDone();
    return;
  }
  // The transition shows bloom and fisheye where Metal affords them.
  if (PostFXController* effects = PostFXController::Instance()) {
    if (QMPostFXStack* stack = effects->Stack()) {
      bool metal = GraphicsQualitySettings::Current().use_metal;
      stack->SetFeatures(metal, false, false, metal, false);
    }
  }
  // The callback holds a reference to check instead of a bare pointer, since the item may be gone
  // when the cutscene ends.
  engine::Ref<PuzzleItemEnterSubLevel> self(this);
  // The HUD goes while the cutscene runs and lets touches through.
  CindralController::SetHudVisible(false);
  controller->PlayTransitionCutscene(cutscene, controller->CurrentFace(), nullptr,
                                     [self](engine::Cutscene*) {
                                       if (PuzzleItemEnterSubLevel* item = self.Get())
                                         item->OnEntryDone();
                                     });
  if (HudRoot* hud = HudRoot::Instance()) hud->SetBlocksRaycasts(false);
  // Without this an entrance whose cutscene failed to start would stay activated, with the HUD
  // hidden. If the callback has already run, the second call returns at its guard.
  if (!controller->IsCutscenePlaying()) {
    engine::Log::Warning("The entrance's cutscene did not start; the entry completes at once",
                         this);
    OnEntryDone();
  }
}

void PuzzleItemEnterSubLevel::OnEntryDone() {
  // Lets each entry complete once, whichever of the callback and the direct calls comes first.
  if (!activated_) return;
  if (HudRoot* hud = HudRoot::Instance()) hud->SetBlocksRaycasts(true);
  if (CindralController* controller = CindralController::Instance()) {
    // An entrance without an area name skips this but still restores the HUD and raises Entered.
    if (!sub_level_name_.empty())
      controller->EnterSubLevel(sub_level_name_, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 0.0f);
  }
  CindralController::SetHudVisible(true);
  activated_ = false;
  // Forgets the first tap, so a third quick touch after an immediate completion peeks and does not
  // enter again.
  last_tap_time_ = -1.0f;
  // Raised last, when the item is already back in its resting state, so a handler finds it ready
  // for use.
  Entered.Invoke(this, engine::EventArgs{});
}

// Registers the set-up fields only; the peek's start, the last tap and the activation are run-time
// state and begin at the header's defaults. The touch handlers are reached as messages under these
// names.
void PuzzleItemEnterSubLevel::RegisterType(engine::TypeBuilder<PuzzleItemEnterSubLevel>& t) {
  t.Base<PuzzleItem>()
      .Field("Target", &PuzzleItemEnterSubLevel::target_)
      .Field("SubLevelName", &PuzzleItemEnterSubLevel::sub_level_name_)
      .Field("TransitionCutscene", &PuzzleItemEnterSubLevel::transition_cutscene_)
      .Field("PeekCurveA", &PuzzleItemEnterSubLevel::curve_a_)
      .Field("PeekCurveB", &PuzzleItemEnterSubLevel::curve_b_)
      .Field("PeekCurveC", &PuzzleItemEnterSubLevel::curve_c_)
      .Field("PeekCurveD", &PuzzleItemEnterSubLevel::curve_d_)
      .Field("EnableWindow", &PuzzleItemEnterSubLevel::enable_window_)
      .Field("ClosingSoundTime", &PuzzleItemEnterSubLevel::closing_sound_time_)
      .Field("LateBehaviours", &PuzzleItemEnterSubLevel::late_behaviours_)
      .Message("OnTouchStart", &PuzzleItemEnterSubLevel::OnTouchStart)
      .Message("OnTouchMove", &PuzzleItemEnterSubLevel::OnTouchMove)
      .Message("OnTouchEnd", &PuzzleItemEnterSubLevel::OnTouchEnd);
}

}  // namespace cindral
