/*
 * Plays the Twitter kit from state kept in the current World. Init checks the configured keys and
 * opens the way for the rest; log-in and compose requests are recorded, copy the scripted outcome
 * and leave their answer with NativeServices for the end of a frame. Before a successful Init they
 * answer with the not-initialised error. Without a World they log an error and run no callback.
 */
#include "engine/native/TwitterKit.h"

#include "engine/base/Log.h"
#include "engine/native/NativeConfiguration.h"
#include "engine/native/NativeServices.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// One kit's state per World. The initial values are the scripting defaults, so an unscripted
// request succeeds after one frame.
class TwitterState : public WorldModule {
 public:
  bool initialized = false;
  std::optional<TwitterKit::Session> session;
  bool log_in_succeeds = true;
  int log_in_frames = 1;
  TwitterKit::Error log_in_error{401, "The log-in was refused"};
  TwitterKit::Outcome outcome = TwitterKit::Outcome::kSent;
  int compose_frames = 1;
  TwitterKit::Error compose_error{500, "The tweet could not be sent"};
  int init_requests = 0;
  int log_in_requests = 0;
  // The last tweet number handed out. Requests refused for want of initialisation do not use one
  // up.
  int tweets = 0;
  std::vector<TwitterKit::ComposeRequest> composed;
};

// Logs when there is no World. The counters and IsInitialized look the World up themselves, so
// that merely asking stays silent.
TwitterState* State() {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Error("The Twitter kit needs a World");
    return nullptr;
  }
  return &world->Module<TwitterState>();
}

// Lives as long as the program, so scheduled refusals can use it without capturing a copy.
const TwitterKit::Error kNotStarted{TwitterKit::kNotInitialized,
                                    "The Twitter kit is not initialised"};
const std::vector<TwitterKit::ComposeRequest> kNothingComposed;

}  // namespace

bool TwitterKit::Init() {
  TwitterState* state = State();
  if (state == nullptr) return false;
  // Counted before the keys are checked, so refused attempts are included.
  ++state->init_requests;
  bool has_key = !NativeConfiguration::Get(kConsumerKeyKey).empty();
  bool has_secret = !NativeConfiguration::Get(kConsumerSecretKey).empty();
  if (!has_key || !has_secret) {
    // Names one missing item at a time: with both absent, the key is reported. The values
    // themselves stay out of the log.
    Log::Error(!has_key ? "Twitter kit: the consumer key is not configured"
                        : "Twitter kit: the consumer secret is not configured");
    // A failed repeat turns a running kit off. The session is kept but ActiveSession hides it
    // until Init succeeds again.
    state->initialized = false;
    return false;
  }
  state->initialized = true;
  return true;
}

bool TwitterKit::IsInitialized() {
  World* world = World::Current();
  return world != nullptr && world->Module<TwitterState>().initialized;
}

std::optional<TwitterKit::Session> TwitterKit::ActiveSession() {
  TwitterState* state = State();
  if (state == nullptr || !state->initialized) return std::nullopt;
  return state->session;
}

void TwitterKit::LogIn(std::function<void(const Session&)> success,
                       std::function<void(const Error&)> failure) {
  TwitterState* state = State();
  if (state == nullptr) return;
  ++state->log_in_requests;
  NativeServices* services = NativeServices::Get();
  if (!state->initialized) {
    // Even a refusal goes through the schedule, so the caller's code after LogIn runs before its
    // failure callback.
    services->Schedule(0, [failure] {
      if (failure) failure(kNotStarted);
    });
    return;
  }
  // Copied now, so that scripting the next log-in does not alter one already under way.
  bool ok = state->log_in_succeeds;
  Error error = state->log_in_error;
  services->Schedule(state->log_in_frames, [ok, error, success, failure] {
    // Fetched anew, as the World may have gone since the request; in that case neither callback
    // runs.
    TwitterState* now = State();
    if (now == nullptr) return;
    if (!ok) {
      if (failure) failure(error);
      return;
    }
    // A session set through SetActiveSession is kept and returned; "player" is used when there is
    // none.
    if (!now->session) now->session = Session{"player", "1"};
    // A copy, so a callback that replaces or clears the active session does not change the one it
    // was handed.
    Session session = *now->session;
    if (success) success(session);
  });
}

void TwitterKit::Compose(const Session& session, const std::string& image_uri,
                         const std::string& text, const std::vector<std::string>& hashtags,
                         std::function<void(const std::string&)> sent,
                         std::function<void(const Error&)> failed,
                         std::function<void()> cancelled) {
  TwitterState* state = State();
  if (state == nullptr) return;
  // Recorded ahead of the initialisation check, so Composed also lists refused requests.
  state->composed.push_back({session.user_name, image_uri, text, hashtags});
  NativeServices* services = NativeServices::Get();
  if (!state->initialized) {
    services->Schedule(0, [failed] {
      if (failed) failed(kNotStarted);
    });
    return;
  }
  Outcome outcome = state->outcome;
  Error error = state->compose_error;
  // The number is taken whatever the outcome: after a sent, a failed and another sent request, the
  // ids heard are "tweet-1" and "tweet-3".
  std::string id = "tweet-" + std::to_string(++state->tweets);
  // Captures copies of the callbacks, the id and the outcome, since the arguments are gone by the
  // time this runs. It needs nothing from the state.
  services->Schedule(state->compose_frames, [=] {
    switch (outcome) {
      case Outcome::kSent:
        if (sent) sent(id);
        break;
      case Outcome::kFailed:
        if (failed) failed(error);
        break;
      case Outcome::kCancelled:
        if (cancelled) cancelled();
        break;
    }
  });
}

// An empty Error stands for "keep the error already scripted".
void TwitterKit::ScriptLogIn(bool succeeds, int frames) { ScriptLogIn(succeeds, frames, Error()); }

void TwitterKit::ScriptCompose(Outcome outcome, int frames) {
  ScriptCompose(outcome, frames, Error());
}

void TwitterKit::ScriptLogIn(bool succeeds, int frames, Error error) {
  if (TwitterState* state = State()) {
    state->log_in_succeeds = succeeds;
    state->log_in_frames = frames < 0 ? 0 : frames;
    // Code 0 with no message leaves the stored error alone. After scripting error 89, a later
    // failure scripted without an error gives 89 again, not the default 401.
    if (error.code != 0 || !error.message.empty()) state->log_in_error = std::move(error);
  }
}

void TwitterKit::ScriptCompose(Outcome outcome, int frames, Error error) {
  if (TwitterState* state = State()) {
    state->outcome = outcome;
    state->compose_frames = frames < 0 ? 0 : frames;
    // The same rule as for log-in: an empty error keeps the previous one.
    if (error.code != 0 || !error.message.empty()) state->compose_error = std::move(error);
  }
}

void TwitterKit::SetActiveSession(std::optional<Session> session) {
  // An empty optional clears the session. This works before Init too, though ActiveSession shows
  // the result only afterwards.
  if (TwitterState* state = State()) state->session = std::move(session);
}

int TwitterKit::InitRequests() {
  World* world = World::Current();
  return world != nullptr ? world->Module<TwitterState>().init_requests : 0;
}

int TwitterKit::LogInRequests() {
  World* world = World::Current();
  return world != nullptr ? world->Module<TwitterState>().log_in_requests : 0;
}

const std::vector<TwitterKit::ComposeRequest>& TwitterKit::Composed() {
  World* world = World::Current();
  return world != nullptr ? world->Module<TwitterState>().composed : kNothingComposed;
}

}  // namespace engine
