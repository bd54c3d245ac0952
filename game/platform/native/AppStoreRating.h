#pragma once

#include <string>

namespace cindral {

// The native store-rating plug-in: remembers in the user defaults whether the player has been
// sent to rate the app, and opens the app's page in the store. The page address is a template
// from the native configuration in which every "APP_ID" becomes the app's numeric store id.
class AppStoreRating {
 public:
  AppStoreRating() = delete;

  static constexpr const char* kHasRatedKey = "kHasRatedApp";
  static constexpr const char* kUrlTemplateKey = "appStore.ratingUrlTemplate";
  static constexpr const char* kAppIdKey = "appStore.appId";
  static constexpr const char* kDefaultUrlTemplate = "itms-apps://itunes.apple.com/app/idAPP_ID";
  static constexpr const char* kAppIdPlaceholder = "APP_ID";

  static bool HasRatedApp();
  // The store page address, or empty (logged) when the app id is missing or not a number.
  static std::string RatingUrl();
  // Opens the store page; only an open that succeeded marks the app rated. False when the page
  // could not be opened.
  static bool RateApp();
};

}  // namespace cindral

// The plug-in's C functions, as the game's rating bridge calls them.
extern "C" {
bool StoreRatingHasRatedApp();
// True when the store page opened (the bridge logs a failure).
bool StoreRatingRateApp();
}
