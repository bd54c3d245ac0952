#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "game/audio/AudioEventReference.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class AudioEventSource;
class PathFollower;

struct PathSliderPointState : SavedState {
  bool useable = true;

  static void RegisterFields(SavedStateBuilder<PathSliderPointState>& b) {
    b.Base<SavedState>().Field("Useable", &PathSliderPointState::useable);
  }
};

// One point of the path network: the points a body can travel to directly from here, whether
// bodies may use it, which body holds it and the sound of arriving at it. The network is only
// these points and their neighbour lists.
class PathSliderPoint : public SaveableBehaviour {
 public:
  void Start() override;

  std::vector<engine::Ref<PathSliderPoint>>& Neighbours() { return neighbours_; }
  const std::vector<engine::Ref<PathSliderPoint>>& Neighbours() const { return neighbours_; }
  void SetNeighbours(std::vector<engine::Ref<PathSliderPoint>> neighbours) {
    neighbours_ = std::move(neighbours);
  }
  bool Contains(const PathSliderPoint* point) const;

  bool Useable() const { return useable_; }
  // Bodies see the change on their next neighbour search.
  void SetUseable(bool useable) { useable_ = useable; }

  PathFollower* Occupant() const { return occupant_.Get(); }
  void SetOccupant(PathFollower* occupant) { occupant_ = engine::Ref<PathFollower>(occupant); }

  const std::string& PathKey() const { return path_key_; }

  const AudioEventReference& ArrivalAudio() const { return arrival_audio_; }
  void SetArrivalAudio(const AudioEventReference& audio) { arrival_audio_ = audio; }
  bool ArrivalAudioOnlyAtEnds() const { return arrival_audio_only_at_ends_; }
  void SetArrivalAudioOnlyAtEnds(bool only_at_ends) { arrival_audio_only_at_ends_ = only_at_ends; }
  AudioEventSource* ArrivalAudioSource() const { return arrival_audio_source_.Get(); }

  // The farthest usable neighbour whose direction from here has a dot product above
  // `minimum_dot` with `direction`; on equal distances the earlier one. Null when none.
  PathSliderPoint* FindNeighbourInDirection(const engine::Vector3& direction,
                                            float minimum_dot) const;
  // Free, held by `body` itself, or held by a body that is neither leaving nor reaching it.
  bool IsAvailableTo(const PathFollower* body) const;
  // Only at a dead end while ArrivalAudioOnlyAtEnds is on; never over a sound still playing.
  void PlayArrivalSound(float volume);

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PathSliderPoint>& t);

 protected:
  std::vector<engine::Ref<PathSliderPoint>> neighbours_;

 private:
  bool useable_ = true;
  AudioEventReference arrival_audio_;
  bool arrival_audio_only_at_ends_ = true;

  engine::Ref<PathFollower> occupant_;
  std::string path_key_;
  engine::Ref<AudioEventSource> arrival_audio_source_;
};

}  // namespace cindral
