#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"

namespace engine {
class Transform;
}

namespace cindral {

class AudioEventData;
class GameObjectPool;
struct AudioClipEntry;

// Makes one audio event sound on one engine audio source taken from the audio manager's player
// pool and placed under the event source. Every play copies the event's settings onto the
// source and applies the event source's volume, pitch and spatial multipliers. A plain object,
// owned by its event source.
class AudioEventPlayer {
 public:
  virtual ~AudioEventPlayer();
  AudioEventPlayer(const AudioEventPlayer&) = delete;
  AudioEventPlayer& operator=(const AudioEventPlayer&) = delete;

  AudioEventData* Data() const { return data_.Get(); }
  // The audio source driven, or null once released (or destroyed with its parent).
  engine::AudioSource* Source() const { return source_.Get(); }

  // Asks the event's play gate; when it accepts, plays (which may do nothing, for example when
  // already playing) and answers true.
  bool TryPlay(float volume, float pitch, float spatial);

  // Stops the source, clears its clip and gives its object back to the pool.
  virtual void Release(GameObjectPool& player_pool);
  // The source's current volume, pitch and spatial blend.
  virtual float Volume() const;
  virtual float Pitch() const;
  virtual float Spatial() const;
  // Apply the multiplier to the playing clip; nothing while not playing.
  virtual void SetVolume(float volume);
  virtual void SetPitch(float pitch);
  virtual void SetSpatial(float spatial);
  // A paused source is not playing.
  virtual bool IsPlaying() const;
  virtual void Play(float volume, float pitch, float spatial) = 0;
  virtual void Stop();
  virtual void Pause();
  virtual void UnPause();
  virtual bool UsesScaledTime() const;
  // Called every frame by the owning event source.
  virtual void Update(float volume, float pitch, float spatial) {}

 protected:
  AudioEventPlayer(AudioEventData* data, GameObjectPool& player_pool, engine::Transform* parent);

  // Sets the entry's clip, copies the event's settings and multiplies in the entry's volume
  // and pitch; nothing for a null entry.
  void ApplyEntry(const AudioClipEntry* entry);
  // Extra factors of the kind (the select-random kind's random draws).
  virtual float VolumeFactor() const { return 1.0f; }
  virtual float PitchFactor() const { return 1.0f; }

  engine::Ref<AudioEventData> data_;
  engine::Ref<engine::AudioSource> source_;
};

}  // namespace cindral
