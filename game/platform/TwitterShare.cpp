/*
 * Runs the share flow as a chain of static steps: store the text, start the kit, log in if there
 * is no session, open the compose sheet, and report the end. The steps share one TwitterShareState
 * held by the current World, and each looks it up again because the kit's answers can arrive in
 * later frames. A failed log-in and each of the three compose results lead to RaiseShareEnded, so
 * a listener can wait for that one event. Share must store the text before it starts the log-in,
 * since the compose step reads it from the state.
 */
#include "game/platform/TwitterShare.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace cindral {

namespace {

using engine::TwitterKit;

// Per World, so that no handler or pending share outlives the game it belongs to.
struct TwitterShareState : engine::WorldModule {
  engine::Event<> share_started;
  engine::Event<> share_ended;
  // Holds what the last Init answered, and goes back to false after a failed log-in so that the
  // next share calls Init again.
  bool kit_started = false;
  std::string text;
  std::string link;
};

// Null, with an error logged, when no World is current; the callers then return early or fall back
// to the detached event.
TwitterShareState* State() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) {
    engine::Log::Error("TwitterShare needs a World");
    return nullptr;
  }
  return &world->Module<TwitterShareState>();
}

// Gives the two accessors something to return by reference when there is no World. It is one event
// for the whole process and is not raised through any World's state.
engine::Event<>& Detached() {
  static engine::Event<> detached;
  return detached;
}

}  // namespace

engine::Event<>& TwitterShare::ShareStarted() {
  TwitterShareState* state = State();
  return state != nullptr ? state->share_started : Detached();
}

engine::Event<>& TwitterShare::ShareEnded() {
  TwitterShareState* state = State();
  return state != nullptr ? state->share_ended : Detached();
}

void TwitterShare::Share(const std::string& text, const std::string& link) {
  TwitterShareState* state = State();
  if (state == nullptr) return;
  state->text = text;
  state->link = link;
  EnsureStarted();
  ComposeOrLogin();
}

void TwitterShare::EnsureStarted() {
  TwitterShareState* state = State();
  if (state == nullptr || state->kit_started) return;
  // The kit logs why it refused; the flow then ends through its failure callbacks.
  state->kit_started = TwitterKit::Init();
}

// Asks the World directly instead of through State(), so a mere query without a World gives false
// and logs no error.
bool TwitterShare::KitStarted() {
  engine::World* world = engine::World::Current();
  return world != nullptr && world->Module<TwitterShareState>().kit_started;
}

void TwitterShare::ComposeOrLogin() {
  if (std::optional<TwitterKit::Session> session = TwitterKit::ActiveSession()) {
    ComposeWithSession(*session);
    return;
  }
  // The callbacks capture nothing. The text is fetched from the state once the log-in succeeds, so
  // a Share made while the log-in is pending decides what gets composed.
  TwitterKit::LogIn([](const TwitterKit::Session& session) { ComposeWithSession(session); },
                    [](const TwitterKit::Error& error) { OnLoginFailed(error); });
}

void TwitterShare::ComposeWithSession(const TwitterKit::Session& session) {
  TwitterShareState* state = State();
  if (state == nullptr) return;
  engine::Log::Info(engine::Str("Twitter: composing as ", session.user_name));
  // Copies: the compose request must not see a later Share's text change under it.
  std::string text = state->text;
  std::string link = state->link;
  Compose(session, text, link, std::string());
}

// Raises share-started before the kit is asked, so listeners hear the start ahead of any result.
// The tweet is the text, one space and the link.
void TwitterShare::Compose(const TwitterKit::Session& session, const std::string& text,
                           const std::string& link, const std::string& image_uri) {
  ShareStarted().Invoke(nullptr);
  TwitterKit::Compose(
      session, image_uri, text + kSeparator + link, {},
      [](const std::string& tweet_id) { OnTweetSent(tweet_id); },
      [](const TwitterKit::Error& error) { OnTweetFailed(error); }, [] { OnTweetCancelled(); });
}

// Share-started has not been raised on this path, so listeners may get an end without a start.
void TwitterShare::OnLoginFailed(const TwitterKit::Error& error) {
  engine::Log::Info(
      engine::Str("Twitter: the log-in failed (", error.code, "): ", error.message));
  RaiseShareEnded();
  if (TwitterShareState* state = State()) state->kit_started = false;
}

void TwitterShare::OnTweetSent(const std::string& tweet_id) {
  engine::Log::Info(engine::Str("Twitter: tweet sent, id ", tweet_id));
  RaiseShareEnded();
}

// Unlike a failed log-in, a failed tweet leaves kit_started as it is, and the next share goes on
// with the same kit.
void TwitterShare::OnTweetFailed(const TwitterKit::Error& error) {
  engine::Log::Info(engine::Str("Twitter: the tweet failed: ", error.message));
  RaiseShareEnded();
}

void TwitterShare::OnTweetCancelled() {
  engine::Log::Info("Twitter: the tweet was cancelled");
  RaiseShareEnded();
}

void TwitterShare::RaiseShareEnded() {
  engine::Event<>& ended = ShareEnded();
  if (ended.HasHandlers()) ended.Invoke(nullptr);
}

void TwitterShare::RegisterType(engine::TypeBuilder<TwitterShare>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
