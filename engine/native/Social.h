#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Stand-in for the social platform (Game Center active): the local user's sign-in,
// achievement progress and the achievements view. Nothing is shown or sent: requests are
// recorded, and the sign-in answers as scripted, some frames later, at the end of a frame.
// Per World, main thread.
class Social {
 public:
  struct ProgressReport {
    std::string achievement_id;
    double percent;
    bool accepted;  // false when the user was not signed in
  };

  Social() = delete;

  // Asks the local user to sign in; callback (may be empty) gets the outcome.
  static void Authenticate(std::function<void(bool)> callback);
  static bool LocalUserAuthenticated();
  // Reports progress (0..100) of an achievement; refused while not signed in. The callback
  // (may be empty) gets whether it was taken, at the end of the frame.
  static void ReportProgress(const std::string& achievement_id, double percent,
                             std::function<void(bool)> callback);
  static void ShowAchievementsUI();

  // Scripting (tests, the player): how the next sign-ins end and after how many frames
  // (default: accepted, 1 frame); SignOut signs the user out.
  static void ScriptSignIn(bool accepted, int frames);
  static void SignOut();
  // What was asked.
  static int SignInRequests();
  static const std::vector<ProgressReport>& Reports();
  static int AchievementViewsShown();
};

}  // namespace engine
