/*
 * Plays the social platform from state kept in the current World. A request records itself in
 * SocialState and hands its answer to NativeServices, which runs it at the end of a frame, so
 * callbacks do not run inside the call that asked. Actions without a World log an error and do
 * nothing, whereas the queries quietly return false, zero or an empty list.
 */
#include "engine/native/Social.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/native/NativeServices.h"
#include "engine/native/SocialState.h"

namespace engine {
namespace {
// Gives Reports something to refer to when there is no World.
const std::vector<Social::ProgressReport> kNoReports;
}

SocialState* SocialState::Get(const char* what) {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Error(Str("Social::", what, " needs a World"));
    return nullptr;
  }
  return &world->Module<SocialState>();
}

void Social::Authenticate(std::function<void(bool)> callback) {
  SocialState* state = SocialState::Get("Authenticate");
  if (state == nullptr) return;
  ++state->sign_in_requests;
  // The outcome is fixed when the request is made; a later ScriptSignIn affects later requests.
  bool accepted = state->script_accepts;
  NativeServices::Get()->Schedule(state->script_frames, [accepted, callback] {
    // The state is looked up again when the answer runs, so no pointer into a World is held across
    // frames.
    SocialState* now = SocialState::Get("Authenticate");
    if (now == nullptr) return;
    // Set before the callback, so that LocalUserAuthenticated already agrees with the value the
    // callback receives.
    now->authenticated = accepted;
    Log::Info(accepted ? "Social: the local user signed in" : "Social: the sign-in failed");
    if (callback) callback(accepted);
  });
}

bool Social::LocalUserAuthenticated() {
  World* world = World::Current();
  return world != nullptr && world->Module<SocialState>().authenticated;
}

void Social::ReportProgress(const std::string& achievement_id, double percent,
                            std::function<void(bool)> callback) {
  SocialState* state = SocialState::Get("ReportProgress");
  if (state == nullptr) return;
  // Judged at the time of the call: a sign-in still waiting for its answer does not count. Refused
  // reports are recorded as well.
  bool accepted = state->authenticated;
  state->reports.push_back({achievement_id, percent, accepted});
  if (callback) NativeServices::Get()->Schedule(0, [accepted, callback] { callback(accepted); });
}

void Social::ShowAchievementsUI() {
  if (SocialState* state = SocialState::Get("ShowAchievementsUI")) ++state->views_shown;
}

void Social::ScriptSignIn(bool accepted, int frames) {
  if (SocialState* state = SocialState::Get("ScriptSignIn")) {
    state->script_accepts = accepted;
    // A negative delay becomes 0, the end of the current frame.
    state->script_frames = frames < 0 ? 0 : frames;
  }
}

void Social::SignOut() {
  // A sign-in already scheduled still runs and sets the flag again.
  if (SocialState* state = SocialState::Get("SignOut")) state->authenticated = false;
}

int Social::SignInRequests() {
  World* world = World::Current();
  return world != nullptr ? world->Module<SocialState>().sign_in_requests : 0;
}

const std::vector<Social::ProgressReport>& Social::Reports() {
  World* world = World::Current();
  return world != nullptr ? world->Module<SocialState>().reports : kNoReports;
}

int Social::AchievementViewsShown() {
  World* world = World::Current();
  return world != nullptr ? world->Module<SocialState>().views_shown : 0;
}

}  // namespace engine
