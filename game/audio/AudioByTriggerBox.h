#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "game/audio/AudioEventSource.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Colliders that together give the volume of the sound while the camera is inside one of them.
struct AudioTriggerSet {
  std::vector<engine::Ref<engine::Collider>> colliders;
  float volume = 0.0f;

  static void RegisterStruct(engine::StructBuilder<AudioTriggerSet>& b) {
    b.Field("Colliders", &AudioTriggerSet::colliders).Field("Volume", &AudioTriggerSet::volume);
  }
};

// Fades the object's event source toward the volume of the first trigger set whose colliders
// hold the main camera, and toward 0 (or an outside volume) when none does. With its playing
// switch set it also starts the source on entering a set and stops it once silent.
class AudioByTriggerBox : public SaveableBehaviour {
 public:
  // The playing switch (the behaviour's own enabled flag is a different thing).
  bool get_Enabled() const { return playback_enabled_; }
  void set_Enabled(bool enabled) { playback_enabled_ = enabled; }
  float TargetVolume() const { return target_volume_; }

  void SetTriggerSets(std::vector<AudioTriggerSet> sets) { trigger_sets_ = std::move(sets); }
  void SetFadeRate(float rate) { fade_rate_ = rate; }
  void SetOutsideVolume(bool use, float volume, float fade_rate);

  void Awake() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<AudioByTriggerBox>& t);

 private:
  float fade_rate_ = 1.0f;
  bool playback_enabled_ = false;
  bool use_outside_volume_ = false;
  float outside_volume_ = 0.0f;
  float outside_fade_rate_ = 1.0f;
  std::vector<AudioTriggerSet> trigger_sets_;
  float target_volume_ = 0.0f;
  engine::Ref<AudioEventSource> source_;
};

}  // namespace cindral
