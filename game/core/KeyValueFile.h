#pragma once

#include <map>
#include <optional>
#include <string>

namespace cindral {

// A small text file of key=value lines read into a table (the analytics reporter's device
// information). Keys and values are taken as they stand, spaces included; the first line of a
// key wins; lines without "=" or with an empty key or value are ignored.
class KeyValueFile {
 public:
  // The device-information file in the streaming-assets folder.
  static constexpr const char* kFileName = "DeviceInfo.txt";

  KeyValueFile() = default;
  // A file elsewhere (tools and tests).
  explicit KeyValueFile(std::string path) : path_(std::move(path)) {}

  // Empties the table and reads the file; false, with an error logged, when it cannot be read
  // (what was read before a failure stays).
  bool Parse();
  std::optional<std::string> Get(const std::string& key) const;

  int Count() const { return static_cast<int>(entries_.size()); }
  // The path Parse reads.
  std::string Path() const;

 private:
  std::string path_;
  std::map<std::string, std::string> entries_;
};

}  // namespace cindral
