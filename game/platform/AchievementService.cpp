/*
 * Passes achievement reports to the platform once the player is signed in and holds them in the
 * current World's module until then. ReportProgress either sends or queues; SendPending empties
 * the queue and runs after a successful sign-in, on Authenticate when already signed in, and ahead
 * of each direct report. The reporting functions are static and use the module rather than the
 * component, so they work without a service instance.
 */
#include "game/platform/AchievementService.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/native/GameCenterPlatform.h"
#include "engine/native/Social.h"
#include "engine/scene/World.h"

namespace cindral {

namespace {

struct PendingReport {
  std::string identifier;
  float percent = 0.0f;
};

// Stored per World, so a new World starts with no instance and an empty queue.
struct AchievementState : engine::WorldModule {
  engine::Ref<AchievementService> instance;
  std::vector<PendingReport> pending;
};

// Null, with an error logged, when there is no World; callers must check it. Instance and
// PendingReports look the World up themselves, so a mere query logs nothing.
AchievementState* State() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) {
    engine::Log::Error("The achievement service needs a World");
    return nullptr;
  }
  return &world->Module<AchievementState>();
}

}  // namespace

AchievementService* AchievementService::Instance() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? world->Module<AchievementState>().instance.Get() : nullptr;
}

void AchievementService::Awake() {
  AchievementState* state = State();
  if (state == nullptr) return;
  if (state->instance && state->instance.Get() != this)
    engine::Log::Warning("A second achievement service woke; it replaces the first", this);
  state->instance = this;
}

void AchievementService::OnDestroy() {
  AchievementState* state = State();
  // A service that was replaced by a later one must not clear its successor's entry when it is
  // destroyed.
  if (state != nullptr && state->instance.Get() == this) state->instance.Reset();
}

void AchievementService::Authenticate() {
  engine::GameCenterPlatform::ShowDefaultAchievementCompletionBanner(false);
  if (IsAuthenticated()) {
    SendPending();
    return;
  }
  // Captures nothing, so it does not depend on a service object still existing when the answer
  // comes. A failed sign-in leaves the queue as it is for the next attempt.
  engine::Social::Authenticate([](bool signed_in) {
    if (signed_in) SendPending();
  });
}

bool AchievementService::IsAuthenticated() { return engine::Social::LocalUserAuthenticated(); }

void AchievementService::UnlockAchievement(const std::string& identifier) {
  ReportProgress(identifier, 100.0f);
}

void AchievementService::ReportProgress(const std::string& identifier, float percent) {
  if (identifier.empty()) {
    engine::Log::Warning("An achievement report without an identifier is ignored");
    return;
  }
  if (IsAuthenticated()) {
    // Flushes first, so older reports go out before this one.
    SendPending();
    engine::Social::ReportProgress(identifier, percent, nullptr);
    return;
  }
  AchievementState* state = State();
  if (state == nullptr) return;
  // One waiting report an achievement: the platform keeps the highest progress anyway.
  auto same = std::find_if(state->pending.begin(), state->pending.end(),
                           [&](const PendingReport& r) { return r.identifier == identifier; });
  if (same != state->pending.end()) {
    // Progress never drops while waiting: 40 followed by 20 stays 40, and the entry keeps its
    // place in the queue.
    same->percent = std::max(same->percent, percent);
    return;
  }
  engine::Log::Info(engine::Str("Achievement ", identifier, " waits for the sign-in"));
  state->pending.push_back({identifier, percent});
}

void AchievementService::SendPending() {
  AchievementState* state = State();
  if (state == nullptr || state->pending.empty()) return;
  // The queue is taken out before sending, so the loop runs over a local list that no other call
  // can change. Reports are sent without a completion callback and are not queued again.
  std::vector<PendingReport> pending = std::move(state->pending);
  state->pending.clear();
  for (const PendingReport& report : pending)
    engine::Social::ReportProgress(report.identifier, report.percent, nullptr);
}

void AchievementService::ShowAchievements() {
  if (IsAuthenticated()) engine::Social::ShowAchievementsUI();
}

int AchievementService::PendingReports() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? static_cast<int>(world->Module<AchievementState>().pending.size())
                          : 0;
}

void AchievementService::RegisterType(engine::TypeBuilder<AchievementService>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
