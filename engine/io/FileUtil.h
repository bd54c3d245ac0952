#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// File helpers shared by every writer of the game. Paths are native file-system paths.
class FileUtil {
 public:
  FileUtil() = delete;

  // Where WriteFileAtomic can be made to fail in tests.
  enum class FailPoint {
    kNone,
    kWriteTemporary,  // writing the temporary fails (a full disk)
    kBeforeRename,    // the temporary is written and synced, then the process "dies"
  };
  static constexpr int kAlways = -1;

  // The whole file into `out`. False when it is missing, is no regular file (a named pipe is
  // refused, never waited on) or cannot be read; logs nothing. ReadRegularFile gives the reason.
  static bool ReadFile(const std::string& path, std::string& out);

  // Replaces the file whole: the bytes go to a temporary in the same folder, which is synced
  // to disk and renamed over the old file, and then the folder is synced. On failure the old
  // file is untouched, the temporary is removed, an error is logged and the result is false.
  // The folder must exist, and what is at the path a regular file (a device is never replaced).
  // Temporaries an interrupted write of a process no longer running left are removed first.
  static bool WriteFileAtomic(const std::string& path, std::string_view bytes);

  // Renames a damaged file to "<path>.damaged" (or ".damaged.2" and on, so an older damaged
  // copy stays too). The new path, or empty (logged) when it could not be moved.
  static std::string KeepDamagedAside(const std::string& path);

  // Makes the next `times` atomic writes (kAlways: every one until reset with kNone) fail at
  // the point, as a crash or a full disk would. Process-wide.
  static void SetFailPointForTests(FailPoint point, int times = 1);

  // Writes the text to the stream (standard output) and flushes it: false, with the reason in
  // `why`, when any of it could not be written (a full disk, a closed pipe), or the stream had
  // failed before. A command's output that is lost must not read as done.
  static bool WriteToStream(std::FILE* stream, std::string_view text, std::string* why);

  static bool Exists(const std::string& path);
  // The folder and its parents; true when it exists afterwards. Failures are logged.
  static bool CreateDirectories(const std::string& path);
  // Names (not paths) of the regular files directly in the folder whose names end with the
  // extension ("json" or ".json", any case; empty for all), sorted. Empty when the folder is
  // missing.
  static std::vector<std::string> ListFiles(const std::string& folder,
                                            std::string_view extension = {});
  // The same, and the names with the extension that are no regular file (a named pipe, a
  // device, a folder) into `not_regular`, sorted, so that a caller can say what it left out.
  static std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension,
                                            std::vector<std::string>* not_regular);
  // Removes a file or an empty folder. True when it is gone afterwards (a missing path
  // included); failures are logged.
  static bool Remove(const std::string& path);
  // Renames within a file system, replacing `to`. Failures are logged.
  static bool Rename(const std::string& from, const std::string& to);

  // For names that come from content: relative, '/'- or '\'-separated, no empty, "." or ".."
  // segments, no drive letter, no NUL.
  static bool IsSafeRelativePath(std::string_view text);
};

}  // namespace engine
