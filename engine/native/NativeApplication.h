#pragma once

#include <string>

#include "engine/base/Event.h"

namespace engine {

// The application notifications native plug-ins observe. Launch has finished by the time any
// game code runs, so a plug-in that starts observing then does its launch work at once; the
// foreground and resign-active notifications are posted by the player (or a test) when the app
// changes state. Per World, main thread.
class NativeApplication {
 public:
  NativeApplication() = delete;

  static Event<EventArgs>& WillEnterForeground();
  static Event<EventArgs>& WillResignActive();

  static void PostWillEnterForeground();
  static void PostWillResignActive();

  // The shared application's URL opening: recorded (Application::OpenedUrls) and answered with
  // the scripted result (true until scripted otherwise).
  static bool OpenURL(const std::string& url);
  static void ScriptOpenURLResult(bool opens);
};

}  // namespace engine
