#pragma once

#include <memory>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioBank.h"
#include "game/audio/AudioEventPlayer.h"
#include "game/audio/AudioEventReference.h"

namespace cindral {

class GameObjectPool;

// Plays one referenced audio event: one player per event the reference resolves to, with
// play, stop, pause and the volume, pitch and spatial multipliers forwarded to all of them.
// Scene objects carry it with a reference set in the scene file; the audio manager pools
// prepared copies for one-shots and spawned sources. It sets itself up on its first play.
class AudioEventSource : public engine::Behaviour {
 public:
  AudioEventSource();
  ~AudioEventSource() override;

  bool PlayOnStart() const { return play_on_start_; }
  void SetPlayOnStart(bool play) { play_on_start_ = play; }
  const AudioEventReference& Reference() const { return reference_; }
  // Takes effect at the next set-up (a set-up source keeps its players).
  void SetReference(const AudioEventReference& reference) { reference_ = reference; }
  bool IsSetUp() const { return is_set_up_; }
  const std::vector<std::unique_ptr<AudioEventPlayer>>& Players() const { return players_; }

  // Sets up when needed (silent while the reference does not resolve), asks every player to
  // play through its event's play gate, and records the play when one started.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Any player plays.
  bool IsPlaying() const;
  // Any player's event runs on scaled time.
  bool UsesScaledTime() const;

  // Multipliers on the events' own settings, passed to the players (which apply them while
  // playing). Setting the volume ends a fade-out.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Lowers the volume to 0 over the seconds of real time, then stops: the source fades by
  // itself, whatever becomes of whoever asked. A play, a stop or a new volume ends the fade; no
  // time stops at once.
  void FadeOutAndStop(float seconds);
  bool IsFadingOut() const { return fade_length_ > 0.0f; }
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  // 0 makes the sound two-dimensional.
  float Spatial() const { return spatial_; }
  void SetSpatial(float spatial);

  // Makes one player per event (an empty list gives a set-up source without players).
  void Setup(const AudioBank::EventList& events, GameObjectPool& player_pool,
             const AudioEventReference& reference);
  // Stops and gives every player back to the pool; nothing when not set up.
  void ReleasePlayers(GameObjectPool& player_pool);
  // Plays the reference as an independent one-shot attached to this object.
  void PlayOneShot(float volume_scale);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<AudioEventSource>& t);

 private:
  bool play_on_start_ = false;
  AudioEventReference reference_;
  std::vector<std::unique_ptr<AudioEventPlayer>> players_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float spatial_ = 1.0f;
  bool is_set_up_ = false;
  // A running fade-out: its length (0 while none runs), the time gone and the starting volume.
  float fade_length_ = 0.0f;
  float fade_elapsed_ = 0.0f;
  float fade_from_ = 0.0f;

  void ApplyVolume(float volume);
};

}  // namespace cindral
