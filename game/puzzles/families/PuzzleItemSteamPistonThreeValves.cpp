/*
 * Turns the pressure machine's eased outputs into steam, sound, needle level and hint state. Speed
 * and the two flows are converted to levels through their maps, and those levels set the main
 * steam, volume, pitch and needle, so these follow the easing rather than the handles directly.
 * The vents differ: they depend on power, on A and B being solved and on handle C. Start captures
 * the vent systems that UpdateEffects later runs.
 */
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"

namespace cindral {

using engine::Mathf;

void PuzzleItemSteamPistonThreeValves::Start() {
  PuzzleItemSteamPistonPressureBase::Start();
  vent_a_.Capture(vent_steam_a_.Get());
  vent_b_.Capture(vent_steam_b_.Get());
  vent_c_.Capture(vent_steam_c_.Get());
  // Comes after the base start, so the hint is off when Start ends, whatever the power setting.
  SetHintActive(false);
}

// Does nothing when the object has no HintLink or no HintManager exists, so a machine without
// hints needs no special setup.
void PuzzleItemSteamPistonThreeValves::SetHintActive(bool active) {
  HintLink* link = GetComponent<HintLink>();
  if (link == nullptr) return;
  if (HintManager* hints = HintManager::Instance()) hints->SetPuzzleActive(link, active);
}

void PuzzleItemSteamPistonThreeValves::SetPowered(bool on) {
  PuzzleItemSteamPistonPressureBase::SetPowered(on);
  // Off leaves the hint as it is.
  if (on) SetHintActive(true);
}

void PuzzleItemSteamPistonThreeValves::LockAtFull() {
  SetHintActive(false);
  PuzzleItemSteamPistonPressureBase::LockAtFull();
}

float PuzzleItemSteamPistonThreeValves::LockedFlowA() const {
  return flow_a_closed_when_locked_ ? 0.0f : FlowMap().max;
}

// The cut-off is a step, not a ramp: level 0.19 gives 0, while 0.2 passes unchanged and, with the
// default 230 degree maximum, puts the target at 46. Target and jitter share this value, so a
// resting needle cannot tremble.
float PuzzleItemSteamPistonThreeValves::NeedleLevel() const {
  float t = SpeedMap().Level(Speed());
  return t < 0.2f ? 0.0f : t;
}

float PuzzleItemSteamPistonThreeValves::NeedleTarget() const {
  return Mathf::Lerp(0.0f, NeedleMaxAngle(), NeedleLevel());
}

float PuzzleItemSteamPistonThreeValves::JitterScale() const { return NeedleLevel(); }

void PuzzleItemSteamPistonThreeValves::UpdateEffects() {
  float speed_level = SpeedMap().Level(Speed());
  MainEmitter().Run(speed_level, steam_volume_blend_);
  bool vent = Powered() && BothFirstSolved();
  // Once the vents are allowed they never drop below the minimum: with 0.2 and C half open the
  // level is 0.2 + 0.8 * 0.5 = 0.6. Otherwise it is exactly 0.
  float vent_level = vent ? Mathf::Lerp(vent_minimum_, 1.0f, GetHandleValue(HandleC())) : 0.0f;
  vent_c_.Run(vent_level, steam_volume_blend_);
  vent_a_.Run(vent_level, steam_volume_blend_);
  vent_b_.Run(vent_level, steam_volume_blend_);

  RunSound(piston_audio_.Get(), piston_random_sound_.Get(), nullptr, speed_level, true);
  RunSound(flow_audio_a_.Get(), flow_random_sound_a_.Get(), &flow_audio_a_extras_,
           FlowMap().Level(FlowA()), false);
  RunSound(flow_audio_b_.Get(), flow_random_sound_b_.Get(), &flow_audio_b_extras_,
           FlowMap().Level(FlowB()), false);
}

void PuzzleItemSteamPistonThreeValves::RunSound(
    AudioEventSource* source, RandomIntervalAudio* random,
    const std::vector<engine::Ref<AudioEventSource>>* extras, float a, bool piston) {
  if (source == nullptr) return;
  // A missing random player is only reported; the main source still plays, so each later use
  // checks the pointer again.
  if (random == nullptr) {
    engine::Log::Error(engine::Str("The steam piston's sound ", source->GetGameObject()->Name(),
                                   " has no random sound player"),
                       this);
  }
  // The small dead band ends the loop for good while a flow eases towards 0, instead of leaving it
  // running almost unheard.
  if (std::fabs(a) <= 0.01f) {
    source->Stop();
    if (random != nullptr) random->Stop();
  } else if (a > 0.0f && !source->IsPlaying()) {
    // Playback begins silent; the volume for this level is set further down in the same call.
    source->SetVolume(0.0f);
    source->Play();
    if (random != nullptr) {
      random->Play();
      if (piston) random->SetTimeScale(1.0f);
    }
  }
  float volume = Mathf::Lerp(0.0f, 1.0f, a);
  float pitch = Mathf::Lerp(1.0f, max_pitch_, a);
  source->SetVolume(volume);
  source->SetPitch(pitch);
  // At level 0.5 with the defaults the pitch is 1.05 and the random sounds run at twice their
  // normal rate.
  if (random != nullptr) random->SetTimeScale(Mathf::Lerp(1.0f, max_random_sound_rate_, a));
  if (extras == nullptr) return;
  // Extras only copy the main source's volume and pitch; this method neither starts nor stops
  // them. Empty entries are skipped.
  for (const engine::Ref<AudioEventSource>& entry : *extras) {
    if (AudioEventSource* extra = entry.Get()) {
      extra->SetVolume(volume);
      extra->SetPitch(pitch);
    }
  }
}

void PuzzleItemSteamPistonThreeValves::RegisterType(
    engine::TypeBuilder<PuzzleItemSteamPistonThreeValves>& t) {
  using C = PuzzleItemSteamPistonThreeValves;
  t.Base<PuzzleItemSteamPistonPressureBase>()
      .Field("ventSteamA", &C::vent_steam_a_)
      .Field("ventSteamB", &C::vent_steam_b_)
      .Field("ventSteamC", &C::vent_steam_c_)
      .Field("ventMinimum", &C::vent_minimum_)
      .Field("pistonAudio", &C::piston_audio_)
      .Field("flowAudioA", &C::flow_audio_a_)
      .Field("flowAudioAExtras", &C::flow_audio_a_extras_)
      .Field("flowAudioB", &C::flow_audio_b_)
      .Field("flowAudioBExtras", &C::flow_audio_b_extras_)
      .Field("maxPitch", &C::max_pitch_)
      .Field("steamVolumeBlend", &C::steam_volume_blend_)
      .Field("flowRandomSoundA", &C::flow_random_sound_a_)
      .Field("flowRandomSoundB", &C::flow_random_sound_b_)
      .Field("pistonRandomSound", &C::piston_random_sound_)
      .Field("maxRandomSoundRate", &C::max_random_sound_rate_)
      .Message("CloseFlowA", &C::CloseFlowA);
}

}  // namespace cindral
