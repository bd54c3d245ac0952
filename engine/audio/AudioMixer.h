#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioMixerSnapshot.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"

namespace engine {

// Which clock a mixer's snapshot transitions run on.
enum class AudioMixerUpdateMode {
  kNormal = 0,        // scaled game time: transitions stop while the time scale is 0
  kUnscaledTime = 1,  // real time
};

// A parameter of a mixer with its default value. Only exposed parameters can be read and set
// by name from code; every parameter follows the snapshots.
struct AudioMixerParameter {
  std::string name;
  float value = 0.0f;
  bool exposed = true;

  static void RegisterStruct(StructBuilder<AudioMixerParameter>& b) {
    b.Field("name", &AudioMixerParameter::name)
        .Field("value", &AudioMixerParameter::value)
        .Field("exposed", &AudioMixerParameter::exposed);
  }
};

// A mixer: output groups, parameters and snapshots. Headless, it keeps the mix a device
// would apply: the weight of each snapshot, moving over time during a transition, and the
// parameter values that follow from it. A data asset listing its groups and snapshots, each a
// data asset of its own:
//   {"type": "AudioMixer", "fields": {"groups": ["Audio/Master", "Audio/Effects"],
//    "snapshots": ["Audio/Default", "Audio/Examine"], "updateMode": "Normal",
//    "parameters": [{"name": "EffectsVolume", "value": 0}]}}
// The first snapshot is the mix at load.
class AudioMixer : public Object {
 public:
  // Decibels taken as silence.
  static constexpr float kSilentDecibels = -80.0f;

  AudioMixer() = default;
  explicit AudioMixer(std::string name) : Object(std::move(name)) {}

  const std::vector<Ref<AudioMixerGroup>>& Groups() const { return groups_; }
  // Claims the groups for this mixer.
  void SetGroups(std::vector<Ref<AudioMixerGroup>> groups);
  const std::vector<Ref<AudioMixerSnapshot>>& Snapshots() const { return snapshots_; }
  // Claims the snapshots and puts the whole mix on the first.
  void SetSnapshots(std::vector<Ref<AudioMixerSnapshot>> snapshots);
  const std::vector<AudioMixerParameter>& Parameters() const { return parameters_; }
  void SetParameters(std::vector<AudioMixerParameter> parameters);

  AudioMixerUpdateMode UpdateMode() const { return update_mode_; }
  void SetUpdateMode(AudioMixerUpdateMode mode) { update_mode_ = mode; }

  // By exact name; null when there is none.
  AudioMixerGroup* FindGroup(const std::string& name) const;
  AudioMixerSnapshot* FindSnapshot(const std::string& name) const;

  // Exposed parameters: SetFloat overrides the snapshots until ClearFloat. False for a name
  // that is not an exposed parameter (and for a non-finite value).
  bool SetFloat(const std::string& name, float value);
  bool GetFloat(const std::string& name, float& value) const;
  bool ClearFloat(const std::string& name);
  // The current value of any parameter, exposed or not.
  bool TryGetParameter(const std::string& name, float& value) const;

  // Moves the mix to a blend of the snapshots over the time: the weights are normalised, a
  // time of 0 or less switches at once. Snapshots of other mixers, negative weights and lists
  // of unequal length are refused with an error.
  void TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshots,
                             const std::vector<float>& weights, float time_to_reach);

  // The share of the snapshot in the mix now (0..1; 0 for a snapshot not of this mixer).
  float SnapshotWeight(const AudioMixerSnapshot* snapshot) const;
  // Its share once the current transition ends.
  float TargetWeight(const AudioMixerSnapshot* snapshot) const;
  bool IsTransitioning() const { return elapsed_ < duration_; }
  // Of the last transition started.
  float TransitionDuration() const { return duration_; }
  float TransitionElapsed() const { return elapsed_; }
  // Transitions started so far.
  int TransitionCount() const { return transition_count_; }

  // Moves a running transition on by seconds of the mixer's clock (the audio system calls it
  // at the end of each frame with the clock of UpdateMode()).
  void Advance(float seconds);

  static void RegisterType(TypeBuilder<AudioMixer>& t);

 private:
  int IndexOf(const AudioMixerSnapshot* snapshot) const;
  const AudioMixerParameter* FindParameter(const std::string& name) const;
  float Weight(size_t index) const;
  void ResetMix();

  std::vector<Ref<AudioMixerGroup>> groups_;
  std::vector<Ref<AudioMixerSnapshot>> snapshots_;
  std::vector<AudioMixerParameter> parameters_;
  AudioMixerUpdateMode update_mode_ = AudioMixerUpdateMode::kNormal;

  // Exposed values set from code, by parameter name.
  std::vector<std::pair<std::string, float>> overrides_;
  // Snapshot weights at the start and at the end of the transition, by snapshot index.
  std::vector<float> from_;
  std::vector<float> to_;
  float duration_ = 0.0f;
  float elapsed_ = 0.0f;
  int transition_count_ = 0;
};

}  // namespace engine
