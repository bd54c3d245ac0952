/*
 * Works out a mixer's parameter values from weighted snapshots and from overrides set in code. A
 * transition stores start and target weights per snapshot index, Advance moves the elapsed time,
 * and Weight interpolates between the two whenever a value is asked for. An override hides the
 * snapshot blend for its parameter until it is cleared. The weight lists run parallel to the
 * snapshot list, so replacing the snapshots resets them.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

void AudioMixer::SetGroups(std::vector<Ref<AudioMixerGroup>> groups) {
  groups_ = std::move(groups);
  for (const auto& group : groups_) {
    // Empty references stay in the list and are skipped here and in FindGroup.
    if (AudioMixerGroup* g = group.Get()) g->mixer_ = this;
  }
}

void AudioMixer::SetSnapshots(std::vector<Ref<AudioMixerSnapshot>> snapshots) {
  snapshots_ = std::move(snapshots);
  for (const auto& snapshot : snapshots_) {
    if (AudioMixerSnapshot* s = snapshot.Get()) s->mixer_ = this;
  }
  // The old weights belong to the old indices, so they are rebuilt for the new list; this also
  // ends a running transition.
  ResetMix();
}

void AudioMixer::SetParameters(std::vector<AudioMixerParameter> parameters) {
  parameters_ = std::move(parameters);
  // Drops overrides whose parameter is no longer declared; those for names still in the list keep
  // their value.
  std::erase_if(overrides_, [this](const auto& o) { return FindParameter(o.first) == nullptr; });
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
  for (const auto& group : groups_) {
    if (AudioMixerGroup* g = group.Get(); g != nullptr && g->Name() == name) return g;
  }
  return nullptr;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
  for (const auto& snapshot : snapshots_) {
    if (AudioMixerSnapshot* s = snapshot.Get(); s != nullptr && s->Name() == name) return s;
  }
  return nullptr;
}

const AudioMixerParameter* AudioMixer::FindParameter(const std::string& name) const {
  for (const auto& p : parameters_) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
  const AudioMixerParameter* parameter = FindParameter(name);
  // An unknown name, a hidden parameter and a non-finite value all give false without a log entry,
  // and an earlier override stays as it was.
  if (parameter == nullptr || !parameter->exposed || !std::isfinite(value)) return false;
  for (auto& o : overrides_) {
    if (o.first == name) {
      o.second = value;
      return true;
    }
  }
  overrides_.emplace_back(name, value);
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
  const AudioMixerParameter* parameter = FindParameter(name);
  if (parameter == nullptr || !parameter->exposed) return false;
  return TryGetParameter(name, value);
}

bool AudioMixer::ClearFloat(const std::string& name) {
  const AudioMixerParameter* parameter = FindParameter(name);
  if (parameter == nullptr || !parameter->exposed) return false;
  // Clearing a parameter that has no override still returns true: the result tells whether the
  // name is exposed, not whether something was removed.
  std::erase_if(overrides_, [&name](const auto& o) { return o.first == name; });
  return true;
}

// Looks for an override first and blends the snapshots only without one. The output is left
// untouched when the name is unknown.
bool AudioMixer::TryGetParameter(const std::string& name, float& value) const {
  const AudioMixerParameter* parameter = FindParameter(name);
  if (parameter == nullptr) return false;
  for (const auto& o : overrides_) {
    if (o.first == name) {
      value = o.second;
      return true;
    }
  }
  // Snapshots blend linearly; a snapshot that does not name the parameter adds its default.
  float total_weight = 0.0f;
  float blended = 0.0f;
  for (size_t i = 0; i < snapshots_.size(); ++i) {
    float w = Weight(i);
    if (w <= 0.0f) continue;
    // Starts from the default, which remains if the snapshot does not name the parameter.
    float v = parameter->value;
    if (const AudioMixerSnapshot* s = snapshots_[i].Get()) s->TryGetValue(name, v);
    blended += w * v;
    total_weight += w;
  }
  // Dividing by the sum keeps the result a true average. With weights 0.75 and 0.25 and values 0
  // and -80 the result is -20. With no weight at all, as in a mixer without snapshots, the default
  // is used.
  value = total_weight > 0.0f ? blended / total_weight : parameter->value;
  return true;
}

int AudioMixer::IndexOf(const AudioMixerSnapshot* snapshot) const {
  if (snapshot == nullptr) return -1;
  for (size_t i = 0; i < snapshots_.size(); ++i) {
    if (snapshots_[i].Get() == snapshot) return static_cast<int>(i);
  }
  return -1;
}

float AudioMixer::Weight(size_t index) const {
  if (index >= to_.size()) return 0.0f;
  // A finished or instant transition returns the exact target, free of interpolation rounding.
  if (elapsed_ >= duration_) return to_[index];
  float t = duration_ > 0.0f ? elapsed_ / duration_ : 1.0f;
  // Going from 1 to 0 over 2 seconds, the weight after 0.5 seconds is 1 + (0 - 1) x 0.25 = 0.75.
  return from_[index] + (to_[index] - from_[index]) * t;
}

void AudioMixer::ResetMix() {
  from_.assign(snapshots_.size(), 0.0f);
  // The first snapshot takes the whole mix, and with both lists equal and no duration nothing is
  // in transition.
  if (!from_.empty()) from_[0] = 1.0f;
  to_ = from_;
  duration_ = 0.0f;
  elapsed_ = 0.0f;
}

// Checks all input and builds the target in a local list before it changes any member, so a
// refused call leaves the current mix and a running transition as they were.
void AudioMixer::TransitionToSnapshots(const std::vector<AudioMixerSnapshot*>& snapshots,
                                       const std::vector<float>& weights, float time_to_reach) {
  if (snapshots.size() != weights.size()) {
    Log::Error(Str("AudioMixer '", Name(), "': ", snapshots.size(), " snapshots were given with ",
                   weights.size(), " weights; no transition"),
               this);
    return;
  }
  std::vector<float> target(snapshots_.size(), 0.0f);
  float total = 0.0f;
  for (size_t i = 0; i < snapshots.size(); ++i) {
    int index = IndexOf(snapshots[i]);
    if (index < 0) {
      Log::Error(Str("AudioMixer '", Name(), "': the snapshot '",
                     snapshots[i] != nullptr ? snapshots[i]->Name() : std::string("null"),
                     "' is not one of its snapshots; no transition"),
                 this);
      return;
    }
    float w = weights[i];
    if (!std::isfinite(w) || w < 0.0f) {
      Log::Error(Str("AudioMixer '", Name(), "': the weight ", w, " of the snapshot '",
                     snapshots[i]->Name(), "' is not valid; no transition"),
                 this);
      return;
    }
    // Adds rather than assigns, so a snapshot listed twice gets the sum of its weights.
    target[index] += w;
    total += w;
  }
  if (total <= 0.0f) {
    Log::Error(Str("AudioMixer '", Name(), "': the weights add up to nothing; no transition"),
               this);
    return;
  }
  // Scales the weights to add up to 1: 1 and 3 become 0.25 and 0.75. Snapshots that were not
  // listed stay at 0 and fade out.
  for (float& w : target) w /= total;

  // Takes the present weights before from_, to_ and the times are overwritten, as Weight reads all
  // of them. A transition that interrupts another thus starts from the mix reached so far, without
  // a jump.
  std::vector<float> now(snapshots_.size());
  for (size_t i = 0; i < now.size(); ++i) now[i] = Weight(i);
  from_ = std::move(now);
  to_ = std::move(target);
  elapsed_ = 0.0f;
  // A zero, negative or non-finite time becomes 0, which makes Weight return the target at once.
  duration_ = (std::isfinite(time_to_reach) && time_to_reach > 0.0f) ? time_to_reach : 0.0f;
  ++transition_count_;
  // Only a transition that takes time needs the audio system to advance it.
  if (duration_ > 0.0f) {
    if (AudioSystem* system = AudioSystem::Current()) system->TrackMixer(this);
  }
}

float AudioMixer::SnapshotWeight(const AudioMixerSnapshot* snapshot) const {
  int index = IndexOf(snapshot);
  return index < 0 ? 0.0f : Weight(static_cast<size_t>(index));
}

float AudioMixer::TargetWeight(const AudioMixerSnapshot* snapshot) const {
  int index = IndexOf(snapshot);
  // Reads the target list directly, so the answer does not change while the transition runs.
  return index < 0 || static_cast<size_t>(index) >= to_.size() ? 0.0f : to_[index];
}

void AudioMixer::Advance(float seconds) {
  if (!IsTransitioning() || !std::isfinite(seconds) || seconds <= 0.0f) return;
  // Stops exactly at the duration, which is what makes IsTransitioning turn false: 0.9 of 1 second
  // plus 0.3 gives 1, not 1.2.
  elapsed_ = std::min(duration_, elapsed_ + seconds);
}

void AudioMixer::RegisterType(TypeBuilder<AudioMixer>& t) {
  // Registered through the setters so that loading also claims the groups and snapshots and puts
  // the mix on the first snapshot.
  t.Property("groups", &AudioMixer::Groups, &AudioMixer::SetGroups)
      .Property("snapshots", &AudioMixer::Snapshots, &AudioMixer::SetSnapshots)
      .Property("parameters", &AudioMixer::Parameters, &AudioMixer::SetParameters)
      .Property("updateMode", &AudioMixer::UpdateMode, &AudioMixer::SetUpdateMode);
}

}  // namespace engine
