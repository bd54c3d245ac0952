#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/audio/AudioEventSource.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// What is saved of an event source: its volume multiplier and whether it plays.
struct AudioEventSourceSaverState : SavedState {
  float volume = 1.0f;
  bool playing = false;

  static void RegisterFields(SavedStateBuilder<AudioEventSourceSaverState>& b) {
    b.Base<SavedState>()
        .Field("Volume", &AudioEventSourceSaverState::volume)
        .Field("Playing", &AudioEventSourceSaverState::playing);
  }
};

// Saves an event source (its object's own when not set): restored, it takes its volume back
// and plays again when it was playing. No per-frame work: it switches itself off at start.
class AudioEventSourceSaver : public SaveableBehaviour {
 public:
  AudioEventSource* Source() const { return source_.Get(); }
  void SetSource(AudioEventSource* source) { source_ = source; }

  void Start() override;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<AudioEventSourceSaver>& t);

 protected:
  // The source, found on the object when not set; restoring may come before the start.
  AudioEventSource* ResolveSource();

  engine::Ref<AudioEventSource> source_;
};

}  // namespace cindral
