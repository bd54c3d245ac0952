#pragma once

namespace cindral {

// The game's rating bridge: offers the rating prompt on an iPhone build until the player has
// been sent to the store page, through the native plug-in. Elsewhere it does nothing.
class AppRating {
 public:
  AppRating() = delete;

  static bool IsIPhone();
  static bool HasRatedApp();
  // True on an iPhone build that has not been rated yet.
  static bool ShouldPrompt();
  // Opens the store's rating page on an iPhone build; false (logged) when it did not open.
  static bool RateIfIPhone();
};

}  // namespace cindral
