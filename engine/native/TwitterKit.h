#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Stand-in for the Twitter sharing kit: initialisation with the consumer key and secret from
// the native configuration ("twitter.consumerKey", "twitter.consumerSecret"; refused, with an
// error naming what is missing and never its value, when either is empty), the current
// session, log-in and the compose sheet. Nothing is shown or sent: requests are recorded and
// answered as scripted, at the end of a later frame. Per World, main thread.
class TwitterKit {
 public:
  struct Session {
    std::string user_name;
    std::string user_id;
  };
  struct Error {
    int code = 0;
    std::string message;
  };
  enum class Outcome { kSent, kFailed, kCancelled };
  struct ComposeRequest {
    std::string user_name;
    std::string image_uri;
    std::string text;
    std::vector<std::string> hashtags;
  };

  TwitterKit() = delete;

  static constexpr const char* kConsumerKeyKey = "twitter.consumerKey";
  static constexpr const char* kConsumerSecretKey = "twitter.consumerSecret";
  // The error code of requests made before a successful initialisation.
  static constexpr int kNotInitialized = -1;

  // True when the kit started (keys present).
  static bool Init();
  static bool IsInitialized();
  static std::optional<Session> ActiveSession();
  // A successful log-in makes the scripted session the active one.
  static void LogIn(std::function<void(const Session&)> success,
                    std::function<void(const Error&)> failure);
  static void Compose(const Session& session, const std::string& image_uri, const std::string& text,
                      const std::vector<std::string>& hashtags,
                      std::function<void(const std::string& tweet_id)> sent,
                      std::function<void(const Error&)> failed, std::function<void()> cancelled);

  // Scripting (defaults: log-in succeeds after 1 frame as "player"; a tweet is sent after 1
  // frame as "tweet-1").
  static void ScriptLogIn(bool succeeds, int frames);
  static void ScriptLogIn(bool succeeds, int frames, Error error);
  static void ScriptCompose(Outcome outcome, int frames);
  static void ScriptCompose(Outcome outcome, int frames, Error error);
  static void SetActiveSession(std::optional<Session> session);
  // What was asked.
  static int InitRequests();
  static int LogInRequests();
  static const std::vector<ComposeRequest>& Composed();
};

}  // namespace engine
