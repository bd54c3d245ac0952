#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/StaggeredReveal.h"

namespace cindral {

class MainMenu;

// The front end's list of save slots: the first three rows always show (a name or an empty
// slot), a fourth and fifth only for a fourth and fifth save. Pressing a settled slot selects it;
// an empty row opens the name entry; a slot the cloud still holds back does not react.
class SelectSlotScreen : public engine::Behaviour {
 public:
  static constexpr int kRowHandlers = 5;
  static constexpr int kAlwaysShownRows = 3;
  // Cloud flags whose slots carry the cloud-status text.
  static constexpr uint32_t kCloudStatusFlags[] = {2, 4};
  static constexpr const char* kEmptySlotKey = "SlotList_EmptySlot";
  static constexpr const char* kCloudStatusKey = "SlotList_CloudStatus";
  static constexpr const char* kStatusSeparator = " (";
  static constexpr const char* kStatusClosing = ")";

  void Show(MainMenu* menu);
  // The refresh steps of Show and the list again.
  void Refresh();
  void BuildList();
  void OnRowPressed(int row);
  void OnRow0() { OnRowPressed(0); }
  void OnRow1() { OnRowPressed(1); }
  void OnRow2() { OnRowPressed(2); }
  void OnRow3() { OnRowPressed(3); }
  void OnRow4() { OnRowPressed(4); }
  // Re-selects the slot that was current when the list opened; false (nothing changed) when the
  // list is not ready or that slot is gone.
  bool OnBack();

  const std::string& PreviousSlotName() const { return previous_slot_name_; }
  const std::vector<std::string>& ListedNames() const { return listed_names_; }

  void SetRows(std::vector<engine::Ref<engine::GameObject>> rows,
               std::vector<engine::Ref<engine::GameObject>> separators, StaggeredReveal* reveal);
  void SetWaitingObject(engine::GameObject* object) { waiting_object_ = object; }

  static void RegisterType(engine::TypeBuilder<SelectSlotScreen>& t);

 private:
  void RefreshSlots();
  void SetRowShown(size_t row, bool shown);

  std::vector<engine::Ref<engine::GameObject>> slot_rows_;
  std::vector<engine::Ref<engine::GameObject>> separators_;
  engine::Ref<StaggeredReveal> reveal_list_;
  engine::Ref<engine::GameObject> optional_object_;
  engine::Ref<engine::GameObject> waiting_object_;
  engine::Ref<MainMenu> menu_;
  float refresh_age_ = 10.0f;
  std::string previous_slot_name_;
  bool show_optional_object_ = false;
  std::vector<std::string> listed_names_;
};

}  // namespace cindral
