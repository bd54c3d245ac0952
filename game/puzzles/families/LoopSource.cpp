/*
 * Holds at most one spawned audio source and passes play, stop and volume on to it. Spawn and the
 * release methods change which source is held; with none held, the other calls do nothing or
 * return false, null or 0.
 */
#include "game/puzzles/families/LoopSource.h"

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/audio/AudioManager.h"

namespace cindral {

void LoopSource::Spawn(const AudioEventReference& reference, engine::Transform* parent) {
  // Comes before the checks, so a spawn that fails still gives up the previous source.
  Release();
  if (!reference.IsValid()) return;
  AudioManager* manager = AudioManager::Instance();
  if (manager == nullptr) return;
  AudioEventSource* source = manager->Spawn(reference, parent);
  if (source == nullptr) return;
  // Starts silent; nothing is heard until the caller raises the volume.
  source->SetVolume(0.0f);
  source_ = source;
}

void LoopSource::Release() {
  AudioEventSource* source = source_.Get();
  source_.Reset();
  if (source == nullptr) return;
  if (AudioManager* manager = AudioManager::Instance()) manager->Release(source);
}

void LoopSource::ReleaseFrom(const engine::Component* owner) {
  AudioEventSource* source = source_.Get();
  const engine::GameObject* object = owner != nullptr ? owner->GetGameObject() : nullptr;
  // A source parented under an owner that is no longer active is taken to go down with it, so it
  // is only forgotten and not handed back to the manager. In other cases, a null owner included,
  // it is released normally.
  bool dying_with_owner = source != nullptr && object != nullptr && !object->ActiveInHierarchy() &&
                          source->GetTransform()->IsChildOf(owner->GetTransform());
  if (dying_with_owner) {
    source_.Reset();
    return;
  }
  Release();
}

bool LoopSource::Exists() const { return source_.Get() != nullptr; }

AudioEventSource* LoopSource::Get() const { return source_.Get(); }

void LoopSource::Play() {
  if (AudioEventSource* source = source_.Get()) source->Play();
}

void LoopSource::Stop() {
  if (AudioEventSource* source = source_.Get()) source->Stop();
}

bool LoopSource::IsPlaying() const {
  AudioEventSource* source = source_.Get();
  return source != nullptr && source->IsPlaying();
}

float LoopSource::Volume() const {
  AudioEventSource* source = source_.Get();
  return source != nullptr ? source->Volume() : 0.0f;
}

void LoopSource::SetVolume(float volume) {
  // A NaN or infinite volume is dropped and the source keeps its last one.
  if (!std::isfinite(volume)) return;
  if (AudioEventSource* source = source_.Get()) source->SetVolume(volume);
}

}  // namespace cindral
