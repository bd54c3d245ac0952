/*
 * Scores two knobs against their targets and turns the closeness into pitch, blinking and a hold
 * timer. Start leaves the component disabled; Activate, called by message or after a scene
 * restore, picks the tuning, starts the loops and enables it. Each Update first moves returning
 * knobs and locks or frees the selector, then UpdatePieces does the scoring. Crossing a notch
 * swaps the highlight and sends the knob left behind back to 0. Both pieces share one blink
 * countdown, one start material and the first knob's range as the unit for angles.
 */
#include "game/mechanisms/machines/AnatomicalModelPiece.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/save/SaveManager.h"

namespace cindral {

using engine::Mathf;

void AnatomyTuning::RegisterStruct(engine::StructBuilder<AnatomyTuning>& b) {
  b.Field("FirstSource", &AnatomyTuning::first_source)
      .Field("FirstAngle", &AnatomyTuning::first_angle)
      .Field("SecondSource", &AnatomyTuning::second_source)
      .Field("SecondAngle", &AnatomyTuning::second_angle);
}

void AnatomicalModelPiece::Start() {
  PuzzleItem::Start();
  if (first_renderer_.Get() != nullptr) {
    TakeStartMaterial();
  } else {
    engine::Log::Error(engine::Str("AnatomicalModelPiece ", GetGameObject()->Name(),
                                   " has no first renderer; its pieces show no materials"),
                       this);
  }
  if (SaveManager* saves = SaveManager::Instance())
    scene_restored_ = saves->SceneRestored.Add(this, &AnatomicalModelPiece::OnSceneRestored);
  // range_ is the divisor for every angle setting, such as the match angle and the pitch spread.
  if (PuzzleItemRotateBetweenPoints* knob = first_rotatable_.Get()) range_ = knob->Range();
  // The negated comparison also catches a NaN range, which a plain "less than" would let through.
  if (!(std::fabs(range_) >= kMinRange)) {
    engine::Log::Error(engine::Str("AnatomicalModelPiece ", GetGameObject()->Name(),
                                   ": the first knob has no range; the puzzle cannot start"),
                       this);
  }
  SetEnabled(false);
}

// The first successful call wins, whether it comes from Start or from LoadState. Without a
// renderer the flag stays clear, so a later call can still take the material. Both pieces go back
// to this one material.
void AnatomicalModelPiece::TakeStartMaterial() {
  if (start_material_taken_) return;
  engine::Renderer* first = first_renderer_.Get();
  if (first == nullptr) return;
  start_material_ = first->SharedMaterial();
  start_material_taken_ = true;
}

void AnatomicalModelPiece::OnDestroy() {
  PuzzleItem::OnDestroy();
  // Dropped before Deactivate so that a later restore cannot activate a destroyed piece.
  scene_restored_.Reset();
  Deactivate();
}

AudioEventSource* AnatomicalModelPiece::FirstSourceInUse() const {
  return first_source_in_use_.Get();
}
AudioEventSource* AnatomicalModelPiece::SecondSourceInUse() const {
  return second_source_in_use_.Get();
}

// A tuning's own source wins over the default one; the result is null when neither is set.
AudioEventSource* AnatomicalModelPiece::SourceOr(
    const engine::Ref<AudioEventSource>& source) const {
  return source.Get() != nullptr ? source.Get() : default_source_.Get();
}

// Chooses sources and targets afresh on each call but leaves the applied flags and timers alone,
// so pieces already applied stay applied. An index outside the tunings still enables the
// component, with no sources, and UpdatePieces then returns early.
void AnatomicalModelPiece::Activate() {
  if (!(std::fabs(range_) >= kMinRange)) {
    engine::Log::Error("AnatomicalModelPiece: a knob without range cannot be tuned", this);
    return;
  }
  SetEnabled(true);
  first_source_in_use_ = nullptr;
  second_source_in_use_ = nullptr;
  first_target_ = kNoTarget;
  second_target_ = kNoTarget;
  ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance();
  int index =
      blackboard != nullptr ? blackboard->GetValue<int>(kBlackboardObject, kTuningIndex, 0) : 0;
  if (index >= 0 && index < static_cast<int>(tunings_.size())) {
    const AnatomyTuning& tuning = tunings_[index];
    if (AudioEventSource* first = SourceOr(tuning.first_source)) {
      first_source_in_use_ = first;
      // Silenced before Play so that the loop is not heard at an old volume; UpdatePieces below
      // sets the cross-faded one.
      first->SetVolume(0.0f);
      first->Play();
    }
    first_target_ = tuning.first_angle;
    if (AudioEventSource* second = SourceOr(tuning.second_source)) {
      second_source_in_use_ = second;
      second->SetVolume(0.0f);
      second->Play();
    }
    second_target_ = tuning.second_angle;
    // The pieces answer their knobs only while both loops sound: a loop that cannot start (no
    // source, or no audio manager or bank event for it) leaves the puzzle dead, which is said.
    const char* which[2] = {"first", "second"};
    AudioEventSource* loops[2] = {first_source_in_use_.Get(), second_source_in_use_.Get()};
    for (int k = 0; k < 2; ++k) {
      if (loops[k] != nullptr && loops[k]->IsPlaying()) continue;
      engine::Log::Error(engine::Str("AnatomicalModelPiece ", GetGameObject()->Name(), ": the ",
                                     which[k], " loop of tuning ", index,
                                     loops[k] == nullptr ? " has no source"
                                                         : " does not sound (no bank event for it)",
                                     "; the knobs do nothing"),
                         this);
    }
  } else {
    engine::Log::Warning(
        engine::Str("AnatomicalModelPiece: no tuning ", index, "; the pieces wait for a valid one"),
        this);
  }
  if (PuzzleItemNotchedSlider* selector = piece_selector_.Get())
    notch_crossed_ = selector->NotchCrossed.Add(this, &AnatomicalModelPiece::OnNotchCrossed);
  // The initial pass writes the pitches directly instead of easing them from whatever the sources
  // had before.
  UpdatePieces(true);
}

// Stops the sound and the notch handling but clears no progress: applied flags, timers and
// materials stay as they are.
void AnatomicalModelPiece::Deactivate() {
  SetEnabled(false);
  if (AudioEventSource* first = first_source_in_use_.Get()) first->Stop();
  if (AudioEventSource* second = second_source_in_use_.Get()) second->Stop();
  notch_crossed_.Reset();
}

void AnatomicalModelPiece::OnSceneRestored(engine::Object*, const SceneRestoredEventArgs& args) {
  const engine::Scene* scene = GetGameObject()->GetScene();
  // The event names the scene it is about, and other scenes' restores are ignored.
  if (scene == nullptr || args.scene_name != scene->Name()) return;
  ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance();
  // Both flags read as false without a blackboard, which leads to Deactivate.
  bool started =
      blackboard != nullptr && blackboard->GetValue<bool>(kBlackboardObject, kStartedFlag, false);
  bool running =
      blackboard != nullptr && blackboard->GetValue<bool>(kBlackboardObject, kRunningFlag, false);
  if (started && running) {
    Activate();
  } else if (!started) {
    Deactivate();
  } else if (AudioEventSource* source = default_source_.Get()) {
    source->Play();
  }
}

float AnatomicalModelPiece::SelectorFraction() const {
  const PuzzleItemNotchedSlider* selector = piece_selector_.Get();
  if (selector == nullptr || !(std::fabs(selector->Limit()) > 0.0f)) return 0.0f;
  // A position of 0.5 on a limit of 2 gives 0.25. Callers treat values up to and including 0.5 as
  // the first piece and anything above as the second.
  return selector->GetNotchPosition() / selector->Limit();
}

// The result becomes the knob's returning flag. Holding the selected knob ends the return; holding
// the other one only pauses it until release. Reaching 0 does not end it, so the knob is kept at 0
// until the player takes it while it is selected.
bool AnatomicalModelPiece::ReturnStep(PuzzleItemRotateBetweenPoints* knob, bool selected) {
  if (knob == nullptr) return false;
  TouchInterface* touch = knob->GetTouchInterface();
  if (touch != nullptr && touch->TouchCount() > 0) return !selected;
  // The step is scaled by frame time: at 360 degrees per second, a frame of 0.02 s turns the knob
  // by up to 7.2 degrees.
  knob->SetAngle(
      Mathf::MoveTowardsAngle(knob->TotalAngle(), 0.0f, return_speed_ * engine::Time::DeltaTime()));
  return true;
}

void AnatomicalModelPiece::Update() {
  float z = SelectorFraction();
  if (first_returning_) first_returning_ = ReturnStep(first_rotatable_.Get(), z <= 0.5f);
  if (second_returning_) second_returning_ = ReturnStep(second_rotatable_.Get(), z > 0.5f);
  if (PuzzleItemNotchedSlider* selector = piece_selector_.Get()) {
    // True while a hold is being counted but has not yet applied its piece. The selector is locked
    // for that time so the player cannot switch pieces halfway. The timers come from the previous
    // UpdatePieces, so the lock follows one frame later.
    bool timing =
        (first_timer_ > 0.0f && !first_applied_) || (second_timer_ > 0.0f && !second_applied_);
    if (timing) {
      selector->SetState(kLocked);
    } else if (selector->GetState() == kLocked) {
      selector->SetState(kActive);
    }
  }
  UpdatePieces(false);
}

// The distance x goes through a bell curve whose width is the spread in normalised units. With
// spread 5 and range 360, s is about 0.0139; x = 0.1 gives g of about 0.513, which the knee lowers
// to about 0.425, for a pitch of 1 - 0.6 x 0.425, about 0.745, at the default minimum of 0.4.
float AnatomicalModelPiece::PitchFor(float position, float target) const {
  float s = pitch_spread_ / range_;
  float x = Mathf::Clamp01(std::fabs(position - target));
  // The curve's limit as the spread shrinks to nothing: off target is far.
  float g = s > 0.0f ? 1.0f - std::exp(-(x * x) / s) : (x > 0.0f ? 1.0f : 0.0f);
  // Above the knee the curve is drawn towards the plain distance, more so the higher g is. Far
  // from the target the pitch therefore still changes with the knob instead of lying flat at the
  // minimum.
  if (g > pitch_knee_) g = Mathf::Lerp(g, x, g - pitch_knee_);
  return 1.0f + (min_pitch_ - 1.0f) * g;
}

// Advances one piece's hold timer and, for the selected piece only, the shared blink countdown. It
// returns true on every frame the hold remains complete, so the caller must guard what should
// happen once.
bool AnatomicalModelPiece::ApplyCheck(float& timer, bool active, bool moving, bool highlighted,
                                      float position, float target, float threshold) {
  float dt = engine::Time::DeltaTime();
  float x = std::fabs(position - target);
  bool applied = false;
  if (x < threshold && !moving && active) {
    timer = std::min(timer + dt, apply_time_);
    applied = timer >= apply_time_;
  } else {
    // Any break, whether moving the knob, leaving the threshold or switching pieces, restarts the
    // hold from 0 rather than pausing it.
    timer = 0.0f;
  }
  if (active) {
    float ramp = blink_ramp_angle_ / range_;
    // r is 0 inside the threshold and 1 a full ramp beyond it. Halfway, the default phases give
    // 0.35 s for the highlighted material and 0.55 s for the plain one.
    float r = ramp > 0.0f ? Mathf::Clamp01((x - threshold) / ramp) : (x > threshold ? 1.0f : 0.0f);
    float phase = highlighted ? Mathf::Lerp(highlight_phase_near_, highlight_phase_far_, r)
                              : Mathf::Lerp(plain_phase_near_, plain_phase_far_, r);
    // The countdown starts at 1 and loses dt / phase per frame, so it lasts about phase seconds
    // even when the phase changes on the way. A phase of 0 or less makes it expire at once.
    blink_countdown_ = phase > 0.0f ? blink_countdown_ - dt / phase : -1.0f;
  }
  return applied;
}

void AnatomicalModelPiece::SetMaterialOf(engine::Renderer* renderer, engine::Material* material) {
  if (renderer != nullptr) renderer->SetSharedMaterial(material);
}

// The two checks run first because they advance the timers and the countdown that the blinking
// below reads. The pitches they may override go to the sources last.
void AnatomicalModelPiece::UpdatePieces(bool initial) {
  AudioEventSource* first_source = first_source_in_use_.Get();
  AudioEventSource* second_source = second_source_in_use_.Get();
  if (first_source == nullptr || second_source == nullptr || !first_source->IsPlaying() ||
      !second_source->IsPlaying()) {
    return;
  }
  PuzzleItemRotateBetweenPoints* first = first_rotatable_.Get();
  PuzzleItemRotateBetweenPoints* second = second_rotatable_.Get();
  PuzzleItemNotchedSlider* selector = piece_selector_.Get();
  if (first == nullptr || second == nullptr || selector == nullptr) {
    engine::Log::Error("AnatomicalModelPiece needs both knobs and the selector", this);
    return;
  }
  float a = first->NormalisedAngle();
  float b = second->NormalisedAngle();
  float c = first->GetNormalisedAngle(first_target_);
  float d = second->GetNormalisedAngle(second_target_);
  float p1 = PitchFor(a, c);
  float p2 = PitchFor(b, d);
  // Converts degrees to the knobs' normalised units: 15 degrees on a range of 360 is about 0.042.
  // The same threshold serves both pieces.
  float threshold = match_angle_ / range_;
  engine::Renderer* first_renderer = first_renderer_.Get();
  engine::Renderer* second_renderer = second_renderer_.Get();
  engine::Material* highlight = highlight_material_.Get();
  // Asks the renderer itself, so swaps made by OnNotchCrossed are seen as well. The null test on
  // the highlight keeps a renderer without a material from counting as highlighted.
  auto shows = [highlight](const engine::Renderer* r) {
    return r != nullptr && highlight != nullptr && r->SharedMaterial() == highlight;
  };

  if (ApplyCheck(first_timer_, selector->CurrentNotch() == 0, first->IsMoving(),
                 shows(first_renderer), a, c, threshold)) {
    // The material, the event and the blackboard flag belong to the first completion only; later
    // holds on target reach just the pitch line below.
    if (!first_applied_) {
      first_applied_ = true;
      SetMaterialOf(first_renderer, applied_material_.Get());
      FirstMaterialApplied.Invoke(this);
      // Whichever piece is applied second sets the shared flag, so the same test stands in both
      // branches.
      if (second_applied_) {
        if (ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance())
          blackboard->Set(kBlackboardObject, kBothAppliedFlag, engine::Variant(true));
      }
    }
    // A completed hold sounds exactly in tune, even if the knob rests slightly off target within
    // the threshold.
    p1 = 1.0f;
  }
  if (ApplyCheck(second_timer_, selector->CurrentNotch() == 1, second->IsMoving(),
                 shows(second_renderer), b, d, threshold)) {
    if (!second_applied_) {
      second_applied_ = true;
      SetMaterialOf(second_renderer, applied_material_.Get());
      SecondMaterialApplied.Invoke(this);
      if (first_applied_) {
        if (ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance())
          blackboard->Set(kBlackboardObject, kBothAppliedFlag, engine::Variant(true));
      }
    }
    p2 = 1.0f;
  }

  float z = SelectorFraction();
  if (blink_countdown_ < 0.0f) {
    bool first_selected = z <= 0.5f;
    bool applied = first_selected ? first_applied_ : second_applied_;
    if (!applied) {
      engine::Renderer* renderer = first_selected ? first_renderer : second_renderer;
      float timer = first_selected ? first_timer_ : second_timer_;
      // During a hold the highlight stays on steadily; otherwise each expiry swaps between the
      // start material and the highlight.
      if (timer > 0.0f) {
        SetMaterialOf(renderer, highlight);
      } else if (renderer != nullptr) {
        SetMaterialOf(renderer, shows(renderer) ? start_material_.Get() : highlight);
      }
    }
    blink_countdown_ = 1.0f;
  }

  auto tune = [&](AudioEventSource* source, float pitch) {
    // The default source keeps its own pitch, even when it stands in for a tuning's missing
    // source.
    if (source == default_source_.Get()) return;
    if (!initial)
      pitch = Mathf::Lerp(std::fabs(source->Pitch()), pitch, MathUtil::Damp(pitch_smoothing_));
    source->SetPitch(pitch);
  };
  tune(first_source, p1);
  tune(second_source, p2);
  // At a fraction of 0.25 the first loop plays at 0.75 and the second at 0.25.
  first_source->SetVolume(1.0f - z);
  second_source->SetVolume(z);
}

// Notch 1 selects the second piece and any other notch the first. The newly selected piece shows
// its highlight, the one left behind gets the start material back, and an applied piece keeps its
// applied material either way.
void AnatomicalModelPiece::OnNotchCrossed(engine::Object*,
                                          const PuzzleItemNotchedSlider::NotchEventArgs& args) {
  engine::Material* applied = applied_material_.Get();
  engine::Material* highlight = highlight_material_.Get();
  if (args.new_notch == 1) {
    first_returning_ = true;
    SetMaterialOf(second_renderer_.Get(), second_applied_ ? applied : highlight);
    if (!first_applied_) SetMaterialOf(first_renderer_.Get(), start_material_.Get());
  } else {
    second_returning_ = true;
    SetMaterialOf(first_renderer_.Get(), first_applied_ ? applied : highlight);
    if (!second_applied_) SetMaterialOf(second_renderer_.Get(), start_material_.Get());
  }
  // A full countdown gives the new highlight a whole phase before the first swap.
  blink_countdown_ = 1.0f;
}

void AnatomicalModelPiece::SetRotatables(PuzzleItemRotateBetweenPoints* first,
                                         PuzzleItemRotateBetweenPoints* second) {
  first_rotatable_ = first;
  second_rotatable_ = second;
}
void AnatomicalModelPiece::SetPieceSelector(PuzzleItemNotchedSlider* selector) {
  piece_selector_ = selector;
}
void AnatomicalModelPiece::SetRenderers(engine::Renderer* first, engine::Renderer* second) {
  first_renderer_ = first;
  second_renderer_ = second;
}
void AnatomicalModelPiece::SetMaterials(engine::Material* highlight, engine::Material* applied) {
  highlight_material_ = highlight;
  applied_material_ = applied;
}
void AnatomicalModelPiece::SetDefaultSource(AudioEventSource* source) { default_source_ = source; }

std::unique_ptr<SavedState> AnatomicalModelPiece::CreateSavedState() {
  return std::make_unique<AnatomicalModelPieceState>();
}

void AnatomicalModelPiece::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  // A record of another type still gets the base class's part; only the two flags are skipped.
  if (auto* record = dynamic_cast<AnatomicalModelPieceState*>(&state)) {
    record->first_applied = first_applied_;
    record->second_applied = second_applied_;
  }
}

void AnatomicalModelPiece::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const AnatomicalModelPieceState*>(&state);
  if (record == nullptr) return;
  // A restore before start must not make the applied material the start one.
  TakeStartMaterial();
  // Restoring only ever sets a flag: a record without it does not undo a piece already applied.
  // The event is not raised again. The full timer matches a finished hold, and with the flag set
  // it does not lock the selector.
  if (record->first_applied) {
    first_applied_ = true;
    first_timer_ = apply_time_;
    SetMaterialOf(first_renderer_.Get(), applied_material_.Get());
  }
  if (record->second_applied) {
    second_applied_ = true;
    second_timer_ = apply_time_;
    SetMaterialOf(second_renderer_.Get(), applied_material_.Get());
  }
}

void AnatomicalModelPiece::RegisterType(engine::TypeBuilder<AnatomicalModelPiece>& t) {
  using C = AnatomicalModelPiece;
  // Activate and Deactivate are also registered as messages, so they can be triggered by name as
  // well as by a scene restore.
  t.Base<PuzzleItem>()
      .Field("FirstRotatable", &C::first_rotatable_)
      .Field("SecondRotatable", &C::second_rotatable_)
      .Field("PieceSelector", &C::piece_selector_)
      .Field("ReturnSpeed", &C::return_speed_)
      .Field("Tunings", &C::tunings_)
      .Field("PitchSpread", &C::pitch_spread_)
      .Field("MatchAngle", &C::match_angle_)
      .Field("ApplyTime", &C::apply_time_)
      .Field("MinPitch", &C::min_pitch_)
      .Field("PitchSmoothing", &C::pitch_smoothing_)
      .Field("PitchKnee", &C::pitch_knee_)
      .Field("FirstRenderer", &C::first_renderer_)
      .Field("SecondRenderer", &C::second_renderer_)
      .Field("HighlightMaterial", &C::highlight_material_)
      .Field("AppliedMaterial", &C::applied_material_)
      .Field("HighlightPhaseFar", &C::highlight_phase_far_)
      .Field("HighlightPhaseNear", &C::highlight_phase_near_)
      .Field("PlainPhaseFar", &C::plain_phase_far_)
      .Field("PlainPhaseNear", &C::plain_phase_near_)
      .Field("BlinkRampAngle", &C::blink_ramp_angle_)
      .Field("DefaultSource", &C::default_source_)
      .Message("Activate", &C::Activate)
      .Message("Deactivate", &C::Deactivate);
}

}  // namespace cindral
