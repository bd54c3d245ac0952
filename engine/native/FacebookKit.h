#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Stand-in for the Facebook sharing kit: initialisation with the application id from the
// native configuration ("facebook.appId"), the app-activation report and link sharing. Nothing
// is shown or sent; requests are recorded and answered as scripted, at the end of a later
// frame. While the share sheet is up the kit hides the game (its hide callback gets false,
// then true before the result). Per World, main thread.
class FacebookKit {
 public:
  struct ShareRequest {
    std::string content_url;
    std::string title;
    std::string description;
    std::string photo_url;
  };
  struct ShareResult {
    bool cancelled = false;
    std::string error;  // empty on success
    std::string post_id;
  };

  FacebookKit() = delete;

  static constexpr const char* kAppIdKey = "facebook.appId";

  static bool IsInitialized();
  // Initialises unless scripted to fail or the application id is missing (logged); either
  // way on_init_complete runs, a frame later.
  static void Init(std::function<void()> on_init_complete, std::function<void(bool)> on_hide_game);
  static void ActivateApp();
  // Answers with the scripted result (an error result when the kit is not initialised).
  static void ShareLink(const ShareRequest& request,
                        std::function<void(const ShareResult&)> callback);

  // Scripting: how the next initialisations and shares end, after how many frames (defaults:
  // initialised after 1, shared with post id "post-1" after 1).
  static void ScriptInit(bool succeeds, int frames);
  static void ScriptShare(ShareResult result, int frames);
  // What was asked.
  static int InitRequests();
  static int AppActivations();
  static const std::vector<ShareRequest>& Shares();
};

}  // namespace engine
