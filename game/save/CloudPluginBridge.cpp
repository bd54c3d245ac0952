/*
 * Forwards cloud requests to the native plug-in behind a cached availability answer. IsAvailable
 * asks the plug-in once per World and keeps the result in an atomic; the other calls go through
 * it, except MoveFileToCloud, which reads the atomic alone so that the save writer can use it off
 * the main thread. IsAvailable must therefore have run in the current World before an upload can
 * reach the plug-in.
 */
#include "game/save/CloudPluginBridge.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"
#include "game/frontend/Localization.h"
#include "game/save/native/iCloudPlugin.h"

namespace cindral {

namespace {

enum Availability : int { kUnknown = -1, kUnavailable = 0, kAvailable = 1 };

// Read by the save writer; reset when the World that asked goes.
std::atomic<int> g_availability{kUnknown};

struct BridgeRun : engine::WorldModule {
  // Forgets the answer along with its World, so the next World asks again.
  ~BridgeRun() override { g_availability.store(kUnknown); }
};

bool Available() { return g_availability.load() == kAvailable; }

}  // namespace

bool CloudPluginBridge::IsAvailable() {
  engine::World* world = engine::World::Current();
  if (world == nullptr) return false;
  // Both tests matter: a new World has no module yet although an answer may still be stored, and
  // the answer may have been reset by another World's module going.
  if (world->FindModule<BridgeRun>() == nullptr || g_availability.load() == kUnknown) {
    world->Module<BridgeRun>();
    g_availability.store(iCloud_IsAvailable() != 0 ? kAvailable : kUnavailable);
  }
  return Available();
}

bool CloudPluginBridge::MoveFileToCloud(const std::string& local_path) {
  // An availability not asked yet counts as no cloud here. True tells the caller that no better
  // cloud copy stands in the way.
  if (!Available()) return true;
  engine::Log::Info(engine::Str("Handing ", local_path, " to the cloud"));
  return iCloud_MoveFileToCloud(local_path.c_str());
}

void CloudPluginBridge::DeleteFile(const std::string& save_file_name) {
  if (!IsAvailable()) return;
  iCloud_DeleteFile(save_file_name.c_str());
}

void CloudPluginBridge::UpdateFromCloud(const std::string& local_folder) {
  if (!IsAvailable()) return;
  engine::Log::Info(engine::Str("Updating ", local_folder, " from the cloud"));
  iCloud_UpdateDirectoryFromCloud(local_folder.c_str());
}

bool CloudPluginBridge::IsUpdateFinished() {
  if (!IsAvailable()) return true;
  return iCloud_UpdateFilesFromCloud();
}

int32_t CloudPluginBridge::GetCloudProgress(const std::string& save_file_name) {
  if (!IsAvailable()) return 0;
  // Keeps the 32 bits of the score, so 4,199,000,000 comes out as -95,967,296. Callers test for
  // kNoCloudCopy first and compare the rest as unsigned.
  return static_cast<int32_t>(iCloud_GetProgressValue(save_file_name.c_str()));
}

void CloudPluginBridge::DisplayAlertBox(const std::string& title_key,
                                        const std::string& message_key, const std::string& yes_key,
                                        const std::string& no_key, const std::string& object_name,
                                        const std::string& method_name) {
  if (!IsAvailable()) return;
  // The locals keep the translated texts alive while the plug-in call uses their c_str() pointers.
  std::string title = Localization::Get(title_key);
  std::string message = Localization::Get(message_key);
  std::string yes = Localization::Get(yes_key);
  std::string no = Localization::Get(no_key);
  iCloud_DisplayAlertBox(title.c_str(), message.c_str(), yes.c_str(), no.c_str(),
                         object_name.c_str(), method_name.c_str());
}

}  // namespace cindral
