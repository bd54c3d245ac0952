/*
 * Keeps local save files and their iCloud copies in step and exposes this through C functions.
 * Load binds the shared state to the current native services and starts a metadata query; its
 * notifications sort the listed files into downloaded and downloading. An update waits for the
 * first listing and for pending downloads, then resolves conflicts and copies files that are
 * missing or behind into the local folder. Which copy is ahead is decided by the score in the save
 * header. One recursive mutex guards the state, because the save writer's thread also calls in.
 */
#include "game/save/native/iCloudPlugin.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/native/CloudDocuments.h"
#include "engine/native/CloudMetadataQuery.h"
#include "engine/native/NativeAlert.h"
#include "engine/native/NativeApplication.h"
#include "engine/native/NativeMessageBridge.h"
#include "engine/native/NativeServices.h"
#include "game/save/native/PluginUtils.h"

namespace cindral {

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::Str;

constexpr const char* kSavePattern = "*.save";
constexpr const char* kTemporaryName = "temp.save";

// One instance serves the whole process and is read and changed under Mutex(). Downloaded and
// downloading entries are full paths, while cloud_file_names and seen_in_cloud hold bare names, so
// the right form must be used when looking something up.
struct PluginState {
  uint64_t world_id = 0;
  std::shared_ptr<engine::CloudDocuments> service;
  std::string temporary_folder;
  std::string cloud_documents_path;  // empty while the cloud is unavailable
  std::vector<std::string> files_downloaded;
  std::vector<std::string> files_downloading;
  std::vector<std::string> cloud_file_names;
  // Names listed in the cloud at some point: only these may be deleted locally when they go.
  std::set<std::string> seen_in_cloud;
  std::unique_ptr<engine::CloudMetadataQuery> metadata_query;
  bool query_gathered = false;
  // Stays set after a finished update, so a later call runs again on the same folder.
  std::optional<std::string> waiting_to_update_directory;
  engine::ScopedSubscription foreground;
};

// Recursive because locked methods call each other, for instance GetProgressValue_FileName,
// Resolve and GetProgressValue. Allocated once and not deleted, so it still exists when static
// objects are destroyed at exit.
std::recursive_mutex& Mutex() {
  static auto* mutex = new std::recursive_mutex();
  return *mutex;
}

PluginState& State() {
  static auto* state = new PluginState();
  return *state;
}

using Lock = std::lock_guard<std::recursive_mutex>;

void StopQuery(PluginState& s) {
  if (s.metadata_query != nullptr) s.metadata_query->Stop();
  s.metadata_query.reset();
}

// Puts back the unbound state: service, folders, names seen and the foreground subscription all
// go, and world_id returns to 0 so that Load can bind again.
void Reset(PluginState& s) {
  StopQuery(s);
  s = PluginState();
}

std::string FileName(const std::string& path) { return fs::path(path).filename().string(); }

std::string Join(const std::string& folder, const std::string& name) {
  return (fs::path(folder) / name).string();
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

void AddOnce(std::vector<std::string>& list, const std::string& item) {
  if (!Contains(list, item)) list.push_back(item);
}

// The container's Documents folder as the service gives it now.
std::string ContainerDocuments(const PluginState& s) {
  if (s.service == nullptr) return std::string();
  std::string container = s.service->UbiquityContainerPath();
  return container.empty() ? std::string() : Join(container, "Documents");
}

// Copies src to the plug-in's temporary file, replacing an old one; the path or empty.
std::string CopyToTemporary(const PluginState& s, const std::string& src, std::string* error) {
  std::string temp = Join(s.temporary_folder, kTemporaryName);
  std::error_code ec;
  fs::create_directories(s.temporary_folder, ec);
  // copy_file without options fails when the target exists, so the old temporary file has to go
  // first. An error here is overwritten by the result of the copy.
  fs::remove(temp, ec);
  if (!fs::copy_file(src, temp, ec)) {
    if (error != nullptr) *error = ec.message();
    return std::string();
  }
  return temp;
}

// The header as the plug-in reads it: word 0 is 2, word 5 the sum of words 0 to 4.
bool HeaderScore(const std::string& bytes, uint32_t& score) {
  uint32_t w[6] = {};
  for (int i = 0; i < 6; ++i)
    for (int b = 0; b < 4; ++b) {
      // Words are stored least significant byte first: the bytes 02 01 00 00 give 2 + 256 = 258.
      // Bytes past the end count as zero, so an empty text gives word 0 = 0 and is rejected below.
      size_t at = static_cast<size_t>(i * 4 + b);
      uint32_t byte = at < bytes.size() ? static_cast<unsigned char>(bytes[at]) : 0u;
      w[i] |= byte << (8 * b);
    }
  // The words 2, 10, 20, 30, 400 need 462 as the sixth word and then give the score 400. The sum
  // wraps in 32 bits like any unsigned addition.
  if (w[0] != 2 || w[5] != w[0] + w[1] + w[2] + w[3] + w[4]) return false;
  score = w[4];
  return true;
}

// Reads the six header words, 24 bytes at most; a shorter file gives a shorter text, and one that
// cannot be opened an empty text.
std::string ReadHead(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string head(24, '\0');
  if (!in) return std::string();
  in.read(head.data(), 24);
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

bool HasValidHeader(const std::string& path) {
  uint32_t score = 0;
  return HeaderScore(ReadHead(path), score);
}

// The caller must hold the mutex. Starting over clears the lists and query_gathered, so updates
// wait for the new query's first listing; names seen in the cloud are kept.
void InitialiseLocked(PluginState& s) {
  std::string url = ContainerDocuments(s);
  if (url.empty()) {
    Log::Info("iCloudPlugin iCloud is not available.");
    return;
  }
  Log::Info(Str("iCloudPlugin iCloudURL is: ", url));
  if (!engine::FileUtil::Exists(url)) engine::FileUtil::CreateDirectories(url);
  s.cloud_documents_path = url;
  s.files_downloaded.clear();
  s.files_downloading.clear();
  s.cloud_file_names.clear();
  s.query_gathered = false;
  s.metadata_query = std::make_unique<engine::CloudMetadataQuery>(s.service, url, kSavePattern);
  // Captures nothing and goes through the public method, which takes the lock and looks up the
  // state itself, so no pointer to the state can go stale in the handler.
  auto on_update = [](engine::Object*, const engine::EventArgs&) {
    iCloudPlugin::MetadataQueryDidUpdateNotification();
  };
  s.metadata_query->GatheringFinished.Add(on_update);
  s.metadata_query->Updated.Add(on_update);
  s.metadata_query->Start();
}

}  // namespace

void iCloudPlugin::Load() {
  engine::NativeServices* services = engine::NativeServices::Get();
  if (services == nullptr) return;
  Lock lock(Mutex());
  PluginState& s = State();
  // The same services are already bound, which makes repeated calls cheap and keeps the lists
  // gathered so far.
  if (s.world_id == services->Id()) return;
  Reset(s);
  s.world_id = services->Id();
  s.service = services->Documents();
  s.temporary_folder = engine::Application::TemporaryCachePath();
  services->AddShutdownHandler([] {
    Lock inner(Mutex());
    Reset(State());
  });
  s.foreground = engine::NativeApplication::WillEnterForeground().Add(
      [](engine::Object*, const engine::EventArgs&) {
        iCloudPlugin::ApplicationWillEnterForeground();
      });
  InitialiseLocked(s);
}

void iCloudPlugin::InitialiseiCloudAccess() {
  Lock lock(Mutex());
  InitialiseLocked(State());
}

// Compares the container now with the one recorded and acts on three changes: it became available,
// its path changed, or it went away. An unchanged path leaves the running query alone.
void iCloudPlugin::ApplicationWillEnterForeground() {
  Lock lock(Mutex());
  PluginState& s = State();
  std::string url = ContainerDocuments(s);
  if (!url.empty() && s.cloud_documents_path.empty()) {
    InitialiseLocked(s);
  } else if (!url.empty() && url != s.cloud_documents_path) {
    StopQuery(s);  // another account
    InitialiseLocked(s);
  } else if (url.empty() && !s.cloud_documents_path.empty()) {
    s.cloud_documents_path.clear();  // the cloud was switched off
    StopQuery(s);
  }
}

void iCloudPlugin::MetadataQueryDidUpdateNotification() {
  Lock lock(Mutex());
  PluginState& s = State();
  if (s.metadata_query == nullptr) return;
  s.metadata_query->DisableUpdates();
  Log::Info(Str("iCloudPlugin MetadataQueryDidUpdateNotification resultCount: ",
                s.metadata_query->ResultCount()));
  // The lists are rebuilt from the full result set and not patched, so names that left the cloud
  // drop out; seen_in_cloud keeps them, which is how an update notices a deletion.
  s.files_downloaded.clear();
  s.files_downloading.clear();
  s.cloud_file_names.clear();
  for (const engine::CloudMetadataItem& item : s.metadata_query->Results()) {
    s.cloud_file_names.push_back(item.name);
    s.seen_in_cloud.insert(item.name);
    if (item.status == engine::CloudDownloadStatus::kCurrent) {
      s.files_downloaded.push_back(item.path);
    } else if (item.is_downloading) {
      s.files_downloading.push_back(item.path);
    } else {
      Log::Info(Str("iCloudPlugin Start downloading: ", item.name));
      std::string error;
      // A file whose download cannot be started enters neither list, so it does not hold up
      // UpdateFilesFromCloud.
      if (s.service->StartDownloading(item.path, &error)) {
        s.files_downloading.push_back(item.path);
      } else {
        Log::Info(Str("iCloudPlugin Error occurred starting download of ", item.name,
                      " from iCloud: ", error));
      }
    }
  }
  s.query_gathered = true;
  if (s.files_downloading.empty()) Log::Info("iCloudPlugin All files downloaded");
  s.metadata_query->EnableUpdates();
}

std::string iCloudPlugin::GetCloudDocumentsPath() {
  Lock lock(Mutex());
  return State().cloud_documents_path;
}

void iCloudPlugin::SetWaitingToUpdateDirectory(const std::string& path) {
  Lock lock(Mutex());
  State().waiting_to_update_directory = path;
}

// Gives 0 for an empty path, a missing file and an invalid header alike, so in comparisons a
// damaged file counts as having no progress.
uint32_t iCloudPlugin::GetProgressValue(const std::string& path) {
  Lock lock(Mutex());
  PluginState& s = State();
  uint32_t result = 0;
  if (path.empty() || !engine::FileUtil::Exists(path)) return result;
  std::string head;
  if (s.service != nullptr) {
    s.service->CoordinateReading(path, [&](const std::string& u) { head = ReadHead(u); });
  } else {
    head = ReadHead(path);
  }
  uint32_t score = 0;
  if (HeaderScore(head, score)) result = score;
  return result;
}

uint32_t iCloudPlugin::GetProgressValue_FileName(const std::string& file_name) {
  Lock lock(Mutex());
  PluginState& s = State();
  if (s.cloud_documents_path.empty()) return kNoCloudCopy;
  std::string path = Join(s.cloud_documents_path, file_name);
  if (Contains(s.files_downloaded, path)) {
    // Settles conflicts first, so that the score is read from the version that remains.
    Resolve(path);
    return GetProgressValue(path);
  }
  if (Contains(s.cloud_file_names, file_name)) return 0;  // listed, not downloaded yet
  return kNoCloudCopy;
}

void iCloudPlugin::Resolve(const std::string& cloud_path) {
  Lock lock(Mutex());
  PluginState& s = State();
  if (s.service == nullptr) return;
  std::vector<engine::CloudFileVersion> conflicts =
      s.service->UnresolvedConflictVersions(cloud_path);
  if (conflicts.empty()) return;
  Log::Info(Str("Conflicting versions found for: ", FileName(cloud_path)));
  engine::CloudFileVersion current = s.service->CurrentVersion(cloud_path);
  // Without a valid current version the path itself stands for it, marked as current, so the
  // comparison has a starting point and a win by it needs no replacement.
  if (!current.IsValid()) {
    current.path = cloud_path;
    current.is_current = true;
  }
  engine::CloudFileVersion best = current;
  uint32_t best_score = GetProgressValue(current.path);
  Log::Info(Str("iCloud 'Current' version progress: ", best_score));
  for (const engine::CloudFileVersion& version : conflicts) {
    uint32_t score = GetProgressValue(version.path);
    Log::Info(Str("Other version progress: ", score));
    // Ties keep the earlier candidate, so the current version wins a tie.
    if (score > best_score) {
      best = version;
      best_score = score;
    }
  }
  Log::Info(Str("Winning version progress: ", best_score));
  if (!best.is_current) {
    Log::Info("Replace current version with winning version");
    s.service->CoordinateWriting(current.path, [&](const std::string& u) {
      std::string error;
      if (!s.service->ReplaceItemWithVersion(best, u, &error))
        Log::Warning(Str("iCloudPlugin replacing with the winning version failed: ", error));
    });
  }
  // Must follow the replacement, because the winner may itself be one of the versions removed
  // here.
  s.service->CoordinateWriting(current.path, [&](const std::string& u) {
    std::string error;
    s.service->RemoveOtherVersions(u, &error);
  });
  for (const engine::CloudFileVersion& version :
       s.service->UnresolvedConflictVersions(current.path))
    s.service->SetResolved(version);
}

void iCloudPlugin::ResolveAll() {
  Lock lock(Mutex());
  PluginState& s = State();
  // An index and a copied path are used because a notification on this same thread could pass the
  // recursive mutex and rebuild the list during Resolve; an iterator or reference could then
  // dangle.
  for (size_t i = 0; i < s.files_downloaded.size(); ++i) {
    std::string path = s.files_downloaded[i];
    Resolve(path);
  }
}

// Returns false in one case, when the cloud copy has more progress than the local file; other
// failures are logged and still give true.
bool iCloudPlugin::MoveFileToCloud(const std::string& local_path) {
  Lock lock(Mutex());
  PluginState& s = State();
  Log::Info(Str("iCloudPlugin MoveFileToCloud from: ", local_path));
  std::string cloud_path = s.cloud_documents_path.empty()
                               ? std::string()
                               : Join(s.cloud_documents_path, FileName(local_path));
  Log::Info(Str("iCloudPlugin MoveFileToCloud to: ", cloud_path));
  if (!engine::FileUtil::Exists(local_path)) {
    // Reported as reached, as the game expects; nothing was uploaded.
    Log::Warning(Str("Source file does not exist: ", local_path));
    return true;
  }
  if (s.service == nullptr || cloud_path.empty()) {
    Log::Warning("iCloudPlugin setUbiqitous error: the cloud container is not available");
    return true;
  }
  if (engine::FileUtil::Exists(cloud_path)) {
    Resolve(cloud_path);
    // Equal scores go on to the upload: 500 against 500 replaces the cloud file, 500 against 501
    // does not.
    if (GetProgressValue(local_path) < GetProgressValue(cloud_path)) {
      Log::Info("iCloudPlugin cloud file has more progress, not replacing");
      return false;
    }
    Log::Info("iCloudPlugin Replacing existing file");
    s.service->CoordinateWriting(cloud_path, [&](const std::string& u) {
      std::string error;
      std::string temp = CopyToTemporary(s, local_path, &error);
      std::string resulting;
      bool ok = !temp.empty() && s.service->ReplaceItem(u, temp, &resulting, &error);
      if (ok && resulting != cloud_path) {
        Log::Info(Str("iCloudPlugin replaceItemAtURL changed path to: ", resulting));
      } else if (!ok) {
        Log::Warning(Str("iCloudPlugin replaceItemAtURL error: ", error));
      } else {
        // Recorded at once, without waiting for the next notification, so lookups by name find the
        // file already.
        AddOnce(s.files_downloaded, cloud_path);
        std::erase(s.files_downloading, cloud_path);
      }
    });
    return true;
  }
  std::string error;
  if (!s.service->SetUbiquitous(local_path, cloud_path, &error)) {
    // Still reported as reached, as the game expects; nothing was uploaded.
    Log::Warning(Str("iCloudPlugin setUbiqitous error: ", error));
  } else {
    AddOnce(s.files_downloaded, cloud_path);
    std::erase(s.files_downloading, cloud_path);
  }
  return true;
}

// Can be called again while it gives false, which means the first listing or a download is still
// pending. True means finished or no folder set; single files that fail are logged and do not
// change the result.
bool iCloudPlugin::UpdateFilesFromCloud() {
  Lock lock(Mutex());
  PluginState& s = State();
  if (!s.waiting_to_update_directory) return true;
  if (!s.query_gathered || !s.files_downloading.empty()) return false;
  const std::string& local_folder = *s.waiting_to_update_directory;

  // Deletions made on another device: only names this device saw listed and that are gone now.
  // An empty listing may only mean that the container is not indexed yet.
  if (!s.cloud_file_names.empty()) {
    for (const std::string& name : engine::FileUtil::ListFiles(local_folder)) {
      if (!engine::CloudDocuments::MatchesPattern(name, kSavePattern, false)) continue;
      // With a.save and b.save seen earlier and a.save alone listed now, a local b.save is
      // deleted, while a c.save that was not seen in the cloud stays.
      if (Contains(s.cloud_file_names, name) || s.seen_in_cloud.count(name) == 0) continue;
      std::string path = Join(local_folder, name);
      Log::Info(Str("iCloudPlugin UpdateFilesFromCloud delete local file: ", path));
      engine::FileUtil::Remove(path);
      s.seen_in_cloud.erase(name);
    }
  }

  // Comes before the copying, so that the scores and contents used below are those left after
  // conflicts are settled.
  ResolveAll();

  for (size_t i = 0; i < s.files_downloaded.size(); ++i) {
    std::string cloud_path = s.files_downloaded[i];
    Log::Info(Str("filesDownloaded[", i, "] = ", cloud_path));
    std::string local_path = Join(local_folder, FileName(cloud_path));
    if (!engine::FileUtil::Exists(cloud_path)) continue;
    if (engine::FileUtil::Exists(local_path)) {
      // A tie keeps the local file: 500 against 500 copies nothing, local 400 against cloud 500
      // goes on.
      if (GetProgressValue(local_path) >= GetProgressValue(cloud_path)) continue;
      Log::Info(Str("iCloudPlugin Update from cloud: ", local_path));
      // An invalid header scored 0 above, so any positive cloud score leads here.
      if (!HasValidHeader(local_path)) {
        // A damaged local file is kept beside the copy that replaces it.
        std::string backup = local_path + ".damaged";
        std::error_code ec;
        fs::copy_file(local_path, backup, fs::copy_options::overwrite_existing, ec);
        Log::Warning(Str("iCloudPlugin the local file is damaged; it is kept as ", backup));
      }
      s.service->CoordinateReading(cloud_path, [&](const std::string& u) {
        std::string error;
        std::string temp = CopyToTemporary(s, u, &error);
        std::string resulting;
        bool ok = !temp.empty() && s.service->ReplaceItem(local_path, temp, &resulting, &error);
        if (ok && resulting != local_path)
          Log::Info(Str("iCloudPlugin replaceItemAtURL changed path to: ", resulting));
        if (!ok) Log::Warning(Str("iCloudPlugin replaceItemAtURL error: ", error));
      });
    } else {
      Log::Info(Str("iCloudPlugin copy: ", cloud_path, " to ", local_path));
      s.service->CoordinateReading(cloud_path, [&](const std::string& u) {
        std::string error;
        if (!s.service->CopyItem(u, local_path, &error))
          Log::Warning(Str("iCloudPlugin copyItemAtURL error: ", error));
      });
    }
  }
  return true;
}

void iCloudPlugin::DeleteFile(const std::string& file_name) {
  Lock lock(Mutex());
  PluginState& s = State();
  std::string path =
      s.cloud_documents_path.empty() ? std::string() : Join(s.cloud_documents_path, file_name);
  Log::Info(Str("iCloudPlugin DeleteFile: ", path));
  if (path.empty() || !engine::FileUtil::Exists(path) || s.service == nullptr) {
    Log::Info("iCloudPlugin DeleteFile: File does not exist");
    return;
  }
  s.service->CoordinateWriting(path, [&](const std::string& u) {
    std::string error;
    s.service->RemoveItem(u, &error);
    std::erase(s.files_downloaded, u);
    std::erase(s.files_downloading, u);
  });
  // Without this, a new local save of the same name could be taken for one deleted on another
  // device and be removed by a later update.
  s.seen_in_cloud.erase(file_name);
}

void iCloudPlugin::DisplayAlertBox(const std::string& title, const std::string& message,
                                   const std::string& yes_text, const std::string& no_text,
                                   const std::string& callback_object,
                                   const std::string& callback_method) {
  Log::Info(Str("DisplayAlertBox: ", title, ", ", message, ", ", yes_text, ", ", no_text, ", ",
                callback_object, ", ", callback_method));
  // Builds one handler per button. The names are captured by value because the handler may run
  // after this call has returned; text may stay a pointer since it refers to a string literal.
  auto answer = [callback_object, callback_method](const char* text) {
    return [callback_object, callback_method, text] {
      Log::Info(Str("SendMessage: ", callback_object, ", ", callback_method, ", ", text));
      engine::NativeMessageBridge::SendMessage(callback_object, callback_method, text);
    };
  };
  engine::NativeAlert::Alert alert;
  alert.title = title;
  alert.message = message;
  alert.actions.push_back({yes_text, answer("true")});
  alert.actions.push_back({no_text, answer("false")});
  engine::NativeAlert::Present(std::move(alert));
}

}  // namespace cindral

using cindral::iCloudPlugin;
using cindral::PluginUtils;

extern "C" {

int iCloud_IsAvailable() {
  iCloudPlugin::Load();
  return iCloudPlugin::GetCloudDocumentsPath().empty() ? 0 : 1;
}

bool iCloud_UpdateFilesFromCloud() {
  iCloudPlugin::Load();
  return iCloudPlugin::UpdateFilesFromCloud();
}

// Remembers the folder, so after a false result iCloud_UpdateFilesFromCloud can continue with it
// without being given the path again.
bool iCloud_UpdateDirectoryFromCloud(const char* local_folder) {
  iCloudPlugin::Load();
  iCloudPlugin::SetWaitingToUpdateDirectory(PluginUtils::CharToString(local_folder));
  return iCloudPlugin::UpdateFilesFromCloud();
}

// Also called on the save writer's thread: it must not bind to a World.
bool iCloud_MoveFileToCloud(const char* local_path) {
  return iCloudPlugin::MoveFileToCloud(PluginUtils::CharToString(local_path));
}

void iCloud_DeleteFile(const char* file_name) {
  iCloudPlugin::Load();
  iCloudPlugin::DeleteFile(PluginUtils::CharToString(file_name));
}

// Takes a bare file name, not a path; it is looked up in the container's Documents folder.
uint32_t iCloud_GetProgressValue(const char* file_name) {
  iCloudPlugin::Load();
  return iCloudPlugin::GetProgressValue_FileName(PluginUtils::CharToString(file_name));
}

void iCloud_DisplayAlertBox(const char* title, const char* message, const char* yes_text,
                            const char* no_text, const char* callback_object,
                            const char* callback_method) {
  iCloudPlugin::Load();
  iCloudPlugin::DisplayAlertBox(
      PluginUtils::CharToString(title), PluginUtils::CharToString(message),
      PluginUtils::CharToString(yes_text), PluginUtils::CharToString(no_text),
      PluginUtils::CharToString(callback_object), PluginUtils::CharToString(callback_method));
}

}  // extern "C"
