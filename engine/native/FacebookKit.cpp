/*
 * Simulates a sharing kit whose answers arrive through the frame scheduler of NativeServices. The
 * scripted outcomes, the recorded requests and the hide callback live in one FacebookState per
 * World. Init has to complete successfully before ShareLink gives the scripted result, and the
 * hide callback handed to Init is the one that later shares use.
 */
#include "engine/native/FacebookKit.h"

#include "engine/base/Log.h"
#include "engine/native/NativeConfiguration.h"
#include "engine/native/NativeServices.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class FacebookState : public WorldModule {
 public:
  bool initialized = false;
  bool init_succeeds = true;
  int init_frames = 1;
  FacebookKit::ShareResult share_result{false, "", "post-1"};
  int share_frames = 1;
  std::function<void(bool)> on_hide_game;
  int init_requests = 0;
  int activations = 0;
  std::vector<FacebookKit::ShareRequest> shares;
};

FacebookState* State() {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Error("The Facebook kit needs a World");
    return nullptr;
  }
  return &world->Module<FacebookState>();
}

const std::vector<FacebookKit::ShareRequest> kNoShares;

}  // namespace

bool FacebookKit::IsInitialized() {
  World* world = World::Current();
  return world != nullptr && world->Module<FacebookState>().initialized;
}

void FacebookKit::Init(std::function<void()> on_init_complete,
                       std::function<void(bool)> on_hide_game) {
  FacebookState* state = State();
  if (state == nullptr) return;
  ++state->init_requests;
  state->on_hide_game = std::move(on_hide_game);
  // The outcome is settled at the time of the request, so a later ScriptInit does not change an
  // initialisation under way. A missing application id overrides a scripted success.
  bool ok = state->init_succeeds;
  if (NativeConfiguration::Get(kAppIdKey).empty()) {
    Log::Error("Facebook kit: no application id is configured; the kit stays uninitialised");
    ok = false;
  }
  NativeServices::Get()->Schedule(state->init_frames, [ok, on_init_complete] {
    // The state is looked up again because the answer runs frames later. A failed repeat of Init
    // also clears an earlier success.
    if (FacebookState* now = State()) now->initialized = ok;
    if (on_init_complete) on_init_complete();
  });
}

void FacebookKit::ActivateApp() {
  if (FacebookState* state = State()) ++state->activations;
}

void FacebookKit::ShareLink(const ShareRequest& request,
                            std::function<void(const ShareResult&)> callback) {
  FacebookState* state = State();
  if (state == nullptr) return;
  // Recorded before the initialisation check, so refused requests show up in Shares() too.
  state->shares.push_back(request);
  NativeServices* services = NativeServices::Get();
  if (!state->initialized) {
    services->Schedule(0, [callback] {
      if (callback) callback(ShareResult{false, "The Facebook kit is not initialised", ""});
    });
    return;
  }
  // Copies are taken so that a later Init or ScriptShare cannot alter a share already under way.
  std::function<void(bool)> hide = state->on_hide_game;
  ShareResult result = state->share_result;
  services->Schedule(0, [hide] {
    if (hide) hide(false);
  });
  // Even with 0 share frames the game is hidden first and shown again after, since answers due in
  // the same frame run in the order they were scheduled.
  services->Schedule(state->share_frames, [hide, result, callback] {
    if (hide) hide(true);
    if (callback) callback(result);
  });
}

void FacebookKit::ScriptInit(bool succeeds, int frames) {
  if (FacebookState* state = State()) {
    state->init_succeeds = succeeds;
    state->init_frames = frames < 0 ? 0 : frames;
  }
}

void FacebookKit::ScriptShare(ShareResult result, int frames) {
  if (FacebookState* state = State()) {
    state->share_result = std::move(result);
    state->share_frames = frames < 0 ? 0 : frames;
  }
}

int FacebookKit::InitRequests() {
  World* world = World::Current();
  return world != nullptr ? world->Module<FacebookState>().init_requests : 0;
}

int FacebookKit::AppActivations() {
  World* world = World::Current();
  return world != nullptr ? world->Module<FacebookState>().activations : 0;
}

const std::vector<FacebookKit::ShareRequest>& FacebookKit::Shares() {
  World* world = World::Current();
  return world != nullptr ? world->Module<FacebookState>().shares : kNoShares;
}

}  // namespace engine
