/*
 * Decides what kind of file a path names and reads it only when it is regular. ReadRegularFile
 * checks twice: by path, to refuse other kinds before opening them, and again on the open
 * descriptor, because the path may have changed in between. Failures pass through Fail, which
 * stores the reason if the caller wants one.
 */
#include "engine/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

FileKind KindOfMode(mode_t mode) {
  if (S_ISREG(mode)) return FileKind::kRegular;
  if (S_ISDIR(mode)) return FileKind::kFolder;
  if (S_ISFIFO(mode)) return FileKind::kNamedPipe;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::kDevice;
  if (S_ISSOCK(mode)) return FileKind::kSocket;
  return FileKind::kUnknown;
}

std::string Reason(FileKind kind) {
  switch (kind) {
    case FileKind::kMissing:
      return "it does not exist";
    case FileKind::kRegular:
      return std::string();
    case FileKind::kFolder:
      return "it is a folder, not a regular file";
    case FileKind::kNamedPipe:
      return "it is a named pipe, not a regular file";
    case FileKind::kDevice:
      return "it is a device, not a regular file";
    case FileKind::kSocket:
      return "it is a socket, not a regular file";
    case FileKind::kUnknown:
      break;
  }
  return "it is not a regular file";
}

bool Fail(std::string* why, std::string text) {
  if (why != nullptr) *why = std::move(text);
  return false;
}

}  // namespace

FileKind KindOfFile(const std::string& path) {
  struct stat st {};
  // stat follows links, so a link is judged by its target and a dangling one counts as missing.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return FileKind::kMissing;
  return KindOfMode(st.st_mode);
}

std::string NotARegularFile(const std::string& path, IfMissing missing) {
  FileKind kind = KindOfFile(path);
  if (kind == FileKind::kMissing && missing == IfMissing::kAllow) return std::string();
  return Reason(kind);
}

bool ReadRegularFile(const std::string& path, std::string& out, std::string* why) {
  if (std::string reason = NotARegularFile(path); !reason.empty()) return Fail(why, reason);
  // Without O_NONBLOCK a pipe put in the file's place since the check would hold the open.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Fail(why, std::strerror(errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fail(why, Reason(KindOfMode(st.st_mode)));
  }
  std::string content;
  // The size is only a hint for the allocation; the loop below reads until end of file, so a file
  // that has grown is still read to its end.
  content.reserve(static_cast<size_t>(st.st_size));
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal interrupted the read before any data came, so it is simply tried again.
      if (errno == EINTR) continue;
      // close may overwrite errno, so the read's error is saved first.
      int error = errno;
      ::close(fd);
      return Fail(why, std::strerror(error));
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  // This is the first write to out, so a failure above leaves the caller's string as it was.
  out = std::move(content);
  return true;
}

}  // namespace engine
