#pragma once

#include <cstdint>
#include <string>

namespace cindral {

// The game's side of the native cloud plug-in. Every call is a no-op with a neutral answer when
// the cloud is not available; availability is asked once per run (per World) on the main
// thread and then read from any thread.
class CloudPluginBridge {
 public:
  CloudPluginBridge() = delete;

  // The plug-in's "no cloud copy" answer.
  static constexpr int32_t kNoCloudCopy = -1;

  // Main thread.
  static bool IsAvailable();
  // True without a call while unavailable (or not asked yet); else the plug-in's answer: false
  // only when the cloud holds a copy with more progress. Any thread.
  static bool MoveFileToCloud(const std::string& local_path);
  static void DeleteFile(const std::string& save_file_name);
  // Starts bringing the local folder up to date from the cloud.
  static void UpdateFromCloud(const std::string& local_folder);
  // True once the folder is up to date (at once without cloud).
  static bool IsUpdateFinished();
  // The cloud copy's progress score (an unsigned value in the word), 0 when its header is not
  // valid or it is not downloaded yet, kNoCloudCopy when there is none; 0 without cloud.
  static int32_t GetCloudProgress(const std::string& save_file_name);
  // Localises the four keys and shows the alert; the answer arrives as "true" or "false" to the
  // named method of the named object.
  static void DisplayAlertBox(const std::string& title_key, const std::string& message_key,
                              const std::string& yes_key, const std::string& no_key,
                              const std::string& object_name, const std::string& method_name);
};

}  // namespace cindral
