/*
 * Stores the banner switch and its call count in the World's SocialState; without a World the
 * banner reads as shown and the count as 0.
 */
#include "engine/native/GameCenterPlatform.h"

#include "engine/native/SocialState.h"

namespace engine {

void GameCenterPlatform::ShowDefaultAchievementCompletionBanner(bool show) {
  if (SocialState* state = SocialState::Get("ShowDefaultAchievementCompletionBanner")) {
    state->banner_shown = show;
    // Counts calls, not changes: passing false twice adds 2.
    ++state->banner_switches;
  }
}

bool GameCenterPlatform::DefaultBannerShown() {
  World* world = World::Current();
  return world == nullptr || world->Module<SocialState>().banner_shown;
}

int GameCenterPlatform::BannerSwitches() {
  World* world = World::Current();
  return world != nullptr ? world->Module<SocialState>().banner_switches : 0;
}

}  // namespace engine
