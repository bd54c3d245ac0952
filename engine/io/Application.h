#pragma once

#include <string>
#include <vector>

#include "engine/io/RuntimePlatform.h"
#include "engine/io/SystemLanguage.h"

namespace engine {

// How the device reaches the internet; the values are fixed.
enum class NetworkReachability {
  kNotReachable = 0,
  kReachableViaCarrierDataNetwork = 1,
  kReachableViaLocalAreaNetwork = 2,
};

// Static access to the current World's application settings and state. Paths come from the
// WorldSettings; the rest is kept per World and starts at its default in each new World.
// Without a World, getters give empty paths and defaults, and setters log a warning.
class Application {
 public:
  Application() = delete;

  static std::string PersistentDataPath();
  static std::string StreamingAssetsPath();
  // The game's data folder: as set, else the folder holding the Resources folder.
  static std::string DataPath();
  static void SetDataPath(std::string path);
  // "cache" in the persistent folder, made when first asked for; empty without a persistent
  // folder.
  static std::string TemporaryCachePath();

  // Parsed from WorldSettings::platform; unknown text gives kLinuxPlayer with a warning.
  static RuntimePlatform Platform();
  static bool IsMobilePlatform();
  static bool IsEditor();
  // True while a World exists.
  static bool IsPlaying();
  // Parsed from WorldSettings::system_language; unknown text gives kUnknown with a warning.
  static engine::SystemLanguage SystemLanguage();

  // The game's version (default "1.0").
  static std::string Version();
  static void SetVersion(std::string version);
  // The engine layer's version.
  static std::string EngineVersion();

  // Frames a second the game asks for; -1 (the default) is the platform's own rate.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int frames_per_second);
  static bool RunInBackground();
  static void SetRunInBackground(bool run);

  // Asks the headless player to stop after this frame; nothing stops by itself.
  static void Quit();
  static bool QuitRequested();

  // Logged and recorded; never opens anything.
  static void OpenURL(const std::string& url);
  static std::vector<std::string> OpenedUrls();

  // A setting; kNotReachable until set.
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);
};

}  // namespace engine
