/*
 * Opens the slot options screen and passes its two achievement buttons on to AchievementService.
 * Show swaps this screen in for another object and decides whether the Game Center entry appears;
 * both object references are optional.
 */
#include "game/platform/SlotOptionsScreen.h"

#include "engine/base/Log.h"
#include "game/platform/AchievementService.h"

namespace cindral {

void SlotOptionsScreen::Show() {
  GetGameObject()->SetActive(true);
  if (engine::GameObject* hide = hide_on_show_.Get()) hide->SetActive(false);
  if (engine::GameObject* entry = game_center_entry_.Get()) {
    if (AchievementService::Instance() == nullptr)
      engine::Log::Warning("The slot options screen finds no achievement service", this);
    // Set both ways on each Show, so an entry hidden earlier returns once the player is signed in.
    // A sign-in while the screen is open shows only at the next Show.
    entry->SetActive(AchievementService::IsAuthenticated());
  }
}

void SlotOptionsScreen::OnAchievementsButton() {
  engine::Log::Info("Slot options: achievements button", this);
  AchievementService::ShowAchievements();
}

void SlotOptionsScreen::OnAchievementsButtonAlt() {
  engine::Log::Info("Slot options: second achievements button", this);
  AchievementService::ShowAchievements();
}

void SlotOptionsScreen::RegisterType(engine::TypeBuilder<SlotOptionsScreen>& t) {
  t.Base<engine::Behaviour>()
      .Field("hideOnShow", &SlotOptionsScreen::hide_on_show_)
      .Field("gameCenterEntry", &SlotOptionsScreen::game_center_entry_)
      .Message("OnAchievementsButton", &SlotOptionsScreen::OnAchievementsButton)
      .Message("OnAchievementsButtonAlt", &SlotOptionsScreen::OnAchievementsButtonAlt);
}

}  // namespace cindral
