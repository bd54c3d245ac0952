#pragma once

#include <string>

namespace engine {

// The one check every reader and writer of a named file makes: only a regular file (or a link
// to one) is read or replaced. A named pipe would hold its reader until something writes to it,
// and a device, a socket or a folder is no file of the game's.
enum class FileKind { kMissing, kRegular, kFolder, kNamedPipe, kDevice, kSocket, kUnknown };

FileKind KindOfFile(const std::string& path);

// For a path that may be missing: a file about to be written.
enum class IfMissing { kRefuse, kAllow };

// Empty when the path is a regular file (or missing, when that is allowed); else why it cannot
// be used as one, for a log line: "it is a named pipe, not a regular file".
std::string NotARegularFile(const std::string& path, IfMissing missing = IfMissing::kRefuse);

// The whole regular file into `out`, never waiting on a pipe or a device; false, with the
// reason in `why` when given, otherwise (`out` is then left as it was). Logs nothing.
bool ReadRegularFile(const std::string& path, std::string& out, std::string* why = nullptr);

}  // namespace engine
