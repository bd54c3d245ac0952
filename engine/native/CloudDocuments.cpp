/*
 * Models one device's view of a cloud container as operations on a disk folder. File operations
 * change the disk and then record a content stamp in current_; List compares that stamp with the
 * file to tell whether this device is up to date. StartDownloading queues a countdown that
 * AdvanceFrame runs down, after which the file counts as held. Conflict versions live in a
 * separate folder and pass from listed to resolved or removed. The mutex_ member guards the
 * account and download state, while coordinated access uses its own process-wide lock.
 */
#include "engine/native/CloudDocuments.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/native/NativeServices.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Works on the text alone, without touching the disk. The maps are keyed by this form, so "a/./b"
// and "a/b" find the same entry.
std::string Normal(const std::string& path) { return fs::path(path).lexically_normal().string(); }

// What a device holds of a file: changes whenever another device writes it.
size_t Stamp(const std::string& path) {
  // An unreadable file gives 0. std::hash is only dependable within one run of the program, so
  // stamps are kept in memory and not stored.
  std::string bytes;
  if (!FileUtil::ReadFile(path, bytes)) return 0;
  return std::hash<std::string>()(bytes) ^ (bytes.size() * 0x9E3779B97F4A7C15ull);
}

// Returns false in every case so that callers can report and leave in one statement; error may be
// null.
bool Fail(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
  return false;
}

// A rename, or a copy when the two paths lie on different file systems.
bool MoveFile(const std::string& from, const std::string& to, std::string* error) {
  // Replaces an existing destination, so callers that must not overwrite check for one first.
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  if (ec != std::errc::cross_device_link) return Fail(error, ec.message());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (ec) return Fail(error, ec.message());
  // The destination is complete by now, so the outcome of this removal does not change the result.
  fs::remove(from, ec);
  return true;
}

std::recursive_mutex& CoordinationMutex() {
  // Recursive, so an accessor may start another coordinated access on the same thread. It is never
  // deleted and so stays usable during static destruction.
  static auto* mutex = new std::recursive_mutex();  // shared by every device of the process
  return *mutex;
}

}  // namespace

std::shared_ptr<CloudDocuments> CloudDocuments::Current() {
  NativeServices* services = NativeServices::Get();
  return services != nullptr ? services->Documents() : nullptr;
}

void CloudDocuments::SetAccountFolder(std::string folder) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Stored in normal form because InContainer compares it as a text prefix of normalised paths.
  account_folder_ = folder.empty() ? std::string() : Normal(folder);
}

std::string CloudDocuments::AccountFolder() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return account_folder_;
}

void CloudDocuments::SetDownloadFrames(int frames) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Applies to downloads started later; those under way keep the count they were given.
  download_frames_ = std::max(frames, 1);
}

std::string CloudDocuments::UbiquityContainerPath() const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (account_folder_.empty()) return std::string();
  std::error_code ec;
  // The error_code overload keeps a failure from throwing; an existing folder is left as it is.
  fs::create_directories(account_folder_, ec);
  return account_folder_;
}

// Reads account_folder_ without locking, so the caller must hold mutex_.
bool CloudDocuments::InContainer(const std::string& path) const {
  if (account_folder_.empty()) return false;
  std::string normal = Normal(path);
  // The added slash keeps siblings out: with the account "/acct", "/acct/a" matches but "/acct2/a"
  // does not.
  return StartsWith(normal, account_folder_ + "/");
}

// Call with mutex_ held and after the file is in place, since the stamp is read from disk. Paths
// outside the container are ignored, so callers need not check. A pending download is dropped
// because the device now holds the content.
void CloudDocuments::MarkCurrent(const std::string& path) {
  std::string normal = Normal(path);
  if (!InContainer(normal)) return;
  current_[normal] = Stamp(normal);
  downloading_.erase(normal);
}

bool CloudDocuments::SetUbiquitous(const std::string& local_path, const std::string& cloud_path,
                                   std::string* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!InContainer(cloud_path)) return Fail(error, "the destination is not in the container");
  if (!FileUtil::Exists(local_path)) return Fail(error, "the file does not exist");
  // Needed because MoveFile would replace the existing item.
  if (FileUtil::Exists(cloud_path)) return Fail(error, "an item already exists at the destination");
  std::error_code ec;
  // An error here is not checked: if the folder is missing, the move below fails and reports it.
  fs::create_directories(fs::path(cloud_path).parent_path(), ec);
  if (!MoveFile(local_path, cloud_path, error)) return false;
  MarkCurrent(cloud_path);
  return true;
}

bool CloudDocuments::StartDownloading(const std::string& cloud_path, std::string* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::string normal = Normal(cloud_path);
  if (!InContainer(normal)) return Fail(error, "the item is not in the container");
  if (!FileUtil::Exists(normal)) return Fail(error, "the item does not exist");
  auto it = current_.find(normal);
  // An up-to-date file needs no download. A changed one has a different stamp and goes on to the
  // queue.
  if (it != current_.end() && it->second == Stamp(normal)) return true;
  // Starting again while a download is pending resets its countdown.
  downloading_[normal] = Download{download_frames_};
  return true;
}

bool CloudDocuments::ReplaceItem(const std::string& target, const std::string& replacement,
                                 std::string* resulting_path, std::string* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!FileUtil::Exists(replacement)) return Fail(error, "the replacement does not exist");
  // Unlike SetUbiquitous, this requires an existing target, which the move then overwrites.
  if (!FileUtil::Exists(target)) return Fail(error, "the item to replace does not exist");
  if (!MoveFile(replacement, target, error)) return false;
  MarkCurrent(target);
  if (resulting_path != nullptr) *resulting_path = target;
  return true;
}

bool CloudDocuments::CopyItem(const std::string& from, const std::string& to, std::string* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (FileUtil::Exists(to)) return Fail(error, "an item already exists at the destination");
  std::error_code ec;
  // Does not create the destination's parent folder; a missing one comes back as an error.
  fs::copy_file(from, to, ec);
  if (ec) return Fail(error, ec.message());
  MarkCurrent(to);
  return true;
}

bool CloudDocuments::RemoveItem(const std::string& path, std::string* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::error_code ec;
  // fs::remove also returns false, with no error set, when there was nothing to remove, hence the
  // two messages.
  if (!fs::remove(path, ec)) return Fail(error, ec ? ec.message() : "the item does not exist");
  current_.erase(Normal(path));
  downloading_.erase(Normal(path));
  return true;
}

// For the account "/acct", the item "/acct/Documents/a.sav" maps to "/acct/.versions/a.sav",
// outside Documents so that listing that folder does not show versions. The caller holds mutex_.
std::string CloudDocuments::VersionsFolder(const std::string& item_path) const {
  return (fs::path(account_folder_) / ".versions" / fs::path(item_path).filename()).string();
}

std::vector<CloudFileVersion> CloudDocuments::UnresolvedConflictVersions(
    const std::string& item_path) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<CloudFileVersion> versions;
  if (!InContainer(item_path)) return versions;
  std::string folder = VersionsFolder(item_path);
  // The extension filter leaves out versions that SetResolved has renamed.
  for (const std::string& name : FileUtil::ListFiles(folder, ".version")) {
    CloudFileVersion v;
    v.path = (fs::path(folder) / name).string();
    // Dropping the extension restores the id that AddConflictVersion assigned: "v1.version" gives
    // "v1".
    v.id = fs::path(name).stem().string();
    versions.push_back(std::move(v));
  }
  return versions;
}

CloudFileVersion CloudDocuments::CurrentVersion(const std::string& item_path) {
  // Takes no lock because it only looks at the disk. A missing item gives a default
  // CloudFileVersion.
  CloudFileVersion v;
  if (!FileUtil::Exists(item_path)) return v;
  v.path = item_path;
  v.is_current = true;
  return v;
}

bool CloudDocuments::ReplaceItemWithVersion(const CloudFileVersion& version,
                                            const std::string& item_path, std::string* error) {
  // The current version is already the item's content, so there is nothing to copy.
  if (version.is_current) return true;
  std::string bytes;
  if (!FileUtil::ReadFile(version.path, bytes)) return Fail(error, "the version cannot be read");
  if (!FileUtil::WriteFileAtomic(item_path, bytes)) return Fail(error, "writing the item failed");
  std::lock_guard<std::mutex> lock(mutex_);
  // The item was just rewritten, so its old stamp no longer matches; without this, List would stop
  // showing it as current. The version file itself stays until it is resolved or removed.
  MarkCurrent(item_path);
  return true;
}

bool CloudDocuments::RemoveOtherVersions(const std::string& item_path, std::string* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::error_code ec;
  // Removes resolved and unresolved versions alike. A folder that does not exist is no error, so
  // an item without versions succeeds.
  fs::remove_all(VersionsFolder(item_path), ec);
  if (ec) return Fail(error, ec.message());
  return true;
}

void CloudDocuments::SetResolved(const CloudFileVersion& version) {
  if (version.is_current || !version.IsValid()) return;
  std::error_code ec;
  fs::path p(version.path);
  // Renaming instead of deleting hides "v1" from the unresolved list, yet its file still counts
  // when AddConflictVersion picks the next number.
  if (fs::exists(p, ec)) fs::rename(p, fs::path(p).replace_extension(".resolved"), ec);
}

CloudFileVersion CloudDocuments::AddConflictVersion(const std::string& item_path,
                                                    std::string_view bytes) {
  std::lock_guard<std::mutex> lock(mutex_);
  CloudFileVersion v;
  if (!InContainer(item_path)) return v;
  std::string folder = VersionsFolder(item_path);
  FileUtil::CreateDirectories(folder);
  // Resolved files count too, so ids are not reused: with "v1.resolved" and "v2.version" the next
  // id is "v3". After RemoveOtherVersions numbering starts again at "v1".
  int n = static_cast<int>(FileUtil::ListFiles(folder).size());
  v.id = Str("v", n + 1);
  v.path = (fs::path(folder) / (v.id + ".version")).string();
  if (!FileUtil::WriteFileAtomic(v.path, bytes)) return CloudFileVersion();
  return v;
}

void CloudDocuments::CoordinateReading(const std::string& path,
                                       const std::function<void(const std::string&)>& accessor) {
  // The lock is not mutex_, so the accessor may call this object's other methods without deadlock.
  // Reads take the same lock as writes and therefore also exclude each other.
  std::lock_guard<std::recursive_mutex> lock(CoordinationMutex());
  accessor(path);
}

void CloudDocuments::CoordinateWriting(const std::string& path,
                                       const std::function<void(const std::string&)>& accessor) {
  std::lock_guard<std::recursive_mutex> lock(CoordinationMutex());
  accessor(path);
}

std::vector<CloudMetadataItem> CloudDocuments::List(const std::string& folder,
                                                    const std::string& pattern) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<CloudMetadataItem> items;
  if (!InContainer(folder)) return items;
  for (const std::string& name : FileUtil::ListFiles(folder)) {
    // Filtering by name first spares reading files that would not be listed, since Stamp loads the
    // whole content.
    if (!MatchesPattern(name, pattern, true)) continue;
    CloudMetadataItem item;
    // Must be in normal form to match the map keys.
    item.path = Normal((fs::path(folder) / name).string());
    item.name = name;
    auto current = current_.find(item.path);
    // Being in the map is not enough: once another device rewrites the file the stamps differ, and
    // the item falls back to downloading or the default kNotDownloaded.
    if (current != current_.end() && current->second == Stamp(item.path)) {
      item.status = CloudDownloadStatus::kCurrent;
    } else if (downloading_.count(item.path) != 0) {
      item.status = CloudDownloadStatus::kDownloading;
      item.is_downloading = true;
    }
    items.push_back(std::move(item));
  }
  return items;
}

void CloudDocuments::AdvanceFrame() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = downloading_.begin(); it != downloading_.end();) {
    // With frames_left at 2, the first call leaves 1 and waits; the second reaches 0 and completes
    // the download.
    if (--it->second.frames_left > 0) {
      ++it;
      continue;
    }
    // Copied first because erase destroys the key.
    std::string path = it->first;
    it = downloading_.erase(it);
    // The stamp is taken at completion, so changes made during the countdown count as downloaded.
    // A file removed meanwhile simply leaves the queue.
    if (FileUtil::Exists(path)) current_[path] = Stamp(path);
  }
}

bool CloudDocuments::MatchesPattern(std::string_view name, std::string_view pattern,
                                    bool ignore_case) {
  auto same = [ignore_case](char a, char b) {
    if (!ignore_case) return a == b;
    // std::tolower needs a value in the unsigned char range; a negative char would be undefined
    // behaviour.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  };
  // Iterative glob with one backtrack point per '*'.
  size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
  // For "ab.sav" against "*.sav", the star first takes nothing, then grows over "a" and "b" as '.'
  // fails to match, and the rest matches character by character.
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // Remembers the star and where its run begins in the name, starting with an empty run. Only
      // the latest star is kept, since earlier ones never need to grow again.
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last star takes in one more character and matching resumes just after
      // it.
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // Pattern text left over after trailing stars means no match: "a?" rejects "a", while "a*"
  // accepts it.
  return p == pattern.size();
}

}  // namespace engine
