#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

class AudioMixer;
class AudioSource;

// The audio state of one World: its sources, the listener's volume and pause, and the mixers
// in a snapshot transition. Playback advances at the end of every frame: sources by the real
// frame time (audio does not follow the time scale), mixers by the clock of their update mode.
class AudioSystem : public WorldModule {
 public:
  // The current World's audio (made on first use), or null without a World.
  static AudioSystem* Current();

  float ListenerVolume() const { return listener_volume_; }
  void SetListenerVolume(float volume) { listener_volume_ = volume; }
  bool ListenerPaused() const { return listener_paused_; }
  void SetListenerPaused(bool paused) { listener_paused_ = paused; }

  // Every live source of the World, in creation order.
  const std::vector<AudioSource*>& Sources() const { return sources_; }
  // Those playing now (paused ones are not).
  std::vector<AudioSource*> PlayingSources() const;

  void AddSource(AudioSource* source);
  void RemoveSource(AudioSource* source);
  // Keeps advancing the mixer until its transition ends.
  void TrackMixer(AudioMixer* mixer);

  // Moves playback and transitions on; the World calls it at the end of each frame.
  void Advance(float unscaled_seconds, float scaled_seconds);
  void EndOfFrame() override;

 private:
  std::vector<AudioSource*> sources_;
  std::vector<Ref<AudioMixer>> mixers_;
  float listener_volume_ = 1.0f;
  bool listener_paused_ = false;
};

}  // namespace engine
