#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// The game's one contact with Game Center: the local player's sign-in once a launch, the
// signed-in test, achievement reports and the achievements view. Reports made before the
// player is signed in wait, and each is sent once the sign-in succeeds. The instance and the
// waiting reports belong to the current World.
class AchievementService : public engine::Behaviour {
 public:
  // The service of this run; null before one woke.
  static AchievementService* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Switches the platform's own completion banner off, then signs in unless signed in already.
  static void Authenticate();
  static bool IsAuthenticated();
  static void UnlockAchievement(const std::string& identifier);
  static void ReportProgress(const std::string& identifier, float percent);
  static void ShowAchievements();
  // Reports waiting for the sign-in.
  static int PendingReports();

  static void RegisterType(engine::TypeBuilder<AchievementService>& t);

 private:
  static void SendPending();
};

}  // namespace cindral
