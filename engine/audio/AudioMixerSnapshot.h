#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"

namespace engine {

class AudioMixer;

// The value a snapshot gives one mixer parameter.
struct AudioMixerParameterValue {
  std::string name;
  float value = 0.0f;

  static void RegisterStruct(StructBuilder<AudioMixerParameterValue>& b) {
    b.Field("name", &AudioMixerParameterValue::name)
        .Field("value", &AudioMixerParameterValue::value);
  }
};

// A stored state of a mixer's parameters (a data asset of its own; its mixer lists it).
// Parameters it does not name keep their default while it is in the mix.
class AudioMixerSnapshot : public Object {
 public:
  AudioMixerSnapshot() = default;
  explicit AudioMixerSnapshot(std::string name) : Object(std::move(name)) {}

  // The mixer whose snapshot list holds this snapshot; null until such a mixer is loaded.
  AudioMixer* Mixer() const { return mixer_.Get(); }

  const std::vector<AudioMixerParameterValue>& Values() const { return values_; }
  void SetValues(std::vector<AudioMixerParameterValue> values) { values_ = std::move(values); }
  // Sets or adds the value of one parameter.
  void SetValue(const std::string& parameter, float value);
  // False when the snapshot does not name the parameter.
  bool TryGetValue(const std::string& parameter, float& value) const;

  // Moves the whole mix to this snapshot over the time (seconds of the mixer's clock); an
  // error when no mixer lists it.
  void TransitionTo(float time_to_reach);

  static void RegisterType(TypeBuilder<AudioMixerSnapshot>& t);

 private:
  friend class AudioMixer;

  Ref<AudioMixer> mixer_;
  std::vector<AudioMixerParameterValue> values_;
};

}  // namespace engine
