/*
 * Polls the main menu beside it each frame and turns a change of its state into one log line, with
 * the slot's name added for the game selection panel.
 */
#include "app/MenuTracer.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/frontend/MainMenu.h"
#include "game/save/SaveSlotManager.h"

namespace cindral::app {

const char* MenuTracer::PanelName(int state) {
  // Indexed by the menu's state, so the order must follow MainMenu's values, with a name for each
  // one below kNoPanel.
  static const char* const kNames[] = {
      "the slot list",   "the name entry",     "the slot options",      "select game",
      "the credits",     "information page A", "the slot confirmation", "the options",
      "the start panel", "information page B", "the device information"};
  return state >= 0 && state < MainMenu::kNoPanel ? kNames[state] : "no panel";
}

void MenuTracer::Update() {
  MainMenu* menu = GetComponent<MainMenu>();
  if (menu == nullptr || menu->CurrentState() == logged_state_) return;
  // Stored before the kNoPanel return, so a panel that closes and later shows again is logged a
  // second time.
  logged_state_ = menu->CurrentState();
  if (logged_state_ == MainMenu::kNoPanel) return;
  std::string line = engine::Str("Demo: the front end shows ", PanelName(logged_state_));
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (logged_state_ == MainMenu::kSelectGame && slots != nullptr) {
    line += engine::Str(" for the slot ", slots->CurrentSlotName(),
                        slots->IsInProgress() ? " (continue)" : " (new game)");
  }
  engine::Log::Info(line, this);
}

void MenuTracer::RegisterType(engine::TypeBuilder<MenuTracer>& t) { t.Base<engine::Behaviour>(); }

}  // namespace cindral::app
