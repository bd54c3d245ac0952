/*
 * Puts a platform check in front of the native rating functions, so off the iPhone nothing native
 * is called. HasRatedApp and ShouldPrompt are then both false; neither can stand in for the
 * other's negation.
 */
#include "game/platform/AppRating.h"

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "game/platform/native/AppStoreRating.h"

namespace cindral {

bool AppRating::IsIPhone() {
  return engine::Application::Platform() == engine::RuntimePlatform::kIPhonePlayer;
}

bool AppRating::HasRatedApp() { return IsIPhone() && StoreRatingHasRatedApp(); }

bool AppRating::ShouldPrompt() { return IsIPhone() && !StoreRatingHasRatedApp(); }

bool AppRating::RateIfIPhone() {
  if (!IsIPhone()) return false;
  if (StoreRatingRateApp()) return true;
  engine::Log::Warning("The store rating page could not be opened; the prompt stays offered");
  return false;
}

}  // namespace cindral
