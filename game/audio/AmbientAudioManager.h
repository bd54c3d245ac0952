#pragma once

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioEventSource.h"

namespace engine {
class GameObject;
}

namespace cindral {

class AmbientAudioRequest;

// One ambience request and the sounds the manager plays for it.
struct AmbientRequestEntry {
  engine::Ref<AmbientAudioRequest> request;
  engine::Ref<AudioEventSource> loop_source;
  engine::Ref<AudioEventSource> one_shot_source;
  bool one_shot_playing = false;  // at the last check
  float fade_time = 0.0f;         // seconds for a full fade of this entry's sounds
};

// The persistent singleton of background sound. In the front end it plays one base ambience;
// in the game, the most recent ambience request (its loop crossfaded against the one it
// replaces, plus random one-shots), while withdrawn requests fade out. It also holds the mixer
// groups of the game's plain one-shot clips and a stack of mixer snapshots. Fades run on real
// time, so ambience keeps fading while the game is paused.
class AmbientAudioManager : public engine::Behaviour {
 public:
  enum Mode { kNothing = 0, kRequests = 1, kBaseAmbience = 2 };

  static AmbientAudioManager* Instance();
  // Makes a manager from the prefab (an inactive template is activated) when none exists;
  // returns it, or null when one already existed. A null prefab makes a plain manager.
  static AmbientAudioManager* EnsureInstance(const engine::GameObject* prefab);
  // The groups of the current manager; null without one.
  static engine::AudioMixerGroup* EffectsGroup();
  static engine::AudioMixerGroup* InterfaceGroup();
  static engine::AudioMixerGroup* MovementGroup();

  void UseRequests() { mode_ = kRequests; }
  void UseBaseAmbience() { mode_ = kBaseAmbience; }
  int CurrentMode() const { return mode_; }

  // Puts the request on top (a request already listed rises without restarting its sounds).
  void AddRequest(AmbientAudioRequest* request);
  // Withdraws it: its sounds fade out and the request below takes over.
  void RemoveRequest(AmbientAudioRequest* request);

  // Snapshots of Mixer() found by the given snapshot's name. Push transitions to it unless it
  // is already on the stack; popping the top transitions back to the one below.
  void PushSnapshot(engine::AudioMixerSnapshot* snapshot, float time);
  void PopSnapshot(engine::AudioMixerSnapshot* snapshot, float time);

  const AudioEventReference& BaseAmbience() const { return base_ambience_; }
  void SetBaseAmbience(const AudioEventReference& reference) { base_ambience_ = reference; }
  void SetBaseFadeTimes(float fade_in, float fade_out);
  float DefaultRequestFadeTime() const { return default_request_fade_time_; }
  void SetDefaultRequestFadeTime(float seconds) { default_request_fade_time_ = seconds; }
  engine::AudioMixer* Mixer() const { return mixer_.Get(); }
  void SetMixer(engine::AudioMixer* mixer) { mixer_ = mixer; }
  void SetDefaultSnapshot(engine::AudioMixerSnapshot* snapshot) { default_snapshot_ = snapshot; }
  void SetGroups(engine::AudioMixerGroup* effects, engine::AudioMixerGroup* interface_group,
                 engine::AudioMixerGroup* movement);

  AudioEventSource* BaseSource() const { return base_source_.Get(); }
  const std::vector<AmbientRequestEntry>& Requests() const { return requests_; }
  const std::vector<AmbientRequestEntry>& FadingOut() const { return fading_out_; }
  float OneShotCountdown() const { return one_shot_countdown_; }
  const std::vector<engine::Ref<engine::AudioMixerSnapshot>>& SnapshotStack() const {
    return snapshot_stack_;
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<AmbientAudioManager>& t);

 private:
  // AudioManager::Spawn under this object at the volume, playing; null without a manager.
  AudioEventSource* SpawnPlaying(const AudioEventReference& reference, float volume);
  void UpdateBaseAmbience(float dt);
  void UpdateRequests(float dt);
  void UpdateTop(AmbientRequestEntry& entry, float dt);
  static void FadeOut(AmbientRequestEntry& entry, float dt);
  static void ReleaseSource(engine::Ref<AudioEventSource>& source);
  int FindEntry(const AmbientAudioRequest* request) const;
  void SetAllFadeTimes(float time);
  bool InStack(const engine::AudioMixerSnapshot* snapshot) const;

  AudioEventReference base_ambience_;
  float base_fade_in_time_ = 3.0f;
  float base_fade_out_time_ = 6.0f;
  float default_request_fade_time_ = 3.0f;
  engine::Ref<engine::AudioMixer> mixer_;
  engine::Ref<engine::AudioMixerGroup> movement_group_;
  engine::Ref<engine::AudioMixerGroup> effects_group_;
  engine::Ref<engine::AudioMixerGroup> interface_group_;
  engine::Ref<engine::AudioMixerSnapshot> default_snapshot_;
  int mode_ = kNothing;
  engine::Ref<AudioEventSource> base_source_;
  std::vector<AmbientRequestEntry> requests_;
  std::vector<AmbientRequestEntry> fading_out_;
  float one_shot_countdown_ = 0.0f;
  std::vector<engine::Ref<engine::AudioMixerSnapshot>> snapshot_stack_;
};

}  // namespace cindral
