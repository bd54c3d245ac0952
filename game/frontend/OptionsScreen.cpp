/*
 * Shows the language, volume and hints settings on their labels and applies each step or toggle at
 * once. Show comes first: it clears the changed flag, finds the index of the current language and
 * fills the labels. Volume and hints go into the current slot's options and set changed_, which
 * decides whether Close saves; the language goes to Localization and leaves the flag alone. Show
 * also takes two rows out of the option list, once in the life of the screen.
 */
#include "game/frontend/OptionsScreen.h"

#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/base/TextCase.h"
#include "engine/scene/Transform.h"
#include "game/core/LanguageList.h"
#include "game/frontend/GameOptions.h"
#include "game/frontend/LocalizeText.h"
#include "game/frontend/Localization.h"
#include "game/playeraids/HintManager.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

namespace {

// Gives null for a missing and for an empty list alike, so a caller with a non-null result may
// index entry 0 and divide by the size.
const std::vector<LanguageRecord>* Languages() {
  LanguageList::Create();
  LanguageList* list = LanguageList::Instance();
  if (list == nullptr || list->Languages().empty()) {
    engine::Log::Error("OptionsScreen: no languages to offer");
    return nullptr;
  }
  return &list->Languages();
}

}  // namespace

// A missing label does more than hide a value: without the language or volume label the matching
// steps are ignored, while hints can still be toggled without theirs.
void OptionsScreen::SetLabels(engine::TextBase* language, engine::TextBase* volume,
                              engine::Component* hints) {
  language_label_ = language;
  volume_label_ = volume;
  hints_label_ = hints;
}

void OptionsScreen::SetOptionList(StaggeredReveal* list, engine::GameObject* removable_a,
                                  engine::GameObject* removable_b, float row_shift) {
  option_list_ = list;
  removable_row_a_ = removable_a;
  removable_row_b_ = removable_b;
  row_shift_ = row_shift;
}

void OptionsScreen::Show() {
  changed_ = false;
  GetGameObject()->SetActive(true);
  RemoveRowsOnce();
  // Entry 0 stands in when the current language is not in the list.
  language_index_ = 0;
  const std::vector<LanguageRecord>* languages = Languages();
  std::string current = Localization::CurrentLanguage();
  if (languages != nullptr) {
    for (size_t i = 0; i < languages->size(); ++i) {
      if ((*languages)[i].code == current) {
        language_index_ = static_cast<int>(i);
        break;
      }
    }
  }
  if (GameOptions* options = Options(); options != nullptr && volume_label_)
    volume_label_->SetText(std::to_string(options->Volume()));
  if (language_label_ && languages != nullptr) ShowLanguage((*languages)[language_index_]);
  RefreshLabels();
}

// Needs both rows; with either one unset the list stays as it is.
void OptionsScreen::RemoveRowsOnce() {
  if (rows_removed_ || !removable_row_a_ || !removable_row_b_) return;
  if (!option_list_) {
    engine::Log::Error("OptionsScreen: no option list to take the rows out of", this);
    return;
  }
  engine::GameObject* row_a = removable_row_a_.Get();
  engine::GameObject* row_b = removable_row_b_.Get();
  engine::Transform* list = option_list_->GetTransform();
  // Set at the first removed row and never cleared, so each remaining row below it moves by one
  // row_shift_, whether one or both removed rows lie above it. With a shift of 100, rows at -200
  // and -400 go to -100 and -300.
  bool after_removed = false;
  for (int i = 0; i < list->ChildCount(); ++i) {
    engine::Transform* child = list->GetChild(i);
    engine::GameObject* row = child->GetGameObject();
    if (row == row_a || row == row_b) {
      after_removed = true;
      continue;
    }
    if (!after_removed) continue;
    engine::Vector3 position = child->LocalPosition();
    position.y += row_shift_;
    child->SetLocalPosition(position);
  }
  // Set only after the rows have moved: a second pass would shift them again, while a missing list
  // leaves the flag false and the next Show tries once more.
  rows_removed_ = true;
  option_list_->SetExcluded(row_a, true);
  option_list_->SetExcluded(row_b, true);
}

void OptionsScreen::NextLanguage() { StepLanguage(1); }

void OptionsScreen::PreviousLanguage() { StepLanguage(-1); }

void OptionsScreen::StepLanguage(int step) {
  if (!language_label_) return;
  const std::vector<LanguageRecord>* languages = Languages();
  if (languages == nullptr) return;
  int count = static_cast<int>(languages->size());
  // The remainder of a negative number is negative in C++, hence the added count. With 8
  // languages, a step back from 0 gives -1, then 7; a step on from 7 gives 0, then 8, then 0.
  language_index_ = ((language_index_ + step) % count + count) % count;
  const LanguageRecord& language = (*languages)[language_index_];
  // The language belongs to the application, not to the slot: no change to save.
  Localization::SetLanguage(language.code);
  ShowLanguage(language);
}

// Uses the label unchecked, so callers test language_label_ first.
void OptionsScreen::ShowLanguage(const LanguageRecord& language) {
  language_label_->SetText(engine::ToUpperUtf8(language.display_name));
}

GameOptions* OptionsScreen::Options() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  return slots != nullptr ? slots->MutableCurrentOptions() : nullptr;
}

void OptionsScreen::VolumeDown() { StepVolume(-1); }

void OptionsScreen::VolumeUp() { StepVolume(1); }

void OptionsScreen::StepVolume(int step) {
  GameOptions* options = Options();
  if (options == nullptr || !volume_label_) return;
  // Set even when the volume is already at its limit and the step alters nothing.
  changed_ = true;
  options->SetVolume(options->Volume() + step);
  options->ApplyVolume();
  // The value is read back, since SetVolume may keep it within its range instead of taking the
  // full step.
  volume_label_->SetText(std::to_string(options->Volume()));
}

void OptionsScreen::ToggleHints() {
  GameOptions* options = Options();
  if (options == nullptr) return;
  changed_ = true;
  options->SetHintsEnabled(!options->HintsEnabled());
  // The record changes first, and a running hint manager then takes over the value read from it.
  if (HintManager* hints = HintManager::Instance()) hints->SetHintsEnabled(options->HintsEnabled());
  RefreshLabels();
}

void OptionsScreen::RefreshLabels() {
  GameOptions* options = Options();
  if (options == nullptr || !hints_label_) return;
  LocalizeText* text = hints_label_->GetComponent<LocalizeText>();
  if (text == nullptr) return;
  // The label gets a key, not a text, so the wording follows the string table.
  text->SetKey(options->HintsEnabled() ? kHintsOnKey : kHintsOffKey);
  text->Refresh();
}

void OptionsScreen::Close() {
  if (!changed_) return;
  // Cleared before saving, so a second Close does nothing until another option changes.
  changed_ = false;
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) {
    slots->SaveCurrentSlotInfo();
  } else {
    engine::Log::Error("OptionsScreen: no slot manager; the changed options are not saved", this);
  }
}

void OptionsScreen::RegisterType(engine::TypeBuilder<OptionsScreen>& t) {
  t.Base<engine::Behaviour>()
      .Field("languageLabel", &OptionsScreen::language_label_)
      .Field("volumeLabel", &OptionsScreen::volume_label_)
      .Field("hintsLabel", &OptionsScreen::hints_label_)
      .Field("optionList", &OptionsScreen::option_list_)
      .Field("removableRowA", &OptionsScreen::removable_row_a_)
      .Field("removableRowB", &OptionsScreen::removable_row_b_)
      .Field("rowShift", &OptionsScreen::row_shift_)
      .Message("NextLanguage", &OptionsScreen::NextLanguage)
      .Message("PreviousLanguage", &OptionsScreen::PreviousLanguage)
      .Message("VolumeDown", &OptionsScreen::VolumeDown)
      .Message("VolumeUp", &OptionsScreen::VolumeUp)
      .Message("ToggleHints", &OptionsScreen::ToggleHints);
}

}  // namespace cindral
