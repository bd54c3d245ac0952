/*
 * Reads files, replaces them atomically, and lists, renames and checks paths. A write goes to a
 * temporary beside the target, is flushed, and is then renamed over it, so a reader finds either
 * the old content or the new. Each write first clears temporaries left by processes that have
 * ended. Tests can make a write fail at set points through state guarded by a mutex. Failures are
 * mostly logged here and returned as false or an empty result.
 */
#include "engine/io/FileUtil.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/base/StringUtil.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Guards the two values below, which change together and may be read from a writer's own thread.
std::mutex g_fail_mutex;
FileUtil::FailPoint g_fail_point = FileUtil::FailPoint::kNone;
int g_fail_times = 0;

// True when the write should fail at `point` now; uses up one of the injected failures.
bool ShouldFail(FileUtil::FailPoint point) {
  std::lock_guard<std::mutex> lock(g_fail_mutex);
  if (g_fail_point != point || g_fail_times == 0) return false;
  // A count of 2 fails two writes and then switches itself off. A negative count is not used up
  // and fails until it is reset.
  if (g_fail_times > 0 && --g_fail_times == 0) g_fail_point = FileUtil::FailPoint::kNone;
  return true;
}

std::string ErrnoText(int error) { return std::strerror(error); }

// write may take only part of the bytes or be interrupted by a signal, so it is repeated from
// where it stopped. On failure errno is left for the caller to report.
bool WriteAll(int fd, std::string_view bytes) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// ".<name>.tmp-<pid>-<n>": the process id of a temporary of TemporaryPathFor's naming, or 0.
pid_t TemporaryOwner(std::string_view name) {
  if (name.size() < 2 || name.front() != '.') return 0;
  size_t tmp = name.rfind(".tmp-");
  if (tmp == std::string_view::npos || tmp == 0) return 0;
  // In ".save.json.tmp-1234-7" the marker is found at 10, and skipping its five characters leaves
  // "1234-7". The last marker counts, so a target whose own name contains one is still read
  // correctly.
  std::string_view rest = name.substr(tmp + 5);
  size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return 0;
  auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  std::string_view pid_text = rest.substr(0, dash);
  // Nine digits at most keep the number within 32 bits, and with digits only std::stol cannot
  // throw.
  if (!digits(pid_text) || !digits(rest.substr(dash + 1)) || pid_text.size() > 9) return 0;
  return static_cast<pid_t>(std::stol(std::string(pid_text)));
}

// A write killed between creating its temporary and the rename leaves the temporary behind.
// Only temporaries of processes that no longer run are stale: a live one may be mid-write.
void RemoveStaleTemporaries(const fs::path& folder) {
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec);
  if (ec) return;
  for (const fs::directory_entry& entry : it) {
    std::string name = entry.path().filename().string();
    pid_t owner = TemporaryOwner(name);
    // Another thread of this process may be writing its own temporary right now.
    if (owner <= 0 || owner == ::getpid()) continue;
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does
    // but belongs to another user.
    if (::kill(owner, 0) == 0 || errno == EPERM) continue;
    std::error_code type_ec;
    if (!entry.is_regular_file(type_ec)) continue;
    if (::unlink(entry.path().c_str()) == 0) {
      Log::Info(Str("Removed '", entry.path().string(),
                    "', the temporary of a write that was interrupted"));
    }
  }
}

std::string TemporaryPathFor(const fs::path& target) {
  // Unique per process and call: the save writer may write from its own thread.
  static std::atomic<unsigned> counter{0};
  // Placed in the target's folder because rename cannot move a file from one file system to
  // another.
  fs::path folder = target.parent_path();
  std::string name = Str(".", target.filename().string(), ".tmp-", ::getpid(), "-", counter++);
  return (folder.empty() ? fs::path(name) : folder / name).string();
}

}  // namespace

bool FileUtil::ReadFile(const std::string& path, std::string& out) {
  return ReadRegularFile(path, out);
}

// Until the rename, a failure leaves the old file untouched and removes the temporary. After it
// the result is true, even if the folder could not be synced.
bool FileUtil::WriteFileAtomic(const std::string& path, std::string_view bytes) {
  if (path.empty()) {
    Log::Error("WriteFileAtomic: no file name was given");
    return false;
  }
  if (std::string why = NotARegularFile(path, IfMissing::kAllow); !why.empty()) {
    Log::Error(Str("Cannot write '", path, "': ", why, "; it is left as it is"));
    return false;
  }
  fs::path target(path);
  RemoveStaleTemporaries(target.parent_path());
  std::string temp = TemporaryPathFor(target);
  // O_EXCL fails on a name that already exists rather than writing into it, and O_CLOEXEC keeps
  // the descriptor out of programs started meanwhile.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    Log::Error(Str("Cannot write '", path, "': creating the temporary file failed (",
                   ErrnoText(errno), ")"));
    return false;
  }
  // The error comes in as a value because close and unlink can overwrite errno before the message
  // is built.
  auto fail = [&](const std::string& what, int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    Log::Error(Str("Cannot write '", path, "': ", what,
                   error != 0 ? Str(" (", ErrnoText(error), ")") : std::string(),
                   "; the old file is kept"));
    return false;
  };
  // A replaced file keeps its permissions.
  struct stat old {};
  // The mask keeps the permission bits and drops the file type: 0100644 becomes 0644.
  if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

  if (ShouldFail(FailPoint::kWriteTemporary)) return fail("writing failed (injected)", ENOSPC);
  if (!WriteAll(fd, bytes)) return fail("writing the temporary file failed", errno);
  // The content must be on disk before the rename; otherwise a power cut could leave the new name
  // on an incomplete file.
  if (::fsync(fd) != 0) return fail("flushing the temporary file to disk failed", errno);
  int closed = ::close(fd);
  // Cleared before the result is checked, so that fail does not close the descriptor a second
  // time.
  fd = -1;
  if (closed != 0) return fail("closing the temporary file failed", errno);
  if (ShouldFail(FailPoint::kBeforeRename)) return fail("stopped before the rename (injected)", 0);
  if (::rename(temp.c_str(), path.c_str()) != 0)
    return fail("renaming the temporary failed", errno);

  // The rename itself is durable only once the folder is synced.
  fs::path folder = target.parent_path();
  std::string folder_text = folder.empty() ? std::string(".") : folder.string();
  int dir = ::open(folder_text.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0 || ::fsync(dir) != 0) {
    // The new content is in place; only its durability across a power cut is in doubt.
    Log::Warning(Str("Wrote '", path, "' but could not sync its folder (", ErrnoText(errno), ")"));
  }
  if (dir >= 0) ::close(dir);
  return true;
}

std::string FileUtil::KeepDamagedAside(const std::string& path) {
  std::string aside = path + ".damaged";
  // Tries ".damaged", then ".damaged.2" up to ".damaged.999", so earlier damaged copies are not
  // overwritten.
  for (int n = 2; Exists(aside) && n < 1000; ++n) aside = Str(path, ".damaged.", n);
  if (Exists(aside)) {
    Log::Error(Str("No free name to keep the damaged '", path, "' aside"));
    return std::string();
  }
  if (!Rename(path, aside)) return std::string();
  return aside;
}

void FileUtil::SetFailPointForTests(FailPoint point, int times) {
  std::lock_guard<std::mutex> lock(g_fail_mutex);
  // Either argument can switch the injection off, and then both values are reset, so no count is
  // left behind without a point.
  g_fail_point = times == 0 ? FailPoint::kNone : point;
  g_fail_times = point == FailPoint::kNone ? 0 : times;
}

bool FileUtil::Exists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

bool FileUtil::CreateDirectories(const std::string& path) {
  if (path.empty()) {
    Log::Error("CreateDirectories: no folder was given");
    return false;
  }
  std::error_code ec;
  fs::create_directories(path, ec);
  // Success is judged by whether the folder is there now, so one that already existed is fine; ec
  // only adds to the message.
  if (std::error_code dir_ec; fs::is_directory(path, dir_ec)) return true;
  Log::Error(Str("Cannot create the folder '", path, "'",
                 ec ? Str(" (", ec.message(), ")") : std::string()));
  return false;
}

std::vector<std::string> FileUtil::ListFiles(const std::string& folder,
                                             std::string_view extension) {
  return ListFiles(folder, extension, nullptr);
}

// "JSON" and ".json" both match "Save.Json", and an empty extension matches every name. A folder
// that cannot be opened gives an empty list. Names are added to not_regular without clearing it.
std::vector<std::string> FileUtil::ListFiles(const std::string& folder, std::string_view extension,
                                             std::vector<std::string>* not_regular) {
  std::string suffix(extension);
  if (!suffix.empty() && suffix.front() != '.') suffix.insert(suffix.begin(), '.');
  suffix = ToLower(suffix);
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return names;
  for (const fs::directory_entry& entry : it) {
    std::string name = entry.path().filename().string();
    if (!suffix.empty() && !EndsWith(ToLower(name), suffix)) continue;
    std::error_code type_ec;
    if (entry.is_regular_file(type_ec)) {
      names.push_back(std::move(name));
    } else if (not_regular != nullptr) {
      not_regular->push_back(std::move(name));
    }
  }
  std::sort(names.begin(), names.end());
  if (not_regular != nullptr) std::sort(not_regular->begin(), not_regular->end());
  return names;
}

bool FileUtil::Remove(const std::string& path) {
  std::error_code ec;
  fs::remove(path, ec);
  // A file that was not there counts as removed, since fs::remove reports no error for it.
  if (!ec) return true;
  Log::Error(Str("Cannot remove '", path, "' (", ec.message(), ")"));
  return false;
}

bool FileUtil::Rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (!ec) return true;
  Log::Error(Str("Cannot rename '", from, "' to '", to, "' (", ec.message(), ")"));
  return false;
}

bool FileUtil::WriteToStream(std::FILE* stream, std::string_view text, std::string* why) {
  // Cleared so that an old value is not taken for the cause of this failure.
  errno = 0;
  size_t written = text.empty() ? 0 : std::fwrite(text.data(), 1, text.size(), stream);
  int error = written == text.size() ? 0 : errno;
  // fwrite may only fill the buffer, so a full disk can show up first in the flush. The earlier
  // error is kept when both fail.
  if (std::fflush(stream) != 0 && error == 0) error = errno;
  if (written == text.size() && !std::ferror(stream)) return true;
  if (why != nullptr) *why = error != 0 ? ErrnoText(error) : std::string("the stream failed");
  return false;
}

bool FileUtil::IsSafeRelativePath(std::string_view text) {
  if (text.empty()) return false;
  if (text.find('\0') != std::string_view::npos) return false;
  // A drive letter ("C:") or a stream name makes a Windows path absolute or odd.
  if (text.find(':') != std::string_view::npos) return false;
  size_t start = 0;
  // The bound includes the end of the text so that "a/" yields an empty last part and is refused,
  // just as "/a" is for its empty first one. Names such as "a..b" pass, because only whole parts
  // are compared.
  while (start <= text.size()) {
    size_t end = text.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view segment = text.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine
