/*
 * Builds the store page's address from the native configuration, opens it, and keeps a flag in the
 * user defaults once it has opened. RateApp relies on RatingUrl, whose empty result means that
 * there is no usable id, and the C functions at the end pass straight through to the class.
 */
#include "game/platform/native/AppStoreRating.h"

#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/native/NativeApplication.h"
#include "engine/native/NativeConfiguration.h"
#include "engine/native/UserDefaults.h"

namespace cindral {

bool AppStoreRating::HasRatedApp() { return engine::UserDefaults::GetBool(kHasRatedKey); }

std::string AppStoreRating::RatingUrl() {
  std::string id_text = engine::NativeConfiguration::Get(kAppIdKey);
  int id = 0;
  const char* end = id_text.data() + id_text.size();
  auto [rest, error] = std::from_chars(id_text.data(), end, id);
  // The whole text must be a positive int: '12a' stops before the end, '-5' parses but is not
  // above zero, and a number too large for int sets the error.
  if (id_text.empty() || error != std::errc() || rest != end || id <= 0) {
    engine::Log::Error(engine::Str("Store rating: '", kAppIdKey,
                                   "' is not a store id in the native configuration"));
    return std::string();
  }
  std::string url = engine::NativeConfiguration::Get(kUrlTemplateKey);
  if (url.empty()) url = kDefaultUrlTemplate;
  std::string id_decimal = std::to_string(id);
  const std::string placeholder = kAppIdPlaceholder;
  // The search resumes after the digits just inserted, so each placeholder is replaced once and
  // the loop ends; a template without one is returned unchanged.
  for (size_t at = url.find(placeholder); at != std::string::npos;
       at = url.find(placeholder, at + id_decimal.size())) {
    url.replace(at, placeholder.size(), id_decimal);
  }
  return url;
}

bool AppStoreRating::RateApp() {
  std::string url = RatingUrl();
  if (url.empty()) return false;
  // The flag waits for the open: a player whose store page never opened is asked again.
  if (!engine::NativeApplication::OpenURL(url)) {
    engine::Log::Warning(engine::Str("Store rating: the store page did not open: ", url));
    return false;
  }
  engine::UserDefaults::SetBool(kHasRatedKey, true);
  // Comes after SetBool so that the new flag is part of what is synchronized.
  engine::UserDefaults::Synchronize();
  return true;
}

}  // namespace cindral

extern "C" {
bool StoreRatingHasRatedApp() { return cindral::AppStoreRating::HasRatedApp(); }
bool StoreRatingRateApp() { return cindral::AppStoreRating::RateApp(); }
}
