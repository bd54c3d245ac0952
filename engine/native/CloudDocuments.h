#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/CloudFileVersion.h"

namespace engine {

enum class CloudDownloadStatus { kNotDownloaded, kDownloading, kCurrent };

// One file of a listing of the container.
struct CloudMetadataItem {
  std::string path;
  std::string name;
  CloudDownloadStatus status = CloudDownloadStatus::kNotDownloaded;
  bool is_downloading = false;

  friend bool operator==(const CloudMetadataItem&, const CloudMetadataItem&) = default;
};

// Stand-in for the platform's cloud documents service as one device sees it. The account's
// container is a folder on disk (set with SetAccountFolder; devices given the same folder share
// it): its Documents sub-folder holds the files, and conflicting versions written by other
// devices are kept beside it. The device keeps which files it has downloaded: a file another
// device wrote is "not downloaded" here until StartDownloading has run for the set number of
// frames. Coordinated reads and writes run their accessor at once on the calling thread,
// serialised with every other coordinated access. Thread-safe: the save writer uploads from its
// own thread.
class CloudDocuments {
 public:
  CloudDocuments() = default;
  CloudDocuments(const CloudDocuments&) = delete;
  CloudDocuments& operator=(const CloudDocuments&) = delete;

  // The current World's device (made on first use); null without a World. Main thread.
  static std::shared_ptr<CloudDocuments> Current();

  // The account: the folder holding the container; empty means signed out (no container).
  void SetAccountFolder(std::string folder);
  std::string AccountFolder() const;
  // How many frames a started download takes (at least 1).
  void SetDownloadFrames(int frames);

  // The container folder, or empty when signed out.
  std::string UbiquityContainerPath() const;

  // File manager operations. Each returns false with the reason in error (when given).
  // Moves a local file into the container (the local copy is gone).
  bool SetUbiquitous(const std::string& local_path, const std::string& cloud_path,
                     std::string* error);
  bool StartDownloading(const std::string& cloud_path, std::string* error);
  // Moves `replacement` over `target`; resulting_path is where the item now is.
  bool ReplaceItem(const std::string& target, const std::string& replacement,
                   std::string* resulting_path, std::string* error);
  // Fails when `to` exists.
  bool CopyItem(const std::string& from, const std::string& to, std::string* error);
  bool RemoveItem(const std::string& path, std::string* error);

  // File versions.
  std::vector<CloudFileVersion> UnresolvedConflictVersions(const std::string& item_path);
  CloudFileVersion CurrentVersion(const std::string& item_path);
  bool ReplaceItemWithVersion(const CloudFileVersion& version, const std::string& item_path,
                              std::string* error);
  bool RemoveOtherVersions(const std::string& item_path, std::string* error);
  void SetResolved(const CloudFileVersion& version);
  // A conflicting version of the item as another device's offline edit leaves it.
  CloudFileVersion AddConflictVersion(const std::string& item_path, std::string_view bytes);

  // File coordination.
  void CoordinateReading(const std::string& path,
                         const std::function<void(const std::string& coordinated)>& accessor);
  void CoordinateWriting(const std::string& path,
                         const std::function<void(const std::string& coordinated)>& accessor);

  // The files directly in the folder whose names match the pattern ('*' and '?', any case), with
  // this device's download state, sorted by name.
  std::vector<CloudMetadataItem> List(const std::string& folder, const std::string& pattern);
  // Advances started downloads by one frame (the World's native services call it).
  void AdvanceFrame();

  static bool MatchesPattern(std::string_view name, std::string_view pattern, bool ignore_case);

 private:
  struct Download {
    int frames_left = 0;
  };

  std::string VersionsFolder(const std::string& item_path) const;
  bool InContainer(const std::string& path) const;
  // Notes that this device holds the current content of a container file.
  void MarkCurrent(const std::string& path);

  mutable std::mutex mutex_;
  std::string account_folder_;
  int download_frames_ = 1;
  // Container files this device holds, by path, with the content stamp it holds.
  std::map<std::string, size_t> current_;
  std::map<std::string, Download> downloading_;
};

}  // namespace engine
