#pragma once

#include <cstdint>
#include <string>

namespace cindral {

// The native cloud documents plug-in: mirrors the ".save" files between the local save folder
// and the Documents folder of the account's cloud container. It keeps a live listing of the
// cloud files, starts their downloads, resolves version conflicts by keeping the copy with the
// highest progress score (read from the file header), replaces cloud copies with newer local
// saves, brings the local folder up to date, deletes files, and shows the two-button alert whose
// answer goes back to a named scene object by message.
//
// Every entry point is serialised by one lock: the upload after a background save arrives on
// the save writer's thread while listing updates arrive on the main thread. Its state belongs to
// the current World (one device) and is dropped with it.
class iCloudPlugin {
 public:
  iCloudPlugin() = delete;

  // Binds the plug-in to the current World and initialises cloud access (launch is over by the
  // time the game calls anything). Main thread; the C functions call it.
  static void Load();

  static void InitialiseiCloudAccess();
  static void ApplicationWillEnterForeground();
  static void MetadataQueryDidUpdateNotification();

  // The container's Documents folder, or empty while the cloud is unavailable.
  static std::string GetCloudDocumentsPath();
  static void SetWaitingToUpdateDirectory(const std::string& path);
  // The progress score in the file's header; 0 for a missing, short or invalid file.
  static uint32_t GetProgressValue(const std::string& path);
  // For a cloud file name: its score when downloaded, 0 while listed but not downloaded, and
  // all bits set when the cloud has no such file.
  static uint32_t GetProgressValue_FileName(const std::string& file_name);
  static void Resolve(const std::string& cloud_path);
  static void ResolveAll();
  // False only when the cloud copy has strictly more progress.
  static bool MoveFileToCloud(const std::string& local_path);
  // False while the listing is being gathered or downloads are outstanding.
  static bool UpdateFilesFromCloud();
  static void DeleteFile(const std::string& file_name);
  static void DisplayAlertBox(const std::string& title, const std::string& message,
                              const std::string& yes_text, const std::string& no_text,
                              const std::string& callback_object,
                              const std::string& callback_method);

  static constexpr uint32_t kNoCloudCopy = 0xFFFFFFFFu;
};

}  // namespace cindral

// The plug-in's C functions, as the game's bridge calls them (UTF-8 strings owned by the caller).
extern "C" {
int iCloud_IsAvailable();
bool iCloud_UpdateFilesFromCloud();
bool iCloud_UpdateDirectoryFromCloud(const char* local_folder);
bool iCloud_MoveFileToCloud(const char* local_path);
void iCloud_DeleteFile(const char* file_name);
uint32_t iCloud_GetProgressValue(const char* file_name);
void iCloud_DisplayAlertBox(const char* title, const char* message, const char* yes_text,
                            const char* no_text, const char* callback_object,
                            const char* callback_method);
}
