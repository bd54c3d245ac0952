/*
 * Lists the save slots in a fixed set of rows and turns row presses into menu actions. Show
 * remembers and deselects the current slot, has the slot data refreshed and then builds the list;
 * Refresh repeats only the last two steps. BuildList records the names it put in the rows in
 * listed_names_, and OnRowPressed uses that record to tell a save from an empty row. OnBack undoes
 * the deselection made by Show.
 */
#include "game/frontend/SelectSlotScreen.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/text/TextBase.h"
#include "game/core/GameUtils.h"
#include "game/frontend/MainMenu.h"
#include "game/save/CloudPluginBridge.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

// Rows are in display order, and separator i belongs between rows i and i + 1.
void SelectSlotScreen::SetRows(std::vector<engine::Ref<engine::GameObject>> rows,
                               std::vector<engine::Ref<engine::GameObject>> separators,
                               StaggeredReveal* reveal) {
  slot_rows_ = std::move(rows);
  separators_ = std::move(separators);
  reveal_list_ = reveal;
}

void SelectSlotScreen::Show(MainMenu* menu) {
  menu_ = menu;
  if (engine::GameObject* optional = optional_object_.Get())
    optional->SetActive(show_optional_object_);
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots == nullptr) {
    engine::Log::Error("SelectSlotScreen: no slot manager; the list stays empty", this);
  } else {
    // Has to be read before the deselection below, since OnBack needs the name of the slot that
    // was current.
    previous_slot_name_ = slots->CurrentSlotName();
    slots->DeselectSlot();  // no slot is current while the list is open
  }
  RefreshSlots();
  GetGameObject()->SetActive(true);
  BuildList();
}

void SelectSlotScreen::Refresh() {
  RefreshSlots();
  BuildList();
}

void SelectSlotScreen::RefreshSlots() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots == nullptr) return;
  // Slot data younger than refresh_age_, 10 seconds by default, is not fetched again, so reopening
  // the list quickly starts no new cloud refresh. The poll below runs either way.
  if (slots->GetSecondsSinceRebuild() > refresh_age_) {
    slots->IsAnySlotCloudAhead();
    slots->RefreshFromCloud();
  }
  slots->PollCloudRefresh();
}

void SelectSlotScreen::BuildList() {
  if (slot_rows_.empty()) {
    engine::Log::Error("SelectSlotScreen: there are no slot rows", this);
    return;
  }
  // All rows are checked before any is changed, so a missing one leaves the list as it was, and
  // the code below can use each row without a null check.
  for (const auto& row : slot_rows_) {
    if (!row) {
      engine::Log::Error("SelectSlotScreen: a slot row is missing", this);
      return;
    }
  }
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (slots == nullptr) {
    engine::Log::Error("SelectSlotScreen: no slot manager to list", this);
    return;
  }
  engine::GameObject* reveal_object = reveal_list_ ? reveal_list_->GetGameObject() : nullptr;
  // The waiting object shows only when the cloud plug-in is there; without it the list is built
  // even if the slots are not ready. This early return leaves the rows and listed_names_ from the
  // last build unchanged.
  if (!slots->SlotsReady() && CloudPluginBridge::IsAvailable()) {
    if (reveal_object != nullptr) reveal_object->SetActive(false);
    if (engine::GameObject* waiting = waiting_object_.Get()) waiting->SetActive(true);
    return;
  }
  if (reveal_object != nullptr) reveal_object->SetActive(true);
  if (engine::GameObject* waiting = waiting_object_.Get()) waiting->SetActive(false);

  listed_names_ = slots->GetSortedSlotNames();
  // Saves beyond the number of rows are dropped from the list, which keeps each listed name
  // matched to a row.
  if (listed_names_.size() > slot_rows_.size()) listed_names_.resize(slot_rows_.size());
  for (size_t j = 0; j < slot_rows_.size(); ++j) {
    auto* label = slot_rows_[j]->GetComponentInChildren<engine::TextBase>(true);
    // With five rows and two saves, rows 0 and 1 carry names, row 2 reads as an empty slot, and
    // rows 3 and 4 are hidden. With four saves, rows 0 to 3 show and only row 4 is hidden.
    bool shown = j < listed_names_.size() || j < static_cast<size_t>(kAlwaysShownRows);
    if (label != nullptr && j < listed_names_.size()) {
      const std::string& name = listed_names_[j];
      bool cloud_status = false;
      // Each flag is asked for separately, so having just one of them is enough for the status
      // text.
      for (uint32_t flag : kCloudStatusFlags) cloud_status |= slots->HasStatusFlags(name, flag);
      label->SetText(cloud_status ? GameUtils::Localise(kCloudStatusKey) + kStatusSeparator + name +
                                        kStatusClosing
                                  : name);
    } else if (label != nullptr && shown) {
      label->SetText(GameUtils::Localise(kEmptySlotKey));
    }
    SetRowShown(j, shown);
  }
}

// Shows or hides a row together with the separator before it. Row 0 has none and row 3 uses
// separators_[2]; a separator list that is too short simply yields no separator.
void SelectSlotScreen::SetRowShown(size_t row, bool shown) {
  engine::GameObject* separator =
      row > 0 && row - 1 < separators_.size() ? separators_[row - 1].Get() : nullptr;
  StaggeredReveal* reveal = reveal_list_.Get();
  for (engine::GameObject* object : {slot_rows_[row].Get(), separator}) {
    if (object == nullptr) continue;
    if (reveal != nullptr) {
      // The reveal list takes the opposite sense, what to leave out, hence the negation.
      reveal->SetExcluded(object, !shown);
    } else {
      // Without a reveal list the rows show at once.
      object->SetActive(shown);
    }
  }
}

void SelectSlotScreen::OnRowPressed(int row) {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  // A negative row must be stopped before the cast below, which would turn it into a huge index
  // and make it look like an empty row.
  if (slots == nullptr || !slots->SlotsReady() || row < 0) return;
  MainMenu* menu = menu_.Get();
  if (menu == nullptr) {
    engine::Log::Error("SelectSlotScreen: a row was pressed with no menu to answer", this);
    return;
  }
  if (static_cast<size_t>(row) < listed_names_.size()) {
    // Copied, so the name stays intact if the menu's response rebuilds listed_names_.
    const std::string name = listed_names_[row];
    // A slot the cloud still holds back does not react.
    if (slots->IsSlotUsable(name)) menu->SelectSlot(name);
    // Returns even when the slot was not usable; falling through would open the name entry for a
    // row that already holds a save.
    return;
  }
  menu->SetState(MainMenu::kCreateSlot, true);
}

bool SelectSlotScreen::OnBack() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  // The slot is looked up again because it may have gone while the list was open.
  if (slots == nullptr || !slots->SlotsReady() || previous_slot_name_.empty() ||
      !slots->SlotExists(previous_slot_name_))
    return false;
  slots->SelectSlot(previous_slot_name_);
  return true;
}

// The row messages carry no argument, so each row needs its own handler, and a sixth row would
// need another. The menu, the remembered slot and the listed names are not registered, as Show and
// BuildList fill them at run time.
void SelectSlotScreen::RegisterType(engine::TypeBuilder<SelectSlotScreen>& t) {
  t.Base<engine::Behaviour>()
      .Field("slotRows", &SelectSlotScreen::slot_rows_)
      .Field("separators", &SelectSlotScreen::separators_)
      .Field("revealList", &SelectSlotScreen::reveal_list_)
      .Field("optionalObject", &SelectSlotScreen::optional_object_)
      .Field("waitingObject", &SelectSlotScreen::waiting_object_)
      .Field("refreshAge", &SelectSlotScreen::refresh_age_)
      .Field("showOptionalObject", &SelectSlotScreen::show_optional_object_)
      .Message("Refresh", &SelectSlotScreen::Refresh)
      .Message("OnRow0", &SelectSlotScreen::OnRow0)
      .Message("OnRow1", &SelectSlotScreen::OnRow1)
      .Message("OnRow2", &SelectSlotScreen::OnRow2)
      .Message("OnRow3", &SelectSlotScreen::OnRow3)
      .Message("OnRow4", &SelectSlotScreen::OnRow4);
}

}  // namespace cindral
