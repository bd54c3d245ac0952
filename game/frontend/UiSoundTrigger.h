#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventTrigger.h"

namespace cindral {

// One sound of a UI element: the pointer event it answers and the clip it plays.
struct UiSoundEntry {
  engine::EventTriggerType event_type = engine::EventTriggerType::kPointerClick;
  engine::Ref<engine::AudioClip> clip;
  float volume = 1.0f;

  static void RegisterStruct(engine::StructBuilder<UiSoundEntry>& b);
};

// Adds, at start, one entry per sound to the event trigger on its object; each plays its clip
// once on the default output.
class UiSoundTrigger : public engine::Behaviour {
 public:
  void SetEntries(std::vector<UiSoundEntry> entries) { entries_ = std::move(entries); }
  static void PlaySound(engine::AudioClip* clip, float volume);

  void Start() override;

  static void RegisterType(engine::TypeBuilder<UiSoundTrigger>& t);

 private:
  std::vector<UiSoundEntry> entries_;
  engine::Ref<engine::EventTrigger> trigger_;
};

}  // namespace cindral
