/*
 * Plays background sound from one manager that outlives scene loads. Depending on mode_, either a
 * base ambience or the newest request is heard, and the other side fades out. Requests form a
 * stack with the top at index 0; removed ones move to fading_out_ until their sources are
 * released. Update drives both sides on unscaled time, while AddRequest and RemoveRequest only
 * reorder entries and set fade times. Mixer snapshots are kept in a separate stack whose top is at
 * the back.
 */
#include "game/audio/AmbientAudioManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/audio/AmbientAudioRequest.h"
#include "game/audio/AudioManager.h"

namespace cindral {

using engine::Mathf;

namespace {

// Set in Awake and emptied in OnDestroy. Being a Ref, it reads as null once its manager is
// destroyed.
engine::Ref<AmbientAudioManager> g_ambient_audio_manager;

// The share of a full fade that dt covers; a fade of no time completes at once.
float FadeStep(float dt, float fade_time) { return fade_time > 0.0f ? dt / fade_time : 1.0f; }

// One frame never moves more than the whole range.
float EntryStep(float dt, float fade_time) { return dt / std::max(dt, fade_time); }

}  // namespace

AmbientAudioManager* AmbientAudioManager::Instance() { return g_ambient_audio_manager.Get(); }

// Returns null when a manager already exists, so a non-null result means that one was registered
// during this call.
AmbientAudioManager* AmbientAudioManager::EnsureInstance(const engine::GameObject* prefab) {
  if (Instance() != nullptr) return nullptr;
  if (prefab == nullptr) {
    engine::Log::Warning(
        "AmbientAudioManager: no prefab was given; making a plain ambience manager");
    engine::GameObject::Create("AmbientAudioManager")->AddComponent<AmbientAudioManager>();
  } else {
    engine::GameObject* made = engine::Instantiate(prefab);
    // Registration happens in Awake, so an inactive copy is switched on before Instance() is
    // checked below.
    if (made != nullptr && !made->ActiveSelf()) made->SetActive(true);
    if (Instance() == nullptr)
      engine::Log::Error(engine::Str("AmbientAudioManager: the prefab '", prefab->Name(),
                                     "' made no ambience manager"));
  }
  return Instance();
}

// This getter and the two after it are static and give null while no manager exists, so callers
// need not look for one first.
engine::AudioMixerGroup* AmbientAudioManager::EffectsGroup() {
  AmbientAudioManager* m = Instance();
  return m != nullptr ? m->effects_group_.Get() : nullptr;
}

engine::AudioMixerGroup* AmbientAudioManager::InterfaceGroup() {
  AmbientAudioManager* m = Instance();
  return m != nullptr ? m->interface_group_.Get() : nullptr;
}

engine::AudioMixerGroup* AmbientAudioManager::MovementGroup() {
  AmbientAudioManager* m = Instance();
  return m != nullptr ? m->movement_group_.Get() : nullptr;
}

void AmbientAudioManager::SetBaseFadeTimes(float fade_in, float fade_out) {
  base_fade_in_time_ = fade_in;
  base_fade_out_time_ = fade_out;
}

void AmbientAudioManager::SetGroups(engine::AudioMixerGroup* effects,
                                    engine::AudioMixerGroup* interface_group,
                                    engine::AudioMixerGroup* movement) {
  effects_group_ = effects;
  interface_group_ = interface_group;
  movement_group_ = movement;
}

void AmbientAudioManager::Awake() {
  engine::Log::Info("AmbientAudioManager: awake", this);
  engine::DontDestroyOnLoad(GetGameObject());
  // The latest manager to awake takes the place of an earlier one.
  g_ambient_audio_manager = this;
}

// The default snapshot becomes the bottom of the stack, the one that later pops return to.
void AmbientAudioManager::Start() { PushSnapshot(default_snapshot_.Get(), 0.0f); }

void AmbientAudioManager::OnDestroy() {
  // Only the registered manager clears the reference; one that was replaced must not remove its
  // successor.
  if (g_ambient_audio_manager.Get() == this) g_ambient_audio_manager.Reset();
}

// ---- requests ----

int AmbientAudioManager::FindEntry(const AmbientAudioRequest* request) const {
  for (int i = static_cast<int>(requests_.size()) - 1; i >= 0; --i) {
    if (requests_[static_cast<size_t>(i)].request.Get() == request) return i;
  }
  return -1;
}

void AmbientAudioManager::SetAllFadeTimes(float time) {
  for (auto& entry : requests_) entry.fade_time = time;
}

// Puts a request on top. One already on top is left alone, and one lower in the stack is moved
// with its sources, so a loop still fading out rises again from its present volume. Requests in
// fading_out_ are not searched: one added again gets a new entry while its old sources finish
// fading.
void AmbientAudioManager::AddRequest(AmbientAudioRequest* request) {
  if (!engine::IsAlive(request)) return;
  int index = FindEntry(request);
  if (index == 0) return;
  AmbientRequestEntry entry;
  if (index > 0) {
    entry = std::move(requests_[static_cast<size_t>(index)]);
    requests_.erase(requests_.begin() + index);
  } else {
    entry.request = request;
  }
  if (requests_.empty()) {
    entry.fade_time = default_request_fade_time_;
  } else {
    // The request it replaces may ask for its own fade-out time to govern the crossfade.
    const AmbientAudioRequest* top = requests_[0].request.Get();
    // For example, if the old top uses its own fade-out time of 4 and the new request fades in
    // over 1, all entries get 4, so both halves of the crossfade take equally long.
    float time =
        top != nullptr && top->UseFadeOutTime() ? top->FadeOutTime() : request->FadeInTime();
    entry.fade_time = time;
    SetAllFadeTimes(time);
  }
  requests_.insert(requests_.begin(), std::move(entry));
  // The countdown is shared by the whole stack, so each new top starts it afresh with its own
  // interval.
  one_shot_countdown_ = request->NextInterval();
}

// Withdraws a request, whose sources then fade out in fading_out_. Taking away the top sets one
// time for it and for all that remain; taking away a lower or the last entry uses the default time
// and leaves the others' times alone.
void AmbientAudioManager::RemoveRequest(AmbientAudioRequest* request) {
  if (request == nullptr) return;
  int index = FindEntry(request);
  if (index < 0) return;
  AmbientRequestEntry entry = std::move(requests_[static_cast<size_t>(index)]);
  requests_.erase(requests_.begin() + index);
  if (index != 0 || requests_.empty()) {
    entry.fade_time = default_request_fade_time_;
  } else {
    const AmbientAudioRequest* top = requests_[0].request.Get();
    float time = request->UseFadeOutTime()
                     ? request->FadeOutTime()
                     : (top != nullptr ? top->FadeInTime() : default_request_fade_time_);
    // The entry has already left requests_, so SetAllFadeTimes does not reach it.
    entry.fade_time = time;
    SetAllFadeTimes(time);
  }
  fading_out_.push_back(std::move(entry));
}

// ---- every frame ----

AudioEventSource* AmbientAudioManager::SpawnPlaying(const AudioEventReference& reference,
                                                    float volume) {
  AudioManager* manager = AudioManager::Instance();
  if (manager == nullptr) return nullptr;
  AudioEventSource* source = manager->Spawn(reference, GetTransform());
  if (source == nullptr) return nullptr;
  // Set before Play, so that a loop fading in is not heard at another volume first.
  source->SetVolume(volume);
  source->Play();
  return source;
}

void AmbientAudioManager::ReleaseSource(engine::Ref<AudioEventSource>& source) {
  AudioManager* manager = AudioManager::Instance();
  if (manager != nullptr && source.Get() != nullptr) manager->Release(source.Get());
  source.Reset();
}

void AmbientAudioManager::Update() {
  float dt = engine::Time::UnscaledDeltaTime();
  UpdateBaseAmbience(dt);
  // EntryStep divides by the larger of dt and the fade time, which would be 0 / 0 if both were
  // zero. FadeStep checks its divisor, so the base ambience can run with a dt of 0.
  if (dt > 0.0f) UpdateRequests(dt);
}

void AmbientAudioManager::UpdateBaseAmbience(float dt) {
  AudioEventSource* source = base_source_.Get();
  if (mode_ == kBaseAmbience) {
    // A fresh base ambience starts at full volume; the fade-in raises one partly faded out.
    if (source == nullptr && base_ambience_.IsValid()) {
      source = SpawnPlaying(base_ambience_, 1.0f);
      base_source_ = source;
    }
    if (source != nullptr && source->Volume() < 1.0f)
      source->SetVolume(Mathf::Clamp01(source->Volume() + FadeStep(dt, base_fade_in_time_)));
    return;
  }
  if (source == nullptr) return;
  // Clamp01 makes the volume land on exactly 0, which this comparison relies on; the source is
  // released in the frame after that.
  if (source->Volume() != 0.0f) {
    source->SetVolume(Mathf::Clamp01(source->Volume() - FadeStep(dt, base_fade_out_time_)));
  } else {
    ReleaseSource(base_source_);
  }
}

void AmbientAudioManager::UpdateRequests(float dt) {
  // A request destroyed without withdrawing is withdrawn now.
  for (size_t i = 0; i < requests_.size();) {
    if (requests_[i].request.Get() != nullptr) {
      ++i;
      continue;
    }
    // The destroyed request can no longer be asked for its own time.
    requests_[i].fade_time = default_request_fade_time_;
    fading_out_.push_back(std::move(requests_[i]));
    // The next entry moves into place i, so i is not advanced here.
    requests_.erase(requests_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  for (size_t i = 0; i < requests_.size(); ++i) {
    // Entries below the top stay in the stack after their sources are released, ready to be heard
    // again when those above are withdrawn. Outside kRequests mode the top fades out as well.
    if (i == 0 && mode_ == kRequests) {
      UpdateTop(requests_[i], dt);
    } else {
      FadeOut(requests_[i], dt);
    }
  }
  for (size_t i = 0; i < fading_out_.size();) {
    FadeOut(fading_out_[i], dt);
    // An entry stays until both its sources are gone; one that never had any leaves in this same
    // pass.
    if (fading_out_[i].loop_source.Get() == nullptr &&
        fading_out_[i].one_shot_source.Get() == nullptr) {
      fading_out_.erase(fading_out_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
}

void AmbientAudioManager::UpdateTop(AmbientRequestEntry& entry, float dt) {
  const AmbientAudioRequest* request = entry.request.Get();
  if (request == nullptr) return;
  // With dt 0.1 and a fade time of 0.5 the step is 0.2: a new loop starts at 0.2 and reaches full
  // volume in its fifth frame. A fade time of 0 gives a step of 1.
  float step = EntryStep(dt, entry.fade_time);
  if (AudioEventSource* loop = entry.loop_source.Get()) {
    loop->SetVolume(Mathf::Clamp01(loop->Volume() + step));
  } else {
    AudioEventReference reference = request->CurrentLoop();
    if (reference.IsValid()) entry.loop_source = SpawnPlaying(reference, step);
  }

  // One-shots count down on scaled time: none starts while the game is paused.
  one_shot_countdown_ -= engine::Time::DeltaTime();
  // Only the first one-shot of an entry is spawned here; later ones replay its source below.
  if (entry.one_shot_source.Get() == nullptr && one_shot_countdown_ < 0.0f) {
    AudioEventReference reference = request->CurrentOneShot();
    if (!reference.IsValid()) return;
    entry.one_shot_source = SpawnPlaying(reference, 1.0f);
    entry.one_shot_playing = true;
  }
  AudioEventSource* one_shot = entry.one_shot_source.Get();
  if (one_shot == nullptr) return;
  // The countdown starts when a one-shot ends; the same source plays the next one.
  if (entry.one_shot_playing && !one_shot->IsPlaying())
    one_shot_countdown_ = request->NextInterval();
  if (!one_shot->IsPlaying() && one_shot_countdown_ < 0.0f) {
    one_shot->SetVolume(1.0f);
    one_shot->Play();
    entry.one_shot_playing = true;
  }
  // Remembered for the next frame, so the end of a one-shot is noticed once. Otherwise the
  // countdown would be set again in every silent frame and might never run out.
  entry.one_shot_playing = one_shot->IsPlaying();
}

void AmbientAudioManager::FadeOut(AmbientRequestEntry& entry, float dt) {
  float step = EntryStep(dt, entry.fade_time);
  // Loop and one-shot fade by the same step, each from its own volume, so the quieter one is
  // released first.
  for (engine::Ref<AudioEventSource>* slot : {&entry.loop_source, &entry.one_shot_source}) {
    AudioEventSource* source = slot->Get();
    if (source == nullptr) {
      slot->Reset();
      continue;
    }
    // Released in the frame after its volume reaches 0.
    if (source->Volume() != 0.0f) {
      source->SetVolume(Mathf::Clamp01(source->Volume() - step));
    } else {
      ReleaseSource(*slot);
    }
  }
}

// ---- snapshots ----

bool AmbientAudioManager::InStack(const engine::AudioMixerSnapshot* snapshot) const {
  for (const auto& s : snapshot_stack_) {
    if (s.Get() == snapshot) return true;
  }
  return false;
}

// The snapshot is looked up by name in this manager's mixer, and it is the mixer's own one that
// goes on the stack. Pushing one that is already there does nothing, not even a transition.
void AmbientAudioManager::PushSnapshot(engine::AudioMixerSnapshot* snapshot, float time) {
  engine::AudioMixer* mixer = mixer_.Get();
  if (mixer == nullptr || snapshot == nullptr) return;
  engine::AudioMixerSnapshot* own = mixer->FindSnapshot(snapshot->Name());
  if (own == nullptr || InStack(own)) return;
  own->TransitionTo(time);
  snapshot_stack_.emplace_back(own);
}

void AmbientAudioManager::PopSnapshot(engine::AudioMixerSnapshot* snapshot, float time) {
  if (snapshot == nullptr) return;
  engine::Log::Info(engine::Str("AmbientAudioManager: popping the snapshot ", snapshot->Name()),
                    this);
  engine::AudioMixer* mixer = mixer_.Get();
  if (mixer == nullptr) return;
  engine::AudioMixerSnapshot* own = mixer->FindSnapshot(snapshot->Name());
  if (own == nullptr || !InStack(own)) return;
  // Read before the erase, which would change what is at the back. With A below B, popping B moves
  // back to A, while popping A leaves B in force without a transition.
  bool was_top = snapshot_stack_.back().Get() == own;
  std::erase_if(snapshot_stack_, [own](const auto& s) { return s.Get() == own; });
  // Snapshots unloaded meanwhile are no target to return to.
  std::erase_if(snapshot_stack_, [](const auto& s) { return s.Get() == nullptr; });
  // After the last snapshot is popped there is nothing to return to, and no transition is started.
  if (!was_top || snapshot_stack_.empty()) return;
  engine::AudioMixerSnapshot* top = snapshot_stack_.back().Get();
  engine::Log::Info(engine::Str("AmbientAudioManager: back to the snapshot ", top->Name()), this);
  top->TransitionTo(time);
}

void AmbientAudioManager::RegisterType(engine::TypeBuilder<AmbientAudioManager>& t) {
  t.Base<engine::Behaviour>()
      .Field("BaseAmbience", &AmbientAudioManager::base_ambience_)
      .Field("BaseFadeInTime", &AmbientAudioManager::base_fade_in_time_)
      .Field("BaseFadeOutTime", &AmbientAudioManager::base_fade_out_time_)
      .Field("DefaultRequestFadeTime", &AmbientAudioManager::default_request_fade_time_)
      .Field("Mixer", &AmbientAudioManager::mixer_)
      .Field("MovementGroup", &AmbientAudioManager::movement_group_)
      .Field("EffectsGroup", &AmbientAudioManager::effects_group_)
      .Field("InterfaceGroup", &AmbientAudioManager::interface_group_)
      .Field("DefaultSnapshot", &AmbientAudioManager::default_snapshot_);
}

}  // namespace cindral
