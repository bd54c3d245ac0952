#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioBank.h"
#include "game/audio/AudioEventHistory.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/GameObjectPool.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace cindral {

// A one-shot the manager tracks until it has finished.
struct OneShotRecord {
  engine::Ref<AudioEventSource> source;
  AudioFinishedCallback on_finished;
};

// The persistent audio singleton: the registry of loaded banks by name, resolution of
// references to events, and pooled event sources for one-shots (tracked and returned when they
// finish) and for sources handed to callers. Sounds on scaled time pause with the game.
class AudioManager : public engine::Behaviour {
 public:
  // Names of the objects the manager makes under itself.
  static constexpr const char* kPlayerRootName = "PlayerRoot";
  static constexpr const char* kSourceRootName = "SourceRoot";
  static constexpr const char* kOneShotRootName = "OneShotRoot";
  static constexpr const char* kPlayerObjectName = "AudioPlayer";
  static constexpr const char* kSourceObjectName = "AudioEventSource";

  // The current manager, or null; every user checks.
  static AudioManager* Instance();
  // Makes a manager from the prefab (an inactive template is activated) when none exists and
  // returns it; null when one already existed. A null prefab makes a plain manager.
  static AudioManager* EnsureInstance(const engine::GameObject* prefab);

  // The registry: banks under their names, in registration order (the same bank may be
  // listed twice).
  void RegisterBank(AudioBank* bank);
  // Takes the bank passed off the list of its name (its first listing).
  void UnregisterBank(AudioBank* bank);
  // The events of the reference, resolved against the first bank under its bank name (with
  // the language code appended for a localised reference outside the default language). None
  // when the bank name is not registered or its list is empty; an empty list when the bank
  // lacks the event.
  std::optional<AudioBank::EventList> FindEventData(const AudioEventReference& reference) const;
  // The first bank under the name that lists that very event.
  AudioBank* FindBankOfEvent(const std::string& bank_name, const AudioEventData* event) const;
  const std::map<std::string, std::vector<engine::Ref<AudioBank>>>& Banks() const { return banks_; }

  // One-shots, tracked until they finish. Attached ones follow the parent (two-dimensional
  // without one); positioned ones stay at the point.
  void PlayAttached(const AudioEventReference& reference, engine::Transform* parent,
                    AudioFinishedCallback on_finished = {});
  void PlayAttachedScaled(const AudioEventReference& reference, engine::Transform* parent,
                          AudioFinishedCallback on_finished, float volume, float pitch);
  void PlayAt(const AudioEventReference& reference, AudioFinishedCallback on_finished,
              const engine::Vector3& position);
  void PlayAtScaled(const AudioEventReference& reference, AudioFinishedCallback on_finished,
                    float volume, float pitch, const engine::Vector3& position);

  // A prepared source, not playing, that belongs to the caller until Release. Without players
  // (silent) when the reference does not resolve.
  AudioEventSource* Spawn(const AudioEventReference& reference, engine::Transform* parent);
  AudioEventSource* SpawnAt(const AudioEventReference& reference, const engine::Vector3& position);
  // Gives a spawned or finished source back to the pool; the caller must not use it again.
  void Release(AudioEventSource* source);
  // Release once it has stopped: a spawned source still playing (a loop fading out) is
  // tracked as a one-shot from now on. The caller must not use it again.
  void ReleaseWhenFinished(AudioEventSource* source);
  // Sets the source up for the reference; false, leaving it untouched, when unresolved.
  bool SetupSource(AudioEventSource* source, const AudioEventReference& reference);

  // The play history, when one is kept (off by default).
  AudioEventHistory* History() const { return history_.get(); }
  void SetHistoryEnabled(bool enabled);

  // Called by event sources.
  void RegisterSource(AudioEventSource* source);
  void RecordPlay(AudioEventSource* source);
  void ForgetSource(AudioEventSource* source);

  // Pause coupling: sounds on scaled time hold while the game is paused.
  void OnPaused(engine::Object* sender, const engine::EventArgs& args);
  void OnResumed(engine::Object* sender, const engine::EventArgs& args);

  const std::vector<OneShotRecord>& OneShots() const { return one_shots_; }
  const std::vector<engine::Ref<AudioEventSource>>& Sources() const { return sources_; }
  const std::vector<engine::Ref<AudioEventSource>>& PausedSources() const {
    return paused_sources_;
  }
  GameObjectPool& PlayerPool() { return player_pool_; }
  GameObjectPool& SourcePool() { return source_pool_; }
  engine::Transform* OneShotRoot() const { return one_shot_root_.Get(); }
  engine::Transform* PlayerRoot() const { return player_root_.Get(); }
  engine::Transform* SourceRoot() const { return source_root_.Get(); }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<AudioManager>& t);

 private:
  // Takes a pooled source and sets it up (one-shots); null when the pool fails.
  AudioEventSource* TakeOneShotSource(const AudioEventReference& reference,
                                      const AudioBank::EventList& events);
  void LogLoopingOneShots(const AudioEventReference& reference,
                          const AudioBank::EventList& events) const;
  bool IsPausedByManager(const AudioEventSource* source) const;
  // A spawned source whose event could not be found: it names none, so it stays silent.
  AudioEventSource* Unresolved(AudioEventSource* source);
  engine::Transform* MakeChild(const char* name, bool active);
  void MakeDefaultTemplates();

  engine::Ref<AudioEventSource> event_source_template_;
  engine::Ref<engine::AudioSource> player_source_template_;
  GameObjectPool player_pool_;
  GameObjectPool source_pool_;
  std::vector<OneShotRecord> one_shots_;
  std::vector<char> finished_;  // scratch of the per-frame bookkeeping
  std::vector<engine::Ref<AudioEventSource>> sources_;
  std::vector<engine::Ref<AudioEventSource>> paused_sources_;
  std::map<std::string, std::vector<engine::Ref<AudioBank>>> banks_;
  engine::Ref<engine::Transform> one_shot_root_;
  engine::Ref<engine::Transform> player_root_;
  engine::Ref<engine::Transform> source_root_;
  std::unique_ptr<AudioEventHistory> history_;
  bool subscribed_ = false;
};

}  // namespace cindral
