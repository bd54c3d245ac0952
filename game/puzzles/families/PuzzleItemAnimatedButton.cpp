/*
 * Rolls a cog between three stations, -1, 0 and 1, one step for each press. Advance moves the
 * cog's target, station_ and direction_ together and disables the station buttons; Update waits
 * for the cog to arrive, then rolls on if the button is still held or else enables the button of
 * the station reached. The item solves itself once the cog, the station buttons and the driven
 * cogs are all at rest.
 */
#include "game/puzzles/families/PuzzleItemAnimatedButton.h"

#include <cmath>
#include <cstdlib>

#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void PuzzleItemAnimatedButton::Start() {
  PuzzleItemButton::Start();
  // A press here only starts a roll, so it must neither solve the item nor stay down; Update does
  // the solving.
  SetSolvesButton(false);
  SetStaysPressed(false);
  ButtonPressed.Add(this, [this](engine::Object*, const engine::EventArgs&) { Advance(); });
  if (cog_.Get() == nullptr) {
    ReportConfigurationError("Cog", "there is no cog to roll between the stations");
    return;
  }
  if (engine::AudioClip* clip = roll_loop_clip_.Get()) {
    engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    source->SetClip(clip);
    roll_audio_ = source;
  }
  engine::Animation* animation = station_animation_.Get();
  if (animation != nullptr && centre_clip_.Get() != nullptr && plus_clip_.Get() != nullptr &&
      minus_clip_.Get() != nullptr) {
    for (engine::AnimationClip* clip : {centre_clip_.Get(), plus_clip_.Get(), minus_clip_.Get()}) {
      // A clip already present under its name is kept, so it is not added twice.
      if (animation->GetClip(clip->Name()) == nullptr) animation->AddClip(clip, clip->Name());
    }
  }
}

bool PuzzleItemAnimatedButton::CogArrived() const {
  const PlanetaryCog* cog = cog_.Get();
  // False without a cog, which also keeps Update from solving the item.
  return cog != nullptr && std::fabs(cog->CurrentAngle() - cog->TargetAngle()) <= 0.0001f;
}

bool PuzzleItemAnimatedButton::AnyStationButtonMoving() const {
  for (const engine::Ref<PuzzleItemRotateCogButton>& ref :
       {plus_button_, centre_button_, minus_button_}) {
    if (const PuzzleItemRotateCogButton* button = ref.Get();
        button != nullptr && button->IsMoving())
      return true;
  }
  return false;
}

void PuzzleItemAnimatedButton::PlayClip(engine::AnimationClip* clip, float speed) {
  engine::Animation* animation = station_animation_.Get();
  if (clip == nullptr || animation == nullptr) return;
  engine::AnimationState* state = animation->GetState(clip->Name());
  if (state == nullptr) {
    engine::Log::Error(
        "PuzzleItemAnimatedButton: the station animation has no clip " + clip->Name(), this);
    return;
  }
  state->SetSpeed(speed);
  // Played backwards from time 0 a clip would be over at once, so it starts from its end.
  if (speed < 0.0f && state->NormalizedTime() == 0.0f) state->SetNormalizedTime(1.0f);
  animation->Play(clip->Name());
}

void PuzzleItemAnimatedButton::Advance() {
  PlanetaryCog* cog = cog_.Get();
  if (cog == nullptr) return;
  // A press during a roll or while a station button moves is dropped, not queued.
  if (!CogArrived() || AnyStationButtonMoving()) return;
  float step = 0.0f;
  engine::AnimationClip* clip = nullptr;
  switch (station_) {
    case -1:
      step = minus_step_;
      clip = minus_clip_.Get();
      break;
    case 0:
      // The middle has a step on either side, so direction_ picks one. From 0 with direction 1 the
      // stations run 1, 0, -1, 0, and the steps add up to nothing: plus, -plus, -minus, minus.
      step = direction_ == 1 ? plus_step_ : minus_step_;
      clip = centre_clip_.Get();
      break;
    case 1:
      step = plus_step_;
      clip = plus_clip_.Get();
      break;
    default:
      break;
  }
  // Played before station_ changes, because it is the clip of the station being left, run in
  // reverse.
  PlayClip(clip, -1.0f);
  cog->AddAngle(step * static_cast<float>(direction_));
  station_ += direction_;
  // At either end the direction turns round, which keeps station_ within -1 to 1.
  if (std::abs(station_) == 1) direction_ = -direction_;
  rolling_ = true;
  if (engine::AudioSource* source = roll_audio_.Get()) {
    source->Play();
    float length = source->Clip() != nullptr ? source->Clip()->Length() : 0.0f;
    float at = length > 0.0f ? engine::Random::Range(0.0f, length) : 0.0f;
    // The random start may equal the clip's length, which is past its last moment, so it falls
    // back to 0.
    source->SetTime(at < length ? at : 0.0f);
  }
  for (const engine::Ref<PuzzleItemRotateCogButton>& ref :
       {plus_button_, centre_button_, minus_button_}) {
    if (PuzzleItemRotateCogButton* button = ref.Get()) button->SetState(kDisabled);
  }
}

void PuzzleItemAnimatedButton::Update() {
  // rolling_ makes an arrival count once; without it the station's button and clip would be set
  // off again every frame.
  if (rolling_ && CogArrived()) {
    rolling_ = false;
    if (IsPressed()) {
      // While the button is held the cog goes straight on, and the station it passes stays
      // disabled.
      Advance();
    } else {
      PuzzleItemRotateCogButton* button = minus_button_.Get();
      engine::AnimationClip* clip = minus_clip_.Get();
      if (station_ == 0) {
        button = centre_button_.Get();
        clip = centre_clip_.Get();
      } else if (station_ == 1) {
        button = plus_button_.Get();
        clip = plus_clip_.Get();
      }
      if (button != nullptr) button->SetState(kActive);
      PlayClip(clip, 1.0f);
      if (engine::AudioSource* source = roll_audio_.Get(); source != nullptr && source->IsPlaying())
        source->Stop();
    }
  }
  if (IsSolved() || !CogArrived() || AnyStationButtonMoving()) return;
  for (const engine::Ref<DrivenCog>& ref : driven_cogs_) {
    const DrivenCog* cog = ref.Get();
    // One driven cog still turning puts the solve off to a later frame; empty references are
    // passed over.
    if (cog != nullptr && !cog->IsAtRest()) return;
  }
  ItemSolved();
}

void PuzzleItemAnimatedButton::RegisterType(engine::TypeBuilder<PuzzleItemAnimatedButton>& t) {
  using C = PuzzleItemAnimatedButton;
  t.Base<PuzzleItemButton>()
      .Description("Rolls the main cog between its stations in the workshop's cogs puzzle")
      .Field("Cog", &C::cog_)
      .Field("PlusStep", &C::plus_step_)
      .Field("MinusStep", &C::minus_step_)
      .Field("PlusButton", &C::plus_button_)
      .Field("CentreButton", &C::centre_button_)
      .Field("MinusButton", &C::minus_button_)
      .Field("DrivenCogs", &C::driven_cogs_)
      .Field("StationAnimation", &C::station_animation_)
      .Field("PlusClip", &C::plus_clip_)
      .Field("CentreClip", &C::centre_clip_)
      .Field("MinusClip", &C::minus_clip_)
      .Field("RollLoopClip", &C::roll_loop_clip_);
}

}  // namespace cindral
