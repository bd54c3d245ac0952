#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventData.h"
#include "game/audio/AudioEventReference.h"

namespace cindral {

// Plays its sound whenever a button below it is clicked: at start it adds a pointer-click
// entry to the event trigger of every button under its object (inactive ones included), adding
// the trigger where a button has none. Buttons added later get no entry.
class UiClickSound : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;

  void OnPointerClick(engine::BaseEventData* data);
  void PlayClickSound();

  void SetClickAudio(const AudioEventReference& audio) { click_audio_ = audio; }
  int ElementCount() const { return element_count_; }

  static void RegisterType(engine::TypeBuilder<UiClickSound>& t);

 private:
  AudioEventReference click_audio_;
  engine::Ref<engine::GameObject> root_;
  int element_count_ = 0;
};

}  // namespace cindral
