#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/native/TwitterKit.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Posts a short text with a link through the Twitter kit: the kit is started once a run, the
// user logs in when there is no session, then the compose sheet opens. One share at a time; a
// second Share replaces the pending text and link. All state is static, kept per World; the
// component exists only so that scenes may name it.
class TwitterShare : public engine::Behaviour {
 public:
  // Between the text and the link of a tweet.
  static constexpr const char* kSeparator = " ";

  // Raised when the compose sheet is about to open.
  static engine::Event<>& ShareStarted();
  // Raised once when a share flow ends, whatever the outcome.
  static engine::Event<>& ShareEnded();

  static void Share(const std::string& text, const std::string& link);
  // Starts the kit unless it started in this run. A refused start (missing keys) is not a
  // start: the next share asks again.
  static void EnsureStarted();
  static bool KitStarted();
  static void ComposeOrLogin();
  static void ComposeWithSession(const engine::TwitterKit::Session& session);
  static void Compose(const engine::TwitterKit::Session& session, const std::string& text,
                      const std::string& link, const std::string& image_uri);

  static void OnLoginFailed(const engine::TwitterKit::Error& error);
  static void OnTweetSent(const std::string& tweet_id);
  static void OnTweetFailed(const engine::TwitterKit::Error& error);
  static void OnTweetCancelled();
  static void RaiseShareEnded();

  static void RegisterType(engine::TypeBuilder<TwitterShare>& t);
};

}  // namespace cindral
