#pragma once

namespace engine {

// The Game Center part of the social platform stand-in: its completion banner switch.
// Per World, main thread.
class GameCenterPlatform {
 public:
  GameCenterPlatform() = delete;

  static void ShowDefaultAchievementCompletionBanner(bool show);
  // True until switched off; and how often it was switched.
  static bool DefaultBannerShown();
  static int BannerSwitches();
};

}  // namespace engine
