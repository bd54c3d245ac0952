#pragma once

#include "engine/base/Ref.h"
#include "game/audio/AudioEventReference.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace cindral {

class AudioEventSource;

// A pooled audio source that a moving item keeps for its looping sound (slide, turn) and
// plays, fades and stops itself. Absent when the reference is empty or there is no audio
// manager: every operation is then a no-op, so items need no checks of their own.
class LoopSource {
 public:
  LoopSource() = default;
  LoopSource(const LoopSource&) = delete;
  LoopSource& operator=(const LoopSource&) = delete;
  ~LoopSource() = default;

  // Takes a source for the reference under the transform (when valid), volume 0.
  void Spawn(const AudioEventReference& reference, engine::Transform* parent);
  // Gives the source back to the audio manager.
  void Release();
  // For the owner's OnDestroy: gives the source back, unless it sits under the owner's object
  // and that object is going too (it is deactivated first): the pool must not be handed a child
  // of a dying object.
  void ReleaseFrom(const engine::Component* owner);

  bool Exists() const;
  AudioEventSource* Get() const;

  void Play();
  void Stop();
  bool IsPlaying() const;
  float Volume() const;
  // Non-finite volumes are ignored.
  void SetVolume(float volume);

 private:
  engine::Ref<AudioEventSource> source_;
};

}  // namespace cindral
