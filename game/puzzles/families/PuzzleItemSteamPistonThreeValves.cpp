#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/families/HeldClip.h"

namespace cindral {

using engine::Mathf;

namespace {

void RequireSet(bool set, const char* what, const engine::Object* owner) {
  if (!set)
    engine::Log::Error(engine::Str("The steam piston has no ", what, "; it is skipped"), owner);
}

}  // namespace

void PuzzleItemSteamPistonThreeValves::Start() {
  gauge_state_ = HeldClip::Start(gauge_animation_.Get(), false);
  flow_state_a_ = HeldClip::Start(flow_animation_a_.Get(), true);
  flow_state_b_ = HeldClip::Start(flow_animation_b_.Get(), true);
  SetPowered(powered_);
  RequireSet(handle_a_.Get() != nullptr, "handle A", this);
  RequireSet(handle_b_.Get() != nullptr, "handle B", this);
  RequireSet(handle_c_.Get() != nullptr, "handle C", this);
  RequireSet(pressure_item_.Get() != nullptr, "pressure item", this);
  RequireSet(wheel_.Get() != nullptr, "wheel", this);
  RequireSet(needle_.Get() != nullptr, "needle", this);
  if (engine::Transform* needle = needle_.Get()) needle_rotation_ = needle->LocalRotation();
  main_emitter_.Capture(main_steam_.Get());
  vent_a_.Capture(vent_steam_a_.Get());
  vent_b_.Capture(vent_steam_b_.Get());
  vent_c_.Capture(vent_steam_c_.Get());
  SetHintActive(false);
}

void PuzzleItemSteamPistonThreeValves::SetHintActive(bool active) {
  HintLink* link = GetComponent<HintLink>();
  if (link == nullptr) return;
  if (HintManager* hints = HintManager::Instance()) hints->SetPuzzleActive(link, active);
}

void PuzzleItemSteamPistonThreeValves::SetPowered(bool on) {
  powered_ = on;
  if (SteamRumble* rumble = rumble_.Get()) {
    rumble->SetPowered(on);
  } else {
    engine::Log::Error("The steam piston has no rumble to power", this);
  }
  if (on) SetHintActive(true);
  for (PuzzleItemAutoRotateBetweenPoints* handle : {handle_a_.Get(), handle_b_.Get()}) {
    if (handle == nullptr) continue;
    // Powered, A and B latch open past half their travel; unpowered never, so they fall closed.
    handle->SetAngleToPushToMax(on ? handle->MaxAngle() * 0.5f : handle->MaxAngle());
    if (!on) handle->Wake();
  }
}

void PuzzleItemSteamPistonThreeValves::LockAtFull() {
  SetHintActive(false);
  locked_at_full_ = true;
}

void PuzzleItemSteamPistonThreeValves::UpdateTargets() {
  PuzzleItem* item = pressure_item_.Get();
  if (!powered_) {
    pressure_ = 0.0f;
    target_speed_ = target_flow_a_ = target_flow_b_ = gauge_target_ = 0.0f;
    if (item != nullptr) item->SetState(PuzzleItem::kDisabled);
    return;
  }
  float a = GetHandleValue(handle_a_.Get());
  float b = GetHandleValue(handle_b_.Get());
  pressure_ = a + b + GetHandleValue(handle_c_.Get());
  if (locked_at_full_) {
    target_speed_ = speed_by_pressure_.max;
    gauge_target_ = gauge_by_pressure_.max;
    target_flow_b_ = flow_by_pressure_.max;
    target_flow_a_ = flow_a_closed_when_locked_ ? 0.0f : flow_by_pressure_.max;
    return;
  }
  target_speed_ = speed_by_pressure_.Evaluate(pressure_);
  float flow = flow_by_pressure_.Evaluate(pressure_);
  target_flow_a_ = flow * a;
  target_flow_b_ = flow * b;
  gauge_target_ = gauge_by_pressure_.Evaluate(pressure_);
  if (item != nullptr)
    item->SetState(pressure_ < 3.0f ? PuzzleItem::kDisabled : PuzzleItem::kActive);
  PuzzleItem* handle_a = handle_a_.Get();
  PuzzleItem* handle_b = handle_b_.Get();
  bool both =
      handle_a != nullptr && handle_b != nullptr && handle_a->IsSolved() && handle_b->IsSolved();
  if (both && !first_two_solved_) {
    first_two_solved_ = true;
    FirstTwoHandlesSolved.Invoke(this);
  } else if (!both) {
    first_two_solved_ = false;
  }
}

void PuzzleItemSteamPistonThreeValves::Update() {
  float dt = engine::Time::DeltaTime();
  UpdateTargets();

  speed_ += (target_speed_ - speed_) * speed_rate_ * dt;
  flow_a_ += (target_flow_a_ - flow_a_) * flow_rate_ * dt;
  flow_b_ += (target_flow_b_ - flow_b_) * flow_rate_ * dt;

  if (engine::AnimationState* state = flow_state_b_.Get()) state->SetSpeed(flow_b_);
  if (engine::AnimationState* state = flow_state_a_.Get()) state->SetSpeed(flow_a_);
  if (engine::AnimationState* state = gauge_state_.Get()) {
    float t = state->NormalizedTime();
    state->SetNormalizedTime(t + (gauge_target_ - t) * speed_rate_ * dt);
  }
  if (engine::Transform* wheel = wheel_.Get()) {
    wheel->Rotate(engine::Vector3::Forward(), speed_ * dt);
  }
  if (SteamRumble* rumble = rumble_.Get()) rumble->SetRunning(pressure_ < 2.0f);
  UpdateNeedle();

  float speed_level = speed_by_pressure_.Level(speed_);
  main_emitter_.Run(speed_level, steam_volume_blend_);
  PuzzleItem* handle_a = handle_a_.Get();
  PuzzleItem* handle_b = handle_b_.Get();
  bool vent = powered_ && handle_a != nullptr && handle_b != nullptr && handle_a->IsSolved() &&
              handle_b->IsSolved();
  float vent_level =
      vent ? Mathf::Lerp(vent_minimum_, 1.0f, GetHandleValue(handle_c_.Get())) : 0.0f;
  vent_c_.Run(vent_level, steam_volume_blend_);
  vent_a_.Run(vent_level, steam_volume_blend_);
  vent_b_.Run(vent_level, steam_volume_blend_);

  RunSound(piston_audio_.Get(), piston_random_sound_.Get(), nullptr, speed_level, true);
  RunSound(flow_audio_a_.Get(), flow_random_sound_a_.Get(), &flow_audio_a_extras_,
           flow_by_pressure_.Level(flow_a_), false);
  RunSound(flow_audio_b_.Get(), flow_random_sound_b_.Get(), &flow_audio_b_extras_,
           flow_by_pressure_.Level(flow_b_), false);
}

void PuzzleItemSteamPistonThreeValves::UpdateNeedle() {
  float t = speed_by_pressure_.Level(speed_);
  if (t < 0.2f) t = 0.0f;
  needle_angle_ = Mathf::Lerp(needle_angle_, Mathf::Lerp(0.0f, needle_max_angle_, t),
                              needle_blend_ * engine::Time::DeltaTime());
  float noise = Mathf::PerlinNoise(engine::Time::CurrentTime() * sway_frequency_, 0.0f);
  jitter_ = t * sway_amplitude_ * (noise - 0.5f) * 2.0f;
  if (engine::Transform* needle = needle_.Get()) {
    needle->SetLocalRotation(needle_rotation_ *
                             engine::Quaternion::Euler(needle_axis_ * (needle_angle_ + jitter_)));
  }
}

void PuzzleItemSteamPistonThreeValves::RunSound(
    AudioEventSource* source, RandomIntervalAudio* random,
    const std::vector<engine::Ref<AudioEventSource>>* extras, float a, bool piston) {
  if (source == nullptr) return;
  if (random == nullptr) {
    engine::Log::Error(engine::Str("The steam piston's sound ", source->GetGameObject()->Name(),
                                   " has no random sound player"),
                       this);
  }
  if (std::fabs(a) <= 0.01f) {
    source->Stop();
    if (random != nullptr) random->Stop();
  } else if (a > 0.0f && !source->IsPlaying()) {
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
  if (random != nullptr) random->SetTimeScale(Mathf::Lerp(1.0f, max_random_sound_rate_, a));
  if (extras == nullptr) return;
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
  t.Base<engine::Behaviour>()
      .Field("powered", &C::powered_)
      .Field("handleA", &C::handle_a_)
      .Field("handleB", &C::handle_b_)
      .Field("handleC", &C::handle_c_)
      .Field("wheel", &C::wheel_)
      .Field("speedRate", &C::speed_rate_)
      .Field("speedByPressure", &C::speed_by_pressure_)
      .Field("flowAnimationA", &C::flow_animation_a_)
      .Field("flowAnimationB", &C::flow_animation_b_)
      .Field("flowRate", &C::flow_rate_)
      .Field("flowByPressure", &C::flow_by_pressure_)
      .Field("gaugeAnimation", &C::gauge_animation_)
      .Field("gaugeByPressure", &C::gauge_by_pressure_)
      .Field("pressureItem", &C::pressure_item_)
      .Field("rumble", &C::rumble_)
      .Field("needle", &C::needle_)
      .Field("needleAxis", &C::needle_axis_)
      .Field("needleMaxAngle", &C::needle_max_angle_)
      .Field("needleBlend", &C::needle_blend_)
      .Field("swayFrequency", &C::sway_frequency_)
      .Field("swayAmplitude", &C::sway_amplitude_)
      .Field("mainSteam", &C::main_steam_)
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
      .Message("SetPowered", &C::SetPowered)
      .Message("LockAtFull", &C::LockAtFull)
      .Message("CloseFlowA", &C::CloseFlowA);
}

}  // namespace cindral
