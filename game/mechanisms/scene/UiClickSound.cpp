/*
 * Hooks a click listener onto the buttons found under the object at start and plays one shared
 * sound through the AudioManager. The sound is looked up at each click, so it can be set or
 * changed after the listeners are in place.
 */
#include "game/mechanisms/scene/UiClickSound.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "game/audio/AudioManager.h"

namespace cindral {

void UiClickSound::Awake() { root_ = GetGameObject(); }

void UiClickSound::Start() {
  engine::GameObject* root = root_.Get();
  if (root == nullptr) return;
  // The listeners live in the buttons' triggers and may outlast this component, so they hold a Ref
  // and check it instead of capturing a raw pointer.
  engine::Ref<UiClickSound> self(this);
  for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
    engine::GameObject* element = button->GetGameObject();
    auto* trigger = element->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = element->AddComponent<engine::EventTrigger>();
    trigger->AddEntry(engine::EventTriggerType::kPointerClick)
        .AddListener([self](engine::BaseEventData* data) {
          if (UiClickSound* sound = self.Get()) sound->OnPointerClick(data);
        });
    ++element_count_;
  }
}

void UiClickSound::OnPointerClick(engine::BaseEventData* data) {
  // Only a pointer's click sounds.
  if (dynamic_cast<engine::PointerEventData*>(data) == nullptr) return;
  PlayClickSound();
}

void UiClickSound::PlayClickSound() {
  if (!click_audio_.IsValid()) return;
  // With no AudioManager the click stays silent.
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayAttached(click_audio_, nullptr);
}

void UiClickSound::RegisterType(engine::TypeBuilder<UiClickSound>& t) {
  t.Base<engine::Behaviour>().Field("ClickAudio", &UiClickSound::click_audio_);
}

}  // namespace cindral
