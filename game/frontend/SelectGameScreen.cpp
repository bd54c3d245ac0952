/*
 * Prepares the start panel each time it is shown, choosing the play button's label from the state
 * of the current save slot. The show count drives what differs on the first showing: which of the
 * two behaviours is enabled, and whether GetFadeTime overrides the caller's value. Missing parts
 * are skipped, so the rest of the panel is still set up.
 */
#include "game/frontend/SelectGameScreen.h"

#include "engine/base/Log.h"
#include "game/frontend/LocalizeText.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

void SelectGameScreen::SetShowBehaviours(engine::Behaviour* first, engine::Behaviour* later) {
  first_show_behaviour_ = first;
  later_show_behaviour_ = later;
}

void SelectGameScreen::Show() {
  // Counted before anything else, so the first showing is number 1 here and in GetFadeTime, which
  // therefore has to be asked after Show.
  ++show_count_;
  if (engine::Behaviour* first = first_show_behaviour_.Get()) first->SetEnabled(show_count_ == 1);
  if (engine::Behaviour* later = later_show_behaviour_.Get()) later->SetEnabled(show_count_ != 1);
  GetGameObject()->SetActive(true);
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots == nullptr) engine::Log::Error("SelectGameScreen: no slot manager", this);
  engine::GameObject* label_object = label_object_.Get();
  LocalizeText* label =
      label_object != nullptr ? label_object->GetComponent<LocalizeText>() : nullptr;
  if (label != nullptr) {
    // With no slot manager the label falls back to the new game text.
    label->SetKey(slots != nullptr && slots->IsInProgress() ? continue_key_ : new_game_key_);
  } else {
    engine::Log::Error("SelectGameScreen: the play button has no localised label", this);
  }
  if (engine::TextBase* name = slot_name_text_.Get(); name != nullptr && slots != nullptr)
    name->SetText(slots->CurrentSlotName());
  if (engine::GameObject* hidden = hidden_object_.Get()) hidden->SetActive(false);
}

void SelectGameScreen::GetFadeTime(float& seconds) const {
  // Otherwise the caller's value stays untouched, also before the first Show, when the count is 0.
  if (show_count_ == 1) seconds = first_show_fade_time_;
}

void SelectGameScreen::RegisterType(engine::TypeBuilder<SelectGameScreen>& t) {
  t.Base<engine::Behaviour>()
      .Field("labelObject", &SelectGameScreen::label_object_)
      .Field("slotNameText", &SelectGameScreen::slot_name_text_)
      .Field("firstShowFadeTime", &SelectGameScreen::first_show_fade_time_)
      .Field("firstShowBehaviour", &SelectGameScreen::first_show_behaviour_)
      .Field("laterShowBehaviour", &SelectGameScreen::later_show_behaviour_)
      .Field("hiddenObject", &SelectGameScreen::hidden_object_)
      .Field("newGameKey", &SelectGameScreen::new_game_key_)
      .Field("continueKey", &SelectGameScreen::continue_key_);
}

}  // namespace cindral
