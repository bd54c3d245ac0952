/*
 * Resolves event references against the registered banks and plays them through two pools, one of
 * event sources and one of the audio sources their players use. A one-shot is taken from the pool,
 * set up, played and recorded; Update polls the records, runs the callbacks of finished ones and
 * takes their sources back. Spawned sources stay with the caller until released. Every set-up
 * source is also listed, so that the pause handlers can pause and resume those on scaled time.
 * Awake builds the pools and must run before anything plays.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/frontend/Localization.h"
#include "game/frontend/PauseManager.h"

namespace cindral {

namespace {
engine::Ref<AudioManager> g_audio_manager;
}

AudioManager* AudioManager::Instance() { return g_audio_manager.Get(); }

// Gives null when a manager already exists, so a non-null result means that this call made it.
AudioManager* AudioManager::EnsureInstance(const engine::GameObject* prefab) {
  if (Instance() != nullptr) return nullptr;
  if (prefab == nullptr) {
    engine::Log::Warning("AudioManager: no prefab was given; making a plain audio manager");
    engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
  } else {
    engine::GameObject* made = engine::Instantiate(prefab);
    // Prefabs are kept as inactive templates; the copy wakes once active.
    if (made != nullptr && !made->ActiveSelf()) made->SetActive(true);
    // Awake is what publishes the instance, so it is still null here when the prefab carries no
    // manager or its copy did not wake.
    if (Instance() == nullptr)
      engine::Log::Error(
          engine::Str("AudioManager: the prefab '", prefab->Name(), "' made no audio manager"));
  }
  return Instance();
}

engine::Transform* AudioManager::MakeChild(const char* name, bool active) {
  engine::GameObject* child = engine::GameObject::Create(name, GetTransform());
  // Switched off before anything is put under it, so that what is added later starts out inactive
  // in the hierarchy.
  if (!active) child->SetActive(false);
  return child->GetTransform();
}

void AudioManager::MakeDefaultTemplates() {
  // Templates sit under an inactive object so that they never wake; their copies do.
  engine::Transform* holder = MakeChild("Templates", false);
  // Each template is checked on its own, so one that was assigned is kept when only the other is
  // missing.
  if (!event_source_template_) {
    engine::GameObject* object = engine::GameObject::Create(kSourceObjectName, holder);
    event_source_template_ = object->AddComponent<AudioEventSource>();
  }
  if (!player_source_template_) {
    engine::GameObject* object = engine::GameObject::Create(kPlayerObjectName, holder);
    auto* source = object->AddComponent<engine::AudioSource>();
    // Without this a copy could start to sound by itself when it wakes.
    source->SetPlayOnAwake(false);
    player_source_template_ = source;
  }
}

void AudioManager::Awake() {
  engine::Log::Info("AudioManager: awake", this);
  // The pools and the running one-shots hang under this object and have to outlive a change of
  // scene.
  engine::DontDestroyOnLoad(GetGameObject());
  g_audio_manager = this;
  player_root_ = MakeChild(kPlayerRootName, true);
  source_root_ = MakeChild(kSourceRootName, true);
  one_shot_root_ = MakeChild(kOneShotRootName, true);
  // Both pools below read their template at once, so missing ones have to be made first.
  if (!event_source_template_ || !player_source_template_) MakeDefaultTemplates();
  player_pool_ = GameObjectPool(player_source_template_->GetGameObject(), player_root_.Get(),
                                kPlayerObjectName);
  source_pool_ = GameObjectPool(event_source_template_->GetGameObject(), source_root_.Get(),
                                kSourceObjectName);
}

void AudioManager::Start() {
  // The persistent pause manager is looked for once; without it nothing pauses with the game.
  if (PauseManager* pause = PauseManager::Instance()) {
    pause->Paused.Add(this, &AudioManager::OnPaused);
    pause->Resumed.Add(this, &AudioManager::OnResumed);
    subscribed_ = true;
  }
}

void AudioManager::OnDestroy() {
  if (subscribed_) {
    // The pause manager may be destroyed before this one, so it is looked up again here.
    if (PauseManager* pause = PauseManager::Instance()) {
      pause->Paused.Remove(this, &AudioManager::OnPaused);
      pause->Resumed.Remove(this, &AudioManager::OnResumed);
    }
    subscribed_ = false;
  }
  // A later manager may have taken over the instance in its Awake; destroying an older one must
  // not clear it.
  if (g_audio_manager.Get() == this) g_audio_manager.Reset();
}

// ---- registry ----

void AudioManager::RegisterBank(AudioBank* bank) {
  if (bank == nullptr) return;
  // Banks may share a name. They are kept in the order they were registered, and event lookup uses
  // the first that is still alive.
  banks_[bank->Name()].emplace_back(bank);
}

void AudioManager::UnregisterBank(AudioBank* bank) {
  if (bank == nullptr) return;
  // Found by its current name, so a bank must not be renamed while it is registered.
  auto it = banks_.find(bank->Name());
  if (it == banks_.end()) return;
  auto& list = it->second;
  auto found = std::find_if(list.begin(), list.end(),
                            [bank](const engine::Ref<AudioBank>& b) { return b.Get() == bank; });
  // Removes one entry, so a bank registered twice has to be unregistered twice. An emptied list
  // stays in the map and counts as no bank in the lookups.
  if (found != list.end()) list.erase(found);
}

// Gives nullopt when no live bank has the name. Once a bank is found its answer is returned as it
// is, and an empty list still counts as resolved.
std::optional<AudioBank::EventList> AudioManager::FindEventData(
    const AudioEventReference& reference) const {
  auto it = banks_.find(reference.bank_name);
  if (it == banks_.end()) return std::nullopt;
  AudioBank* bank = nullptr;
  for (const auto& b : it->second) {
    // The assignment leaves the bank null when all the references in the list are dead, which the
    // check after the loop relies on.
    if ((bank = b.Get()) != nullptr) break;
  }
  if (bank == nullptr) return std::nullopt;
  std::string name = reference.event_name;
  if (reference.localised) {
    std::string language = Localization::CurrentLanguage();
    // With the language code "de", and another language as the default, "Hello" is looked up as
    // "Hello_de". There is no second try with the plain name.
    if (language != Localization::DefaultLanguage())
      name += AudioEventReference::kLanguageSeparator + language;
  }
  return bank->FindEvent(name);
}

AudioBank* AudioManager::FindBankOfEvent(const std::string& bank_name,
                                         const AudioEventData* event) const {
  if (event == nullptr) return nullptr;
  auto it = banks_.find(bank_name);
  if (it == banks_.end()) return nullptr;
  std::string name = event->EventName();
  // Goes through all live banks of the name, where FindEventData stops at the first. Events are
  // compared by identity, so one with the same name in another bank does not match.
  for (const auto& b : it->second) {
    AudioBank* bank = b.Get();
    if (bank == nullptr) continue;
    for (const auto& e : bank->FindEvent(name)) {
      if (e.Get() == event) return bank;
    }
  }
  return nullptr;
}

// ---- playing ----

void AudioManager::LogLoopingOneShots(const AudioEventReference& reference,
                                      const AudioBank::EventList& events) const {
  // This only reports. The looping event is still played, and its record stays for as long as it
  // sounds.
  for (const auto& e : events) {
    if (const AudioEventData* event = e.Get(); event != nullptr && event->Loop()) {
      engine::Log::Error(
          engine::Str("AudioManager: the looping event '", event->Name(), "' of ",
                      reference.ToString(), " was played as a one-shot; it will not finish"),
          this);
    }
  }
}

// The source may still carry the parent and settings of its last use, so the caller has to set it
// up and place it before playing.
AudioEventSource* AudioManager::TakeOneShotSource(const AudioEventReference& reference,
                                                  const AudioBank::EventList& events) {
  LogLoopingOneShots(reference, events);
  AudioEventSource* source = source_pool_.GetComponent<AudioEventSource>();
  if (source == nullptr) {
    engine::Log::Error("AudioManager: the source pool gave no event source", this);
    return nullptr;
  }
  return source;
}

void AudioManager::PlayAttached(const AudioEventReference& reference, engine::Transform* parent,
                                AudioFinishedCallback on_finished) {
  PlayAttachedScaled(reference, parent, std::move(on_finished), 1.0f, 1.0f);
}

void AudioManager::PlayAttachedScaled(const AudioEventReference& reference,
                                      engine::Transform* parent, AudioFinishedCallback on_finished,
                                      float volume, float pitch) {
  std::optional<AudioBank::EventList> events = FindEventData(reference);
  if (!events) {
    // A play that does not resolve still shows in the history, without events or source. Its
    // finished callback is never run.
    if (history_) history_->Add(reference, std::nullopt, nullptr);
    return;
  }
  AudioEventSource* source = TakeOneShotSource(reference, *events);
  if (source == nullptr) return;
  // Set-up resets the multipliers to 1, so the spatial, volume and pitch values have to be applied
  // after it.
  source->Setup(*events, player_pool_, reference);
  engine::Transform* transform = source->GetTransform();
  // A destroyed parent is treated like a null one: the sound moves to the one-shot root and,
  // having no place of its own, plays two-dimensionally.
  if (!engine::IsAlive(parent)) {
    transform->SetParent(one_shot_root_.Get());
    source->SetSpatial(0.0f);
  } else {
    transform->SetParent(parent);
    // Clears the offset that a pooled source may have from its last parent.
    transform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  }
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->Play();
  // Recorded even when the event's gate refused the play. The next Update then finds the source
  // silent, runs the callback and takes the source back.
  one_shots_.push_back({engine::Ref<AudioEventSource>(source), std::move(on_finished)});
}

void AudioManager::PlayAt(const AudioEventReference& reference, AudioFinishedCallback on_finished,
                          const engine::Vector3& position) {
  PlayAtScaled(reference, std::move(on_finished), 1.0f, 1.0f, position);
}

void AudioManager::PlayAtScaled(const AudioEventReference& reference,
                                AudioFinishedCallback on_finished, float volume, float pitch,
                                const engine::Vector3& position) {
  std::optional<AudioBank::EventList> events = FindEventData(reference);
  if (!events) {
    if (history_) history_->Add(reference, std::nullopt, nullptr);
    return;
  }
  AudioEventSource* source = TakeOneShotSource(reference, *events);
  if (source == nullptr) return;
  engine::Transform* transform = source->GetTransform();
  transform->SetParent(one_shot_root_.Get());
  source->Setup(*events, player_pool_, reference);
  // Placed after the change of parent, so that the move cannot shift the source from its final
  // world position.
  transform->SetPosition(position);
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->Play();
  one_shots_.push_back({engine::Ref<AudioEventSource>(source), std::move(on_finished)});
}

// Hands out a prepared source without playing it. Null means that the pool failed; a reference
// that does not resolve still gives a source, but one that is not set up.
AudioEventSource* AudioManager::Spawn(const AudioEventReference& reference,
                                      engine::Transform* parent) {
  AudioEventSource* source = source_pool_.GetComponent<AudioEventSource>();
  if (source == nullptr) {
    engine::Log::Error("AudioManager: the source pool gave no event source", this);
    return nullptr;
  }
  if (!SetupSource(source, reference)) return Unresolved(source);
  engine::Transform* transform = source->GetTransform();
  if (engine::IsAlive(parent)) {
    transform->SetParent(parent);
    transform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
  } else {
    transform->SetParent(one_shot_root_.Get());
    source->SetSpatial(0.0f);
  }
  return source;
}

AudioEventSource* AudioManager::SpawnAt(const AudioEventReference& reference,
                                        const engine::Vector3& position) {
  AudioEventSource* source = source_pool_.GetComponent<AudioEventSource>();
  if (source == nullptr) {
    engine::Log::Error("AudioManager: the source pool gave no event source", this);
    return nullptr;
  }
  if (!SetupSource(source, reference)) return Unresolved(source);
  // The spatial multiplier stays at the 1 given by set-up, since this source has a real position.
  source->GetTransform()->SetPosition(position);
  return source;
}

AudioEventSource* AudioManager::Unresolved(AudioEventSource* source) {
  // A pooled source still names its last event; left so, playing it would sound that one.
  source->SetReference({});
  return source;
}

void AudioManager::Release(AudioEventSource* source) {
  if (!engine::IsAlive(source)) return;
  // The history is told while the source still has its players; after that the players go back,
  // and the object itself goes last.
  if (history_) history_->OnSourceReleased(source);
  source->ReleasePlayers(player_pool_);
  source_pool_.Return(source->GetGameObject());
}

void AudioManager::ReleaseWhenFinished(AudioEventSource* source) {
  if (!engine::IsAlive(source)) return;
  // A source silenced by the game's pause does not play but has not finished either, so it gets a
  // record instead of being released.
  if (!source->IsPlaying() && !IsPausedByManager(source)) {
    Release(source);
    return;
  }
  for (const OneShotRecord& record : one_shots_) {
    // A one-shot already has a record, and a second one would return the same source to the pool
    // twice.
    if (record.source.Get() == source) return;
  }
  one_shots_.push_back({engine::Ref<AudioEventSource>(source), {}});
}

bool AudioManager::SetupSource(AudioEventSource* source, const AudioEventReference& reference) {
  if (!engine::IsAlive(source)) return false;
  std::optional<AudioBank::EventList> events = FindEventData(reference);
  // A failed lookup leaves the source untouched, with any players and reference it had.
  if (!events) return false;
  source->Setup(*events, player_pool_, reference);
  return true;
}

void AudioManager::SetHistoryEnabled(bool enabled) {
  // Enabling again keeps the running history; disabling discards it.
  if (enabled && !history_) history_ = std::make_unique<AudioEventHistory>();
  if (!enabled) history_.reset();
}

// ---- sources ----

void AudioManager::RegisterSource(AudioEventSource* source) {
  if (source == nullptr) return;
  // Each set-up comes through here, also for sources used again from the pool, so known ones are
  // skipped to keep the list free of duplicates.
  for (const auto& s : sources_) {
    if (s.Get() == source) return;
  }
  sources_.emplace_back(source);
}

void AudioManager::RecordPlay(AudioEventSource* source) {
  if (!history_ || source == nullptr) return;
  // Resolves the reference anew, so a source whose bank was unregistered after its set-up is
  // recorded without event data.
  history_->Add(source->Reference(), FindEventData(source->Reference()), source);
}

void AudioManager::ForgetSource(AudioEventSource* source) {
  if (history_) history_->OnSourceReleased(source);
  std::erase_if(sources_, [source](const engine::Ref<AudioEventSource>& s) {
    // Also sweeps out references to sources that are already gone.
    return s.Get() == source || s.Get() == nullptr;
  });
}

bool AudioManager::IsPausedByManager(const AudioEventSource* source) const {
  for (const auto& s : paused_sources_) {
    if (s.Get() == source) return true;
  }
  return false;
}

void AudioManager::OnPaused(engine::Object*, const engine::EventArgs&) {
  paused_sources_.clear();
  for (const auto& s : sources_) {
    AudioEventSource* source = s.Get();
    // Interface sounds run on unscaled time and keep playing.
    if (source == nullptr || !source->IsPlaying() || !source->UsesScaledTime()) continue;
    source->Pause();
    // Only sources that were playing are noted, so resuming the game does not wake the others.
    paused_sources_.emplace_back(source);
  }
}

void AudioManager::OnResumed(engine::Object*, const engine::EventArgs&) {
  for (const auto& s : paused_sources_) {
    // A source destroyed during the pause gives null here and is skipped.
    if (AudioEventSource* source = s.Get()) source->UnPause();
  }
  paused_sources_.clear();
}

void AudioManager::Update() {
  // Every callback of the frame runs before any source of the frame goes back to the pool. A
  // source destroyed with its parent (its scene unloaded) has finished: its record is dropped.
  size_t count = one_shots_.size();
  // Marks the records that exist now. Ones added by callbacks lie beyond this count and are first
  // looked at in the next frame.
  finished_.assign(count, 0);
  for (size_t i = 0; i < count; ++i) {
    AudioEventSource* source = one_shots_[i].source.Get();
    if (source != nullptr && (source->IsPlaying() || IsPausedByManager(source))) continue;
    finished_[i] = 1;
    // Taken out first: the callback may start one-shots, which moves the records.
    AudioFinishedCallback callback = std::move(one_shots_[i].on_finished);
    if (!callback) continue;
    if (engine::World* world = engine::World::Current()) {
      world->Invoke(this, "a one-shot's finished callback", callback);
    } else {
      callback();
    }
  }
  // Records added by the callbacks sit after the first `count` and stay.
  size_t kept = 0;
  for (size_t i = 0; i < one_shots_.size(); ++i) {
    if (i < count && finished_[i]) {
      // With records A, B and C, where B has finished and its callback added D, the marks are 0,
      // 1, 0. A stays, B is released, C moves to slot 1 and D to slot 2, and the list ends with
      // three records.
      if (AudioEventSource* source = one_shots_[i].source.Get()) Release(source);
      continue;
    }
    // The check avoids moving a record onto itself, which could lose its callback.
    if (kept != i) one_shots_[kept] = std::move(one_shots_[i]);
    ++kept;
  }
  one_shots_.resize(kept);
}

void AudioManager::RegisterType(engine::TypeBuilder<AudioManager>& t) {
  // A template left unset here is replaced by a plain one in Awake.
  t.Base<engine::Behaviour>()
      .Field("EventSourceTemplate", &AudioManager::event_source_template_)
      .Field("PlayerSourceTemplate", &AudioManager::player_source_template_);
}

}  // namespace cindral
